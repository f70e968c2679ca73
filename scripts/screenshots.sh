#!/usr/bin/env bash
# Renders the screenshots of the device list (two simulated mixers on
# loopback), of the navigation bar in both languages, of the mixer pages and
# of the settings views (the program connected to a simulated mixer with a mix
# in progress) into docs/screenshots/. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j2 --target vkm50-shot vkm50-mixer-shot vkm50-sim
source scripts/sim_helpers.sh

shot=./build/tools/screenshot/vkm50-shot
out=docs/screenshots
mkdir -p "$out"

vkm50_start_sim left 127.0.0.2 --name "Stage Left" --quiet-media
vkm50_start_sim plain 127.0.0.3 --name unnamed --quiet-media
VKM50_DISCOVERY="$left,$plain" "$shot" -lang en -devlist 1 -check 0 -o "$out/device_list.png"

# A mix in progress: the bars show these fader levels (dB), strip by strip.
levels="0,-5,-10,-3,-20,-120,2,-8,-15,-6,10,-2,-30,-4,-12,0,-7,-50,-9,5,-1,-120,3,0,-6,-6,-10,-10,-4,-4,0,-20,-15"
for lang in en zh-cn; do
    "$shot" -lang "$lang" -tab 1 -online 1 -faders "$levels" -height 64 -o "$out/nav_bar_${lang}.png"
done
echo "written: $out/device_list.png $out/nav_bar_en.png $out/nav_bar_zh-cn.png"

# The overview, the three layers, a group page, the input page (mono and
# stereo), the effects page (factory and user program, the type popup), the
# dynamics overlays, the bus sends overlay (main output and
# effect 1) and the settings views, connected to a simulator on a free loopback
# port (started by the tool
# itself), and the media player playing and recording; the settings views and
# the player in Chinese too; last, the offline marking (the simulator stops
# and comes back), in both languages.
./build/tools/mixer_shot/vkm50-mixer-shot -lang en -o "$out"
./build/tools/mixer_shot/vkm50-mixer-shot -lang zh-cn -pages settings -o "$out"
./build/tools/mixer_shot/vkm50-mixer-shot -lang zh-cn -pages media -o "$out"
./build/tools/mixer_shot/vkm50-mixer-shot -lang zh-cn -pages chinfo -o "$out"
./build/tools/mixer_shot/vkm50-mixer-shot -lang zh-cn -pages dynamics -o "$out"
./build/tools/mixer_shot/vkm50-mixer-shot -lang zh-cn -pages offline -o "$out"

# The mixer pages at their edges (long, Chinese and two-line names, +10 and
# -118 dB, full groups, a linked pair at the window's edge), both languages.
for lang in en zh-cn; do
    ./build/tools/mixer_shot/vkm50-mixer-shot -lang "$lang" -pages mixer -scene edges -o "$out"
    ./build/tools/mixer_shot/vkm50-mixer-shot -lang "$lang" -pages chinfo -scene edges -o "$out"
done
