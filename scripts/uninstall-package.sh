#!/usr/bin/env bash
# Removes the Tuner Hub package that ./run.sh --install put in place, as `apt remove tunerhub`.
set -euo pipefail
source "$(dirname "$0")/common.sh"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
if ! dpkg-query -W -f='${Status}' tunerhub 2>/dev/null | grep -q 'install ok installed'; then
    echo "Tuner Hub is not installed as a package; nothing to remove."
    exit 0
fi
apt_get "${sudo[@]}" -- remove -y -q tunerhub
echo "Tuner Hub is removed; the settings kept in your home folder stay."
