#!/usr/bin/env bash
# Fails when lupdate would change a translation file (a text of the source missing from it, or one
# it keeps that the source no longer has) or when a translation is unfinished.
# Usage: scripts/check-translations.sh [lupdate]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$root"/src/ui/translations/*.ts; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$root/scripts/update-translations.sh" "$lupdate" "$copy"
    if ! diff -u "$ts" "$copy" >"$scratch/diff"; then
        echo "$ts is not up to date with the source; run scripts/update-translations.sh and translate:" >&2
        head -n 60 "$scratch/diff" >&2
        status=1
    fi
    unfinished=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$ts" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$ts has $unfinished unfinished or obsolete translations:" >&2
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' | head -n 20 >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "Translations are complete and up to date."
exit $status
