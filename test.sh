#!/usr/bin/env bash
# Installs what is missing, builds warning-free, runs every test, builds the Debian package and
# checks it (lintian, unpacked and started), builds the program without udev and starts it, then
# builds the core, the command line and their tests without Qt and with the address and
# undefined-behaviour sanitizers and runs them too, cross-builds the core and its tests for
# Windows and runs them under Wine, and fuzzes the parsers briefly. Each stage says how long it
# took.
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

# The program with device notifications switched off, as on a system without udev: it builds and
# starts (it ends by itself once its window has been drawn and idle for a second).
check_without_udev() {
    # Configured as the Release build is, so that a compiler cache serves all but the files that
    # differ.
    local dir=$tunerhub_root/build/noudev
    cmake -S "$tunerhub_root" -B "$dir" "${tunerhub_release_options[@]}" -DTUNERHUB_UDEV=OFF
    cmake --build "$dir" --parallel "$(nproc)" --target tunerhub
    # hidapi's hidraw backend links libudev itself; the program must not call its monitor.
    if nm -D --undefined-only "$dir/src/ui/tunerhub" | grep -q 'udev_monitor_'; then
        echo "The program built without udev still reads udev's notifications" >&2
        return 1
    fi
    # A display name and folders of its own: it must neither hand over to a running copy nor touch
    # the user's settings.
    local home out status=0
    home=$(mktemp -d)
    out=$(cd "$dir/src/ui" && env -u WAYLAND_DISPLAY DISPLAY=":tunerhub-noudev-$$" QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" \
        timeout 30 ./tunerhub --demo current --measure-start-up) || status=$?
    rm -rf "$home"
    if [ "$status" -ne 0 ] || [[ $out != first-paint-ns* ]]; then
        echo "The program built without udev did not start (exit status $status): $out" >&2
        return 1
    fi
    echo "Started without udev: $out"
}

# Without Qt: the core, the command line and their tests; the cheapest place to prove that the
# command line needs no Qt is this build, which has the window switched off anyway.
build_sanitized() {
    configure_and_build "$tunerhub_root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTUNERHUB_WERROR=ON \
        -DTUNERHUB_SANITIZE=ON -DTUNERHUB_BUILD_UI=OFF -DTUNERHUB_BUILD_CLI=ON
    if ldd "$tunerhub_root/build/sanitize/tools/cli/tunerhub-cli" | grep -q 'libQt'; then
        echo "tunerhub-cli links Qt" >&2
        return 1
    fi
}

run_sanitized() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$tunerhub_root/build/sanitize" --output-on-failure --parallel "$(nproc)"
}

# The core and its tests cross-built for 64-bit Windows with MinGW-w64, GoogleTest built for it
# from Debian's sources; no Qt and no hidapi for Windows here, so no window and no command line.
build_windows() {
    install_missing_packages "${tunerhub_windows_packages[@]}"
    configure_and_build "$tunerhub_root/build/windows" --toolchain "$tunerhub_root/cmake/MinGWToolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DTUNERHUB_WERROR=ON -DTUNERHUB_BUILD_UI=OFF -DTUNERHUB_BUILD_CLI=OFF
}

# The test programs under Wine, headless, in a Wine prefix of the build's own (made on the first
# run). Prints how many tests ran there, and each skipped test with its reason.
run_windows() {
    local log=$tunerhub_root/build/windows/wine-tests.log
    if ! ctest --test-dir "$tunerhub_root/build/windows" --output-on-failure --verbose >"$log" 2>&1; then
        cat "$log"
        echo "The Windows tests failed under Wine; the whole output is in $log" >&2
        return 1
    fi
    # GoogleTest prints the reason on the line after "...: Skipped", within the test's RUN line
    # and its SKIPPED line.
    awk '{ sub(/^[0-9]+: /, "") }
        /^\[ RUN      \] / { test = $4 }
        reason { print "Skipped under Wine: " test ": " $0; reason = 0 }
        /: Skipped$/ { reason = 1 }' "$log"
    local ran
    ran=$(sed -n 's/^[0-9]*: \[==========\] \([0-9]* tests\? from [0-9]* test suites\?\) ran.*/\1/p' "$log")
    [ -n "$ran" ] || { echo "No test ran under Wine; see $log" >&2; return 1; }
    echo "Under Wine: $ran ran, none failed."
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
stage "program without udev" check_without_udev
stage "sanitizer build" build_sanitized
stage "sanitizer tests" run_sanitized
stage "windows build" build_windows
stage "windows tests" run_windows
stage "fuzz build" build_fuzzers
stage "fuzzing" run_fuzzers

echo "All tests passed in $((SECONDS - started)) s."
