# Shared by run.sh and test.sh: installs what is missing on Debian 12 and builds.

tunerhub_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages given that are not installed yet (as root, or through sudo).
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    apt_get "${sudo[@]}" -- update -q
    apt_get "${sudo[@]}" -- install -y -q --no-install-recommends "${missing[@]}"
}

# How long apt_get waits for another apt or dpkg (an unattended upgrade, a second terminal) to let
# go of apt's lock before it gives up, in seconds.
tunerhub_apt_lock_wait=600

# apt_get [sudo] -- ARGS...: apt-get ARGS, non-interactive, through `sudo` when given. While
# another apt or dpkg holds apt's lock it says so and waits for it instead of failing at once: for
# the package lock through apt's own DPkg::Lock::Timeout, for the package lists' lock (which
# `apt-get update` does not wait for) by trying again every few seconds.
apt_get() {
    local sudo=()
    while [ "$1" != "--" ]; do
        sudo+=("$1")
        shift
    done
    shift
    local deadline=$((SECONDS + tunerhub_apt_lock_wait)) wait=0 errors status
    errors=$(mktemp)
    while true; do
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$wait" "$@" \
            2>"$errors" || status=$?
        if [ "$status" -ne 0 ] && grep -q 'Could not get lock' "$errors" && [ "$SECONDS" -lt "$deadline" ]; then
            if [ "$wait" -eq 0 ]; then
                echo "Waiting up to $tunerhub_apt_lock_wait s for apt's lock:" \
                    "$(grep -m1 'Could not get lock' "$errors" | sed 's/^E: //')" >&2
            fi
            wait=$((deadline - SECONDS))
            sleep 5
            continue
        fi
        cat "$errors" >&2
        rm -f "$errors"
        return "$status"
    done
}

# The package is built in every build: its manual pages (help2man), the completion folder
# (bash-completion's pkg-config file) and its dependencies (dpkg-shlibdeps, file).
tunerhub_build_packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libhidapi-dev libudev-dev libcli11-dev nlohmann-json3-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-noto-cjk
    help2man bash-completion dpkg-dev file
)
tunerhub_test_packages=(googletest libgtest-dev libgmock-dev desktop-file-utils appstream clang-format git
    lintian man-db)
# The fuzz targets are built with clang and its libFuzzer runtime.
tunerhub_fuzz_packages=(clang libclang-rt-dev)
# The core and its tests for Windows: the MinGW-w64 cross compiler (posix threads) and Wine to run
# them; GoogleTest's sources come with googletest above.
tunerhub_windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)

# configure_and_build <build dir> <cmake options...>: configures and builds every target.
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$tunerhub_root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# The program and the command line installed with it: all that run.sh and the package need,
# with the manual pages and the changelog the package carries.
tunerhub_program_targets=(tunerhub tunerhub-cli tunerhub_package_files)

# configure_and_build_program <build dir> <cmake options...>: configures, then builds only the
# program and the command line, none of the tests, benchmarks or tools.
configure_and_build_program() {
    local dir=$1
    shift
    cmake -S "$tunerhub_root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)" --target "${tunerhub_program_targets[@]}"
}

# stage <name> <command...>: runs one stage of a script and says how long it took.
stage() {
    local name=$1
    shift
    local started=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - started)) s"
}

# The Release build that run.sh starts and the package is made from, installed below /usr. Its
# install (and so cpack) takes what was built and does not build the tests first.
tunerhub_release_dir=$tunerhub_root/build/release
tunerhub_release_options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)

# build_package: builds the program and what the package carries in Release, then the package;
# prints the package's path.
build_package() {
    configure_and_build_program "$tunerhub_release_dir" "${tunerhub_release_options[@]}" >&2
    (cd "$tunerhub_release_dir" && cpack -G DEB >&2)
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tunerhub_release_dir/CMakeCache.txt")
    echo "$tunerhub_release_dir/tunerhub_${version}_$(dpkg --print-architecture).deb"
}
