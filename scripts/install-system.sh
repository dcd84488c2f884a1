#!/usr/bin/env bash
# Installs Tuner Hub for every user of this machine: the program under /usr/local with its skins,
# menu entry, icon and AppStream metadata, and the udev rule that lets the user at the seat use
# the USB adaptor. Then udev reloads its rules and applies them to an adaptor already plugged in.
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
# The rule goes where udev reads the administrator's own rules, whatever the program's prefix.
configure_and_build_program "$tunerhub_root/build/release" -DCMAKE_BUILD_TYPE=Release \
    -DTUNERHUB_UDEV_RULES_DIR=/etc/udev/rules.d
"${sudo[@]}" cmake --install "$tunerhub_root/build/release"

if command -v udevadm >/dev/null 2>&1; then
    "${sudo[@]}" udevadm control --reload-rules
    # The adaptor's hidraw node, if one is plugged in, gets the rule applied now.
    for node in /sys/class/hidraw/hidraw*; do
        [ -e "$node/device/uevent" ] || continue
        if grep -qi '^HID_ID=0003:000010C4:00008468$' "$node/device/uevent"; then
            "${sudo[@]}" udevadm trigger --action=change "$node"
        fi
    done
    echo "Tuner Hub is installed. Unplug the USB adaptor and plug it in again, then start Tuner Hub" \
        "from the menu or with: tunerhub"
else
    echo "Tuner Hub is installed, but udevadm was not found: the adaptor's access rule takes effect" \
        "once udev runs. Unplug the USB adaptor and plug it in again."
fi
