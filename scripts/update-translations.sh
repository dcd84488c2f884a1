#!/usr/bin/env bash
# Brings the translation files up to date with the source: new texts come in unfinished, texts no
# longer in the source go. Usage: scripts/update-translations.sh [lupdate] [.ts files...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
shift || true
[ $# -gt 0 ] || set -- "$root"/src/ui/translations/tunerhub_zh_CN.ts

# The core marks its texts with TUNERHUB_TEXT and TUNERHUB_MESSAGE, which lupdate reads as QT_TRANSLATE_NOOP. No line
# numbers are kept, so the files change only when a text does.
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h -I src -target-language zh_CN \
    -tr-function-alias QT_TRANSLATE_NOOP+=TUNERHUB_TEXT,QT_TRANSLATE_NOOP+=TUNERHUB_MESSAGE src/core src/ui -ts "$@"
