#!/usr/bin/env bash
# Installs what is missing, builds, writes the run directory build/run/ and
# runs the game's main job from it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh" build
run="$top/build/run"
cd "$run"
# Until the game's programs exist, the main job is the data kit itself.
"$top/build/tools/vrnl-datakit" "$run"
