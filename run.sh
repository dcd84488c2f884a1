#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Tuner Hub.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"
configure_and_build "$tunerhub_root/build/release" -DCMAKE_BUILD_TYPE=Release
exec "$tunerhub_root/build/release/src/tunerhub" "$@"
