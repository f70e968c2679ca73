#!/usr/bin/env bash
# Installs a build into a scratch prefix and validates the desktop entry and the
# AppStream metadata that land there (no network: the metadata's URLs are not fetched).
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for exe in vkm50 vkm50-sim vkm50ctl; do
    [ -x "$prefix/bin/$exe" ] || { echo "missing bin/$exe"; exit 1; }
done
id=io.github.vkm50.control
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || { echo "missing icon"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
echo "install ok"
