#!/bin/bash
# Takes a picture of every screen and window a player meets between levels, in English and Spanish, on a wide phone,
# a 1080p screen and a tablet, and lays each set out on contact sheets to look over by eye. Not a test: nothing here
# passes or fails but the scripts' own lines.
#
#   tests/pictures/take.sh [OUT]      from the top of the repository, after a build; OUT is build/pictures/screens
#
# It writes OUT/LANG-SIZE/NAME.png and OUT/sheets/LANG-SIZE-N.png. Each *.pics beside this file is a driver script
# whose pictures go to @OUT@.
set -eu
cd "$(dirname "$0")/../.."
out=${1:-build/pictures/screens}
here=tests/pictures
sheet=build/contact-sheet
drive=build/lanternfall-drive
[ -x "$drive" ] || { echo "build the game first: cmake --build --preset default" >&2; exit 1; }
if [ ! -x "$sheet" ] || [ "$here/ContactSheet.cpp" -nt "$sheet" ]; then
    # shellcheck disable=SC2046  # the flags are words
    g++ -std=c++20 -O2 -Wall -Wextra -Werror "$here/ContactSheet.cpp" $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$sheet"
fi
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

# One language at one size: every script, one after another.
take() {
    language=$1 size=$2 folder=$3
    mkdir -p "$folder"
    failed=0
    for script in "$here"/*.pics; do
        log="$folder/$(basename "$script" .pics).log"
        if ! sed "s|@OUT@|$folder|g" "$script" | "$drive" --language "$language" --size "$size" - >"$log" 2>&1; then
            echo "$language $size: $(basename "$script") stopped short: $(grep '^error' "$log" | head -1)" >&2
            failed=1
        fi
    done
    return $failed
}

status=0
mkdir -p "$out/sheets"
for size in 2532x1170 1920x1080 1024x768; do
    # The two languages at once: two games drawing is as much as the machine is given.
    take English "$size" "$out/en-$size" & english=$!
    take Spanish "$size" "$out/es-$size" & spanish=$!
    wait "$english" || status=1
    wait "$spanish" || status=1
    for language in en es; do
        set -- "$out/$language-$size"/*.png
        page=1
        while [ $# -gt 0 ]; do
            four=""
            for _ in 1 2 3 4; do [ $# -gt 0 ] && four="$four $1" && shift; done
            # shellcheck disable=SC2086  # the names have no spaces
            "$sheet" "$out/sheets/$language-$size-$page.png" 2 1268 $four
            page=$((page + 1))
        done
    done
done
echo "pictures in $out"
exit $status
