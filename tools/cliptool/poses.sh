#!/bin/sh
# Renders the pose pictures in docs/poses with kurokumo-clipshot under a virtual display.
#   tools/cliptool/poses.sh [BUILD_DIR]   (default build/default)
set -eu
repo=$(cd "$(dirname "$0")/../.." && pwd)
shot="${1:-$repo/build/default}/src/viewer/kurokumo-clipshot"
scenes="$repo/docs/poses/scenes"
out="$repo/docs/poses"

picture() {  # NAME SCENE CLIP SECONDS
    xvfb-run -a -s "-screen 0 1280x720x24" "$shot" "$2" "$3" "$4" "$out/$1.png"
}

picture idle "$repo/content/scenes/ClipViewer.json" idle 0.6
picture run "$scenes/side.json" jogging 0.12
picture hang "$scenes/hang.json" climb_hang 0.5
picture sword-slash "$repo/content/scenes/ClipViewer.json" sword_slash3 0.3
picture swim "$scenes/swim.json" swim_forwards 0.35
picture lineup "$scenes/lineup.json" sword_idle 0.3
picture hang-side "$scenes/climb-side.json" climb_hang 0.5
picture shuffle "$scenes/climb-back.json" climb_edge 0.3
picture corner "$scenes/hang.json" climb_corner 0.35
picture wall-climb "$scenes/climb-side.json" climb_wallclimb 0
picture pull-up "$scenes/pull-up.json" climb_lift 0.5
picture vault "$scenes/vault.json" climb_ledge 0.4
