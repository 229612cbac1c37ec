#!/usr/bin/env bash
# Long random play of rooms under the sanitizers: for each room and seed, ten minutes of monkey in the room, then back
# out of whatever window it left open and let Autoplay finish the room to its level-complete screen. A soak to leave
# running, not a test: the suite's own random play is two minutes with three seeds.
#
#   scripts/soak.sh [--seeds 1-10] [--seconds 600] [--jobs 3] [--drive DRIVER] [--out DIR] LevelNN...
#
# DRIVER is build/sanitize/lanternfall-drive (build it with ./check sanitize, or cmake's sanitize preset), DIR is
# build/soak. Each run keeps its script, its log and, when it fails, the driver's picture in DIR/LevelNN/seedN/. One
# line a run as it ends, then a summary; it exits 1 when any run failed. Run it at a low priority beside other work:
#
#   nice -n 19 taskset -c 0-9 env LP_NUM_THREADS=2 scripts/soak.sh Level18 Level52
set -eu
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/soak.sh [--seeds FIRST-LAST] [--seconds N] [--jobs N] [--drive DRIVER] [--out DIR] LevelNN..." >&2
    exit 2
}

first=1 last=10 seconds=600 jobs=3 drive=build/sanitize/lanternfall-drive out=build/soak
rooms=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seeds) [[ ${2-} =~ ^([0-9]+)-([0-9]+)$ ]] || usage; first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}; shift 2 ;;
        --seconds) [[ ${2-} =~ ^[1-9][0-9]*$ ]] || usage; seconds=$2; shift 2 ;;
        --jobs) [[ ${2-} =~ ^[1-9][0-9]*$ ]] || usage; jobs=$2; shift 2 ;;
        --drive) [ -n "${2-}" ] || usage; drive=$2; shift 2 ;;
        --out) [ -n "${2-}" ] || usage; out=$2; shift 2 ;;
        -*) usage ;;
        *) rooms+=("$1"); shift ;;
    esac
done
if [ ${#rooms[@]} -eq 0 ] || [ "$first" -gt "$last" ]; then usage; fi
[ -x "$drive" ] || { echo "no driver at $drive: build it first (./check sanitize)" >&2; exit 1; }
for room in "${rooms[@]}"; do
    [ -f "Assets/Settings/Levels/$room.yaml" ] || { echo "no room $room in Assets/Settings/Levels" >&2; exit 2; }
done
out=$(mkdir -p "$out" && cd "$out" && pwd)

# The script of one room's run. A room that the story leaves by a cinematic shows it before the level-complete
# screen, and it is skipped as a player may.
script() {
    local room=$1
    printf '# %s seconds of random play in %s, then Autoplay finishes it.\n' "$seconds" "$room"
    printf 'launch %s\nmonkey %s\nback until window NONE\nautoplay\n' "$room" "$seconds"
    if grep -q '^postCinematic:' "Assets/Settings/Levels/$room.yaml"; then
        printf 'expect screen CINEMATIC\ntap ShowSkip\ntap Skip\n'
    fi
    # The room that Autoplay finished is the one it was given, not one that the random play wandered off to.
    printf 'expect screen LEVEL_COMPLETE\nexpect autoplay log " ----- Completed: %s ----- "\n' "$room"
}

# What stopped a run: the sanitizer's report, or else the driver's first error.
cause() {
    grep -m1 -E 'ERROR: [A-Za-z]+Sanitizer|runtime error:|^error' "$1" | cut -c1-160
}

# play ROOM SEED: one run, in a folder of its own; the picture of a failure lands there too.
play() {
    local room=$1 seed=$2 folder=$out/$1/seed$2 start verdict
    rm -rf "$folder"
    mkdir -p "$folder"
    script "$room" >"$folder/play.walk"
    start=$(date +%s)
    if TMPDIR=$folder "$drive" --seed "$seed" "$folder/play.walk" >"$folder/log" 2>&1; then
        verdict=pass
    else
        verdict=fail
    fi
    printf '%-9s seed %-3s %s %5ss%s\n' "$room" "$seed" "$verdict" $(($(date +%s) - start)) \
        "$([ $verdict = pass ] || echo "  $(cause "$folder/log")")" | tee "$folder/result"
}

began=$(date +%s)
running=0
for room in "${rooms[@]}"; do
    for seed in $(seq "$first" "$last"); do
        if [ $running -ge "$jobs" ]; then
            wait -n || true
            running=$((running - 1))
        fi
        play "$room" "$seed" &
        running=$((running + 1))
    done
done
wait

runs=0 failed=()
for room in "${rooms[@]}"; do
    for seed in $(seq "$first" "$last"); do
        runs=$((runs + 1))
        grep -q " pass " "$out/$room/seed$seed/result" || failed+=("$out/$room/seed$seed")
    done
done
echo "$((runs - ${#failed[@]})) of $runs runs passed in $(($(date +%s) - began))s"
for folder in "${failed[@]}"; do echo "failed: $folder/log"; done
[ ${#failed[@]} -eq 0 ]
