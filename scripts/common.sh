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
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

tunerhub_build_packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libhidapi-dev libudev-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-noto-cjk
)
tunerhub_test_packages=(googletest libgtest-dev libgmock-dev desktop-file-utils appstream clang-format git)
# The fuzz targets are built with clang and its libFuzzer runtime.
tunerhub_fuzz_packages=(clang libclang-rt-dev)

# configure_and_build <build dir> <cmake options...>: configures and builds every target.
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$tunerhub_root" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# The program and the command line installed with it: all that run.sh and an install build.
tunerhub_program_targets=(tunerhub tunerhub-cli)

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
