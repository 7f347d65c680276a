#!/usr/bin/env bash
# world-shots.sh: pictures of the world around the building at the heights that show its scenery,
# from the real renderer, taken from the same saves and steps on every run.
#
#   scripts/world-shots.sh OUT_DIR [BIN_DIR]
#
# BIN_DIR holds the release game and savetool (build/release/bin by default; build them with
# `cmake --preset release && cmake --build --preset release`). For each height the script writes a
# small save in savetool's JSON (a few floors of our own layouts), encodes it, raises it to the
# height with `savetool grow`, accepts the ads' consent question through the device preferences,
# and plays a short script in the game under SDL's offscreen driver, which writes the pictures:
#
#   earth-5.png               floor 5 in the scroll view, its people walking in their rooms
#                             (1080x1920, so that they can be made out)
#   earth-20.png              the tower at floor 20 over the sea and the island
#   earth-20-scroll-view.png  the scroll view four floors below the top of floor 20
#   earth-305.png             floor 305: the clouds below the building
#   earth-305-scroll-view.png the same from the scroll view's camera, further out
#   earth-650.png             floor 650: the Moon in the sky, the stars
#   moon-700.png              the Moon's building at floor 700: Mars and the belt in the dark sky
#   moon-700-scroll-view.png  the same from the scroll view's camera
#   earth-20-low.png, earth-650-low.png   floors 20 and 650 at the low graphics quality
#
# One game runs at a time (software GL takes every core); each is killed after RUN_LIMIT seconds
# (600 by default). Every run's log is kept beside its pictures as NAME.log. ONLY="earth-5 moon-700"
# takes only the runs named.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 || $1 == -h || $1 == --help ]]; then
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
bin=$(cd "${2:-$root/build/release/bin}" && pwd)
limit=${RUN_LIMIT:-600}
for tool in brickspire savetool; do
    [[ -x $bin/$tool ]] || { echo "world-shots: $bin/$tool is missing; build the release preset" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One floor of the history as savetool's JSON: layout, palette, turn in degrees.
floor() {
    printf '{"layoutName": "%s", "paletteName": "%s", "deg": %d, "flipX": false, "flipZ": false, ' "$1" "$2" "$3"
    printf '"deltaX": 0, "deltaZ": 0, "isRandDelta": false}'
}

# A location: its index, its floors (one JSON text), the position in its newest floor.
location() {
    local types='{"tier": 0, "pump": 1, "isOpen": true}'
    types="$types, $types, $types, $types"
    printf '{"index": %d, "points": 1e9, "resources": [0, 0, 0, 0, 0, 0, 0, 0], ' "$1"
    printf '"floorTypes": [%s, %s], "floorsHistory": [%s], ' "$types" "$types" "$2"
    printf '"lastFloorCount": %d, "nextFloors": [], "lastTimestamp": 0, "milestones": [], "characters": []}' "$3"
}

# Eight floors, so that the heights pictured end in different floors: floor 5 is the flat of four
# rooms; at 20 a workshop is begun over a flat, at 305 a barn over a greenhouse, at 650 a diner over
# the barn's cows.
earth_floors=("$(floor cow_barn brick_sand 90)" "$(floor diner brick_grey 0)" "$(floor studio_flat brick_red 0)"
    "$(floor carpentry brick_red 270)" "$(floor family_flat timber_oak 180)" "$(floor open_office glass_blue 0)"
    "$(floor bakery timber_pine 90)" "$(floor greenhouse castle_grey 0)")
moon_floors=("$(floor studio_flat moon_white 0)" "$(floor greenhouse moon_orange 90)" "$(floor server_room moon_dark 0)")

# The first COUNT floors of the list after it (all when it holds fewer), as one JSON text.
first_floors() {
    local count=$1
    shift
    local IFS=,
    echo "${*:1:count}"
}

# The save of a height: `earth FLOORS` or `moon FLOORS` (the Earth then holds the 1000 floors that
# open the Moon), its newest floor begun (its first blocks in) or whole, and the device's graphics
# quality (1 high, 0 low).
make_save() {
    local where=$1 floors=$2 newest=$3 quality=$4 data=$5 last=0 locations position=60
    [[ $newest == whole ]] && position=100000
    if [[ $where == moon ]]; then
        last=1
        locations="$(location 0 "$(first_floors 1000 "${earth_floors[@]}")" "$position")"
        locations="$locations, $(location 1 "$(first_floors "$floors" "${moon_floors[@]}")" "$position")"
    else
        locations=$(location 0 "$(first_floors "$floors" "${earth_floors[@]}")" "$position")
    fi
    mkdir -p "$data"
    printf '{"version": 5, "hard": 50, "tutorialSteps": 4, "lastLocation": %d, "keptStrings": [], ' "$last" >"$data/save.json"
    printf '"boosters": null, "locations": [%s]}\n' "$locations" >>"$data/save.json"
    "$bin/savetool" encode "$data/save.json" "$data/saving" >/dev/null
    if [[ $where == moon ]]; then
        "$bin/savetool" grow "$data/saving" 1000 0 >/dev/null
        "$bin/savetool" grow "$data/saving" "$floors" 1 >/dev/null
    else
        "$bin/savetool" grow "$data/saving" "$floors" 0 >/dev/null
    fi
    rm "$data/save.json"
    # The consent question was answered on this device, and the scroll view's hint was seen.
    printf '{"consent_popup": {"int": 1}, "scroll_tutorial": {"int": 1}, "quality": {"int": %d}}\n' "$quality" \
        >"$data/preferences.json"
}

# `shoot NAME WHERE FLOORS NEWEST QUALITY [GAME FLAGS]` plays the script on standard input in a game
# opened on that save; its screenshot steps write into OUT_DIR.
shoot() {
    local name=$1 where=$2 floors=$3 newest=$4 quality=$5 data="$work/$1"
    if [[ -n ${ONLY:-} && " $ONLY " != *" $name "* ]]; then
        cat >/dev/null
        return
    fi
    make_save "$where" "$floors" "$newest" "$quality" "$data"
    cat >"$data/script.txt"
    echo "world-shots: $name ($where, $floors floors)"
    if ! (cd "$out" && SDL_VIDEODRIVER=offscreen timeout -s KILL "$limit" "$bin/brickspire" --data-dir "$data" \
        --seed 7 "${@:6}" --script "$data/script.txt" >"$out/$name.log" 2>&1); then
        echo "world-shots: the game failed for $name; see $out/$name.log" >&2
        exit 1
    fi
}

# Floor 5 seen from the scroll view one floor below the top, where its people walk, at twice the
# size so that they can be made out.
shoot earth-5 earth 6 whole 1 --size 1080x1920 <<'EOF'
key S
wait 1
key DOWN
wait 4
screenshot earth-5.png
EOF

shoot earth-20 earth 20 begun 1 <<'EOF'
wait 3
screenshot earth-20.png
key S
wait 1
key DOWN
key DOWN
key DOWN
key DOWN
wait 2
screenshot earth-20-scroll-view.png
EOF

shoot earth-305 earth 305 begun 1 <<'EOF'
wait 3
screenshot earth-305.png
key S
wait 2
screenshot earth-305-scroll-view.png
EOF

shoot earth-650 earth 650 begun 1 <<'EOF'
wait 3
screenshot earth-650.png
EOF

shoot moon-700 moon 700 begun 1 <<'EOF'
wait 3
screenshot moon-700.png
key S
wait 2
screenshot moon-700-scroll-view.png
EOF

# The low graphics quality, as the settings' switch or a slow device leaves it.
shoot earth-20-low earth 20 begun 0 <<'EOF'
wait 3
screenshot earth-20-low.png
EOF

shoot earth-650-low earth 650 begun 0 <<'EOF'
wait 3
screenshot earth-650-low.png
EOF

echo "world-shots: pictures in $out"
