#!/usr/bin/env bash
# Photographs the real program window under Xvfb: a simulated mixer on
# loopback, the program started in a scratch folder with the given language,
# the whole virtual screen saved as a PNG. A window manager (twm) draws the
# title bar when it is installed. Needs a build in build/.
#
# usage: scripts/window_shot.sh OUTPUT.png [LANG] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:?usage: $0 OUTPUT.png [LANG] [SECONDS]}")"
lang="${2:-zh-cn}"
wait_s="${3:-4}"
command -v import >/dev/null || { echo "needs ImageMagick's import: apt-get install imagemagick" >&2; exit 1; }
cmake --build build -j2 --target vkm50 vkm50-sim
source scripts/sim_helpers.sh

vkm50_start_sim mixer 127.0.0.1 --name "Stage Left" --quiet-media
work="$VKM50_SIM_DIR/program"
mkdir -p "$work"
printf '[app]\nLANG=%s\n' "$lang" >"$work/nativecfg.ini"
program="$(realpath build/app/vkm50)"

# Inside xvfb-run: start the window manager, the program, then photograph.
xvfb-run -a -s "-screen 0 1300x880x24" bash -c '
    command -v twm >/dev/null && { twm >/dev/null 2>&1 & }
    (cd "$1" && VKM50_DISCOVERY="$2" "$3" >/dev/null 2>&1) &
    sleep "$4"
    import -window root "$5"
    kill %2 2>/dev/null || true
    kill %1 2>/dev/null || true
' _ "$work" "$mixer" "$program" "$wait_s" "$out"
echo "written: $out"
