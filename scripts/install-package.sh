#!/usr/bin/env bash
# Builds the Debian package and installs it with apt, for every user of this machine: the program
# and tunerhub-cli under /usr with their skins, menu entry, icons, AppStream metadata, manual pages
# and bash completion, and the udev rule that lets the user at the seat use the USB adaptor (the
# package's own script applies it at once). `apt remove tunerhub` or `./run.sh --uninstall` undo it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Installing system-wide needs root: run this as root or install sudo." >&2
        exit 1
    fi
    sudo=(sudo)
fi

install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"
package=$(build_package)
# apt resolves the dependencies the package names; the path tells it the file is a package.
apt_get "${sudo[@]}" -- install -y -q "$package"

if [ -e /usr/local/bin/tunerhub ]; then
    echo "An older copy installed by hand lies under /usr/local and comes first on PATH;" \
        "remove /usr/local/bin/tunerhub and /usr/local/bin/tunerhub-cli to use the package." >&2
fi
echo "Tuner Hub $(dpkg-query -W -f='${Version}' tunerhub) is installed. Unplug the USB adaptor and" \
    "plug it in again, then start Tuner Hub from the menu or with: tunerhub"
