#!/usr/bin/env bash
# programs.sh BUILD_DIR: the installed game and the driver, run as a user would. Bad input must end in one clear message
# and a failing exit code.
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null TMPDIR=$scratch
failed=0

# refuses MESSAGE COMMAND...
refuses() {
    local message=$1 output code
    shift
    output=$("$@" 2>&1)
    code=$?
    if [ $code -eq 0 ] || [ $code -gt 2 ] || [ "$(grep -c '^error: ' <<<"$output")" -ne 1 ] ||
        ! grep -qF -- "$message" <<<"$output"; then
        printf '%s\n  exited with %s, and should have said "%s" once:\n%s\n' "$*" $code "$message" "$output"
        failed=1
    fi
}

cmake --install "$build" --prefix installed >/dev/null || exit 1

# A desktop's menu lists it, with its icon, and starts the installed game.
entry=installed/share/applications/lanternfall.desktop
program=$(sed -n 's/^Exec=//p' $entry)
icon=$(sed -n 's/^Icon=//p' $entry)
if ! desktop-file-validate $entry || [ "$program" != "$PWD/installed/bin/lanternfall" ] || [ ! -x "$program" ] ||
    [ ! -s "$icon" ]; then
    printf 'The menu entry starts "%s" with the icon "%s":\n%s\n' "$program" "$icon" "$(cat $entry)"
    failed=1
fi
scenes=installed/share/lanternfall/Assets/Scenes
game=(installed/bin/lanternfall --data-dir data --size 320x180)

# It finds its content from here, writes a save, and takes a termination signal like the closing of its window.
"${game[@]}" 2>log &
while kill -0 $! && [ ! -s data/pebblewickLanternfall.dat ]; do sleep 0.1; done
sleep 2
kill $! && wait $! && ! grep '^error: ' log || { cat log; failed=1; }

# So does a developer's start with no scene, which must not take a following option for one.
installed/bin/lanternfall --size 320x180 --dev --data-dir devdata 2>log &
while kill -0 $! && [ ! -s devdata/pebblewickLanternfall.dat ]; do sleep 0.1; done
sleep 2
kill $! && wait $! && ! grep '^error: ' log || { cat log; failed=1; }

printf 'objects:\n  Lamp: {Lihgt: {}}\n' >$scenes/Typo.yaml
printf 'use: Circle\n' | tee $scenes/Circle.yaml >$scenes/../Templates/Circle.yaml
printf 'objects:\n  Lamp: {Light: [\n' >$scenes/Torn.yaml
refuses "Assets/Scenes/Typo.yaml:2: unknown class or key 'Lihgt'; did you mean 'Light'?" "${game[@]}" --dev Typo
refuses "Assets/Scenes/Torn.yaml:" "${game[@]}" --dev Torn
refuses "Assets/Templates/Circle.yaml:1: Assets/Templates/Circle.yaml includes itself" "${game[@]}" --dev Circle
refuses "unknown file 'Scenes/Nowhere.yaml'" "${game[@]}" --dev Nowhere
refuses "--colour" "${game[@]}" --colour
refuses "'big' is no size" installed/bin/lanternfall --size big
# Nothing loose slips through: no blanks, no signs, no value for a flag, no seed that wraps or saturates.
for size in '1280 x720' '1280x720 ' ' 1280x720' '+100x+100' '1280x-720' '1280x720x1' 'x720'; do
    refuses "'$size' is no size" installed/bin/lanternfall --size "$size"
done
refuses "--fullscreen: it takes no value: write --fullscreen alone, without '=3'" "${game[@]}" --fullscreen=3
long=$(printf '%05000d' 0)
refuses "--data-dir: the path is too long" installed/bin/lanternfall --data-dir "$long"
refuses "--data-dir: the path is too long" "$build/lanternfall-drive" --data-dir "a/${long:0:300}" -
for fps in 0 5 61 x 30.5; do
    refuses "'$fps' is no frame rate" "$build/lanternfall-drive" --fps "$fps" -
done
for seed in -1 99999999999999999999 ' 5' 5x ''; do
    refuses "'$seed' is no seed" "$build/lanternfall-drive" --seed "$seed" -
done
refuses "OpenGL" env SDL_VIDEODRIVER=dummy "${game[@]}"
rm -r installed/share
refuses "unknown file" "${game[@]}"

drive() { printf 'open Gestures\n%s\n' "$1" | "$build/lanternfall-drive" --size 320x180 -; }
refuses "input:2: tap Behind: it is covered by Gestures/Front" drive "tap Behind"
refuses "input:2: tap Off: it is switched off: the colliders of Gestures/Off are switched off" drive "tap Off"
refuses "input:2: tap Speck: its hit area is only" drive "tap Speck"
refuses "input:2: tap Away: it is off screen" drive "tap Away"
refuses "did you mean 'wait'?" drive "wiat 1"
refuses "cannot read Nowhere.walk" "$build/lanternfall-drive" --size 64x64 Nowhere.walk
refuses "SCENE is required" "$build/lanternfall-bench"
refuses "measure several with --ratios" "$build/lanternfall-bench" Level60 Level56
refuses "no scene 'Nowhere'" "$build/lanternfall-bench" Nowhere
[ -s lanternfall-script-failed.png ] || { echo "The driver left no picture."; failed=1; }

# Two runs with the same seed and taps leave the crates of a blast in the same places, to the last digit. The
# expectation fails on purpose, to have the driver say where one of them lies.
blast() {
    printf 'open PhysicsYard\ntap Bomb\nwait 2\nexpect at Crate5 0 0 0 within 0.00001\n' |
        "$build/lanternfall-drive" --size 64x64 --seed 5 - 2>&1 | grep -o 'it is at [-0-9. ]*'
}
first=$(blast)
second=$(blast)
[ -n "$first" ] && [ "$first" = "$second" ] || { printf 'Two blasts ended apart: "%s", "%s"\n' "$first" "$second"; failed=1; }
exit $failed
