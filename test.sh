#!/usr/bin/env bash
# Installs what is missing, builds warning-free, runs every test, builds the Debian package and
# checks it (lintian, unpacked and started), then builds the core and its
# tests with the address and undefined-behaviour sanitizers and runs them too, and fuzzes the
# parsers briefly. Each stage says how long it took.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

check_style() {
    # The committed code style: every source file as clang-format writes it.
    (cd "$tunerhub_root" && git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' \
        'tools/*.h' 'bench/*.cpp' 'bench/*.h' | xargs clang-format --dry-run --Werror)
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$tunerhub_root/build/test" --output-on-failure \
        --parallel "$(nproc)"
}

# The Debian package from the Release build: lintian, then unpacked and started; nothing is
# installed on the system.
check_package() {
    local package
    package=$(build_package)
    "$tunerhub_root/scripts/check-package.sh" "$package"
}

build_sanitized() {
    configure_and_build "$tunerhub_root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTUNERHUB_WERROR=ON \
        -DTUNERHUB_SANITIZE=ON -DTUNERHUB_BUILD_UI=OFF
}

run_sanitized() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$tunerhub_root/build/sanitize" --output-on-failure --parallel "$(nproc)"
}

build_fuzzers() {
    install_missing_packages "${tunerhub_fuzz_packages[@]}"
    configure_and_build "$tunerhub_root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DTUNERHUB_FUZZ=ON
}

# Coverage-guided fuzzing: each target a short, fixed number of runs over its seed corpus.
run_fuzzers() {
    ctest --test-dir "$tunerhub_root/build/fuzz" --output-on-failure --parallel "$(nproc)"
}

started=$SECONDS
stage "packages" install_missing_packages "${tunerhub_build_packages[@]}" "${tunerhub_test_packages[@]}"
stage "style" check_style
stage "build" configure_and_build "$tunerhub_root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTUNERHUB_WERROR=ON
stage "tests" run_tests
stage "package" check_package
stage "sanitizer build" build_sanitized
stage "sanitizer tests" run_sanitized
stage "fuzz build" build_fuzzers
stage "fuzzing" run_fuzzers

echo "All tests passed in $((SECONDS - started)) s."
