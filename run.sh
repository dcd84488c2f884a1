#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Tuner Hub.
set -euo pipefail
case "${1:-}" in
# Builds the Debian package and installs it with apt; the udev rule gives the user at the seat
# access to the adaptor.
--install) exec "$(dirname "$0")/scripts/install-package.sh" ;;
--uninstall) exec "$(dirname "$0")/scripts/uninstall-package.sh" ;;
esac
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"
# Configured as the package is, so both share one build.
configure_and_build_program "$tunerhub_release_dir" "${tunerhub_release_options[@]}"
exec "$tunerhub_release_dir/src/ui/tunerhub" "$@"
