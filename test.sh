#!/usr/bin/env bash
# Installs what is missing, builds warning-free, runs every test, then builds the core and its
# tests with the address and undefined-behaviour sanitizers and runs them too.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"

# The committed code style: every source file as clang-format writes it.
(cd "$tunerhub_root" && git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' \
    'tools/*.h' 'bench/*.cpp' 'bench/*.h' | xargs clang-format --dry-run --Werror)

configure_and_build "$tunerhub_root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNERHUB_WERROR=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$tunerhub_root/build/test" --output-on-failure --parallel "$(nproc)"
"$tunerhub_root/scripts/check-install.sh" "$tunerhub_root/build/test"

configure_and_build "$tunerhub_root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTUNERHUB_WERROR=ON \
    -DTUNERHUB_SANITIZE=ON -DTUNERHUB_BUILD_UI=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$tunerhub_root/build/sanitize" --output-on-failure --parallel "$(nproc)"

# Coverage-guided fuzzing: each target a short, fixed number of runs over its seed corpus.
install_missing_packages "${tunerhub_fuzz_packages[@]}"
configure_and_build "$tunerhub_root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTUNERHUB_FUZZ=ON
ctest --test-dir "$tunerhub_root/build/fuzz" --output-on-failure --parallel "$(nproc)"

echo "All tests passed."
