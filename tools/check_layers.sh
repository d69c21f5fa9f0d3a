#!/usr/bin/env bash
# Checks the include direction of the layers: each room may include its own
# headers and those of the rooms below it; the game (core, league, ai) sees
# the presentation rooms only through their api/ interface headers, and so
# does each presentation room the others.
# check_layers.sh [SOURCE_DIR]; exits 1 and names every offending line.
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

game="core|league|ai"
presentation="engine|hud|audio|announcer|net|frontend"

# room -> the include prefixes it may use. The back-end interface header is
# the contract of the graphics back-ends (records and function types, no
# code); the engine binds the back-ends through it.
allowed_for() {
  case $1 in
    platform) echo "platform/" ;;
    core|league|ai) echo "platform/ core/ league/ ai/ api" ;;
    engine) echo "platform/ core/ league/ ai/ engine/ api backends/backend_interface.h" ;;
    hud|audio|announcer|net|frontend) echo "platform/ core/ league/ ai/ $1/ api" ;;
    *) echo "*" ;;
  esac
}

status=0
for room in platform core league ai engine hud audio announcer net frontend; do
  [ -d "$room" ] || continue
  allowed=$(allowed_for "$room")
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    inc=${rest#*\"}
    inc=${inc%\"*}
    ok=0
    for prefix in $allowed; do
      if [ "$prefix" = "api" ]; then
        [[ $inc =~ ^($presentation)/api/ ]] && ok=1
      elif [[ $inc == "$prefix"* ]]; then
        ok=1
      fi
    done
    # Only headers of the rooms are checked; system and test headers are not ours.
    [[ $inc =~ ^(platform|$game|$presentation|app|tools|datakit|backends)/ ]] || ok=1
    if [ $ok -eq 0 ]; then
      echo "$file:$line: $room may not include \"$inc\"" >&2
      status=1
    fi
  done < <(grep -rnoE --include='*.h' --include='*.cpp' '^#include "[^"]+"' "$room" || true)
done

# SDL is the platform layer's (and the graphics back-ends') alone.
while IFS= read -r hit; do
  echo "$hit: only platform/ and backends/ may include SDL" >&2
  status=1
done < <(grep -rnE --include='*.h' --include='*.cpp' --exclude-dir='build*' --exclude-dir=.git '^#include [<"]SDL' . |
         grep -vE '^\./(platform|backends)/' || true)
# The operating system's own interfaces are the platform layer's too.
while IFS= read -r hit; do
  echo "$hit: only platform/ may call the operating system" >&2
  status=1
done < <(for room in core league ai engine hud audio announcer net frontend app tools datakit; do
           [ -d "$room" ] && grep -rnE --include='*.h' --include='*.cpp' \
             '^#include <(sys/[a-z_]+|unistd|dlfcn|dirent|cpuid|fnmatch|pthread|fcntl)\.h>' "$room"
         done || true)
[ $status -eq 0 ] && echo "layers: every include goes down or through an api header, SDL and the OS stay in platform"
exit $status
