#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop needs of it: the menu entry
# and the AppStream metadata validate, icon and udev rule are in place, and the installed program
# starts from an empty working directory and finds its skins; the installed command line reads the
# simulated controller.
# Usage: scripts/check-install.sh <build dir>
set -euo pipefail

build=$1
app_id=io.github.tunerhub.TunerHub
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
for size in 32 48 64 128 256; do
    test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
grep -q 'SUBSYSTEM=="hidraw".*ATTRS{idVendor}=="10c4".*ATTRS{idProduct}=="8468".*TAG+="uaccess"' \
    "$prefix/lib/udev/rules.d/70-tunerhub.rules"

# No skins in the working directory or the desktop's data folders: only the installed ones count.
# A display name of its own keeps it from handing over to a copy that runs already. Still running
# after the time-out means its window was up and waiting for the user.
empty=$work/empty
mkdir "$empty"
status=0
(cd "$empty" && env -u WAYLAND_DISPLAY DISPLAY=":tunerhub-install-$$" QT_QPA_PLATFORM=offscreen \
    XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" \
    timeout 5 "$prefix/bin/tunerhub" 2>"$work/stderr") || status=$?
if [ "$status" -ne 124 ] || grep -q 'was found neither' "$work/stderr"; then
    echo "The installed program did not start with its skins (exit status $status):" >&2
    cat "$work/stderr" >&2
    exit 1
fi
# The command line is installed beside it and works on its own, from the same empty folder.
(cd "$empty" && "$prefix/bin/tunerhub-cli" --demo current info >"$work/cli" 2>&1) || {
    echo "The installed tunerhub-cli did not read the simulated controller:" >&2
    cat "$work/cli" >&2
    exit 1
}
echo "Install check passed: $prefix validated and started."
