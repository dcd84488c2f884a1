#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Tuner Hub.
set -euo pipefail
# ./run.sh --install: installs system-wide and gives the user at the seat access to the adaptor.
if [ "${1:-}" = "--install" ]; then
    exec "$(dirname "$0")/scripts/install-system.sh"
fi
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"
configure_and_build_program "$tunerhub_root/build/release" -DCMAKE_BUILD_TYPE=Release
exec "$tunerhub_root/build/release/src/ui/tunerhub" "$@"
