#!/usr/bin/env bash
# Builds the artwork generator and redraws every skin bitmap and built-in picture into src/ui/res.
# Extra arguments go to the generator, e.g. --sheet /tmp/sheet.png --preview /tmp/preview.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TUNERHUB_ARTGEN_BUILD_DIR:-$root/build/artgen}

cmake -S "$root" -B "$build" -DTUNERHUB_BUILD_UI=ON >/dev/null
cmake --build "$build" --target tunerhub-artgen --parallel "$(nproc)"

# The folders hold nothing but generated files: clear them so a dropped picture goes too.
rm -f "$root"/src/ui/res/skins/*.bmp "$root"/src/ui/res/skins/zh_CN/*.bmp "$root"/src/ui/res/pictures/*.png "$root"/src/ui/res/pictures/zh_CN/*.png "$root"/src/ui/res/icons/*.png
QT_QPA_PLATFORM=offscreen "$build/tools/artgen/tunerhub-artgen" "$root/src/ui/res" "$@"
