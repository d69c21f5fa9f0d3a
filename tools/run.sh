#!/usr/bin/env bash
# Installs what is missing, builds (which writes the data tree into
# build/run/) and starts the game from build/run/.
# The headless season runner stays available: from build/run/ run
#   ../tools/vrnl-sim --games 1 --seed 7   (box score in BoxScore.txt)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh" build
cd "$top/build/run"
exec ./vrnl "$@"
