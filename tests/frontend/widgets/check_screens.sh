#!/usr/bin/env bash
# check_screens.sh VRNL_SCREENS RUN_DIR: vrnl-screens writes, for every
# screen, its first picture and one after its action, each 640x480.
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$1" --data "$2" "$dir" >/dev/null
n=$(ls "$dir"/*-first.bmp | wc -l)
m=$(ls "$dir"/*.bmp | wc -l)
[ "$n" -ge 2 ] || { echo "only $n screens" >&2; exit 1; }
[ "$m" -eq $((2 * n)) ] || { echo "$m pictures for $n screens" >&2; exit 1; }
sizes=$(identify -format '%wx%h\n' "$dir"/*.bmp | sort -u)
[ "$sizes" = "640x480" ] || { echo "sizes: $sizes" >&2; exit 1; }
