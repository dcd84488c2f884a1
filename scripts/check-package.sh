#!/usr/bin/env bash
# Checks the Debian package without installing it: lintian finds no error, and unpacked into a
# temporary folder it holds what a desktop needs (the menu entry and the AppStream metadata
# validate, icons, udev rule, manual pages, completion), the unpacked program starts from an empty
# working directory and finds its skins, and the unpacked command line reads the simulated
# controller. Usage: scripts/check-package.sh <package.deb>
set -euo pipefail

package=$1
app_id=io.github.tunerhub.TunerHub
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Errors fail; warnings and notes are shown (the README says why each one stays).
lintian --fail-on error --tag-display-limit 0 "$package"

# The Chinese texts want a CJK font.
dpkg-deb -f "$package" Recommends | grep -qw fonts-noto-cjk

root=$work/root
dpkg-deb -x "$package" "$root"
prefix=$root/usr
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
# A Chinese desktop lists the program by its Chinese name and comment.
for key in 'Name\[zh_CN\]' 'GenericName\[zh_CN\]' 'Comment\[zh_CN\]'; do
    grep -q "^$key=" "$prefix/share/applications/$app_id.desktop"
done
for element in name summary p; do
    grep -q "<$element xml:lang=\"zh_CN\">" "$prefix/share/metainfo/$app_id.metainfo.xml"
done
for size in 32 48 64 128 256; do
    test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
grep -q 'SUBSYSTEM=="hidraw".*ATTRS{idVendor}=="10c4".*ATTRS{idProduct}=="8468".*TAG+="uaccess"' \
    "$prefix/lib/udev/rules.d/70-tunerhub.rules"
test -f "$prefix/share/man/man1/tunerhub.1.gz"
test -f "$prefix/share/man/man1/tunerhub-cli.1.gz"
grep -q 'complete -F _tunerhub_cli tunerhub-cli' "$prefix/share/bash-completion/completions/tunerhub-cli"
# One version: the package's is the AppStream release's and both programs' (below).
version=$(dpkg-deb -f "$package" Version)
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml"

# No skins in the working directory or the desktop's data folders: only the unpacked ones count.
# A display name of its own keeps it from handing over to a copy that runs already. Still running
# after the time-out means its window was up and waiting for the user.
empty=$work/empty
mkdir "$empty"
status=0
(cd "$empty" && env -u WAYLAND_DISPLAY DISPLAY=":tunerhub-package-$$" QT_QPA_PLATFORM=offscreen \
    XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" \
    timeout 5 "$prefix/bin/tunerhub" 2>"$work/stderr") || status=$?
if [ "$status" -ne 124 ] || grep -q 'was found neither' "$work/stderr"; then
    echo "The unpacked program did not start with its skins (exit status $status):" >&2
    cat "$work/stderr" >&2
    exit 1
fi
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/tunerhub" --version)" = "Tuner Hub $version" ]
[ "$("$prefix/bin/tunerhub-cli" --version)" = "tunerhub-cli $version" ]
# The command line works on its own, from the same empty folder.
(cd "$empty" && "$prefix/bin/tunerhub-cli" --demo current info >"$work/cli" 2>&1) || {
    echo "The unpacked tunerhub-cli did not read the simulated controller:" >&2
    cat "$work/cli" >&2
    exit 1
}
echo "Package check passed: $(basename "$package") is lintian-clean, unpacked, validated and started."
