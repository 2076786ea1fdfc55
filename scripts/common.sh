# Shared by the scripts in this folder: installs what the build needs and keeps the build trees.
# Sourced, not run.

set -euo pipefail

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$PROJECT_ROOT/build
QT6_DIR=$PROJECT_ROOT/build-qt6
SANITIZE_DIR=$PROJECT_ROOT/build-sanitize
FUZZ_DIR=$PROJECT_ROOT/build-fuzz

# qdbusxml2cpp, of qtbase5-dev-tools, generates the search provider's D-Bus adaptors.
BUILD_PACKAGES=(g++ make cmake pkg-config qtbase5-dev qtbase5-dev-tools libmpfr-dev libgmp-dev
    libgtest-dev libbenchmark-dev)
# The same release build against Qt 6, in QT6_DIR; qt6-base-dev-tools has Qt 6's qdbusxml2cpp.
QT6_PACKAGES=(qt6-base-dev qt6-base-dev-tools)

# The window draws its labels in whatever font the machine has; this makes sure there is one.
WINDOW_PACKAGES=(fonts-dejavu-core)
# The window tests run a second time in a locale whose decimal separator is a comma, the one that
# tests/CMakeLists.txt names.
# The installation tests validate the desktop files, build the Debian package and check it.
# clang-format checks that the sources keep their format.
# Sollya and Gappa check the error bounds of the fast building blocks (proofs/). The search
# provider's tests start a private session bus (dbus) and call it with gdbus (libglib2.0-bin).
TEST_PACKAGES=(locales desktop-file-utils appstream groff-base dpkg-dev file lintian clang-format
    sollya gappa dbus libglib2.0-bin)
# scripts/package builds the Debian packages in a clean chroot with pbuilder and checks them with
# lintian, reprotest (which varies the time with faketime, the file order with disorderfs and the
# locale among those of locales-all) and autopkgtest.
PACKAGE_PACKAGES=(git xz-utils dpkg-dev pbuilder debootstrap lintian reprotest faketime disorderfs
    locales-all autopkgtest)
# The fuzz targets need clang, its libFuzzer runtime, and llvm-symbolizer to report a finding.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)
COMMA_LOCALE=de_DE.UTF-8
# scripts/cross-test: the architectures it checks (each has a toolchain file in cmake/cross/, which
# names its cross compiler, g++-TRIPLET, and its emulator), the emulator, and the libraries it
# installs for each architecture through multiarch (PACKAGE:ARCH).
CROSS_ARCHITECTURES=(i386 arm64 s390x ppc64el)
CROSS_PACKAGES=(qemu-user)
CROSS_ARCHITECTURE_PACKAGES=(libmpfr-dev libgmp-dev libgtest-dev libbenchmark-dev)

say() { printf 'sumwright: %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        say "need root rights to run: $*  (install sudo or run as root)" >&2
        exit 1
    fi
}

# Installs whichever of the given Debian packages are missing; does nothing when all are there.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# Configures a build tree once, with the given CMake options; later builds let CMake notice its
# own changes. Usage: build_tree DIR [CMAKE_OPTION ...] -- [BUILD_OPTION ...]
build_tree() {
    local dir=$1
    shift
    local configure_options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure_options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$PROJECT_ROOT" -B "$dir" "${configure_options[@]}"
    fi
    cmake --build "$dir" --parallel "$(nproc)" "$@"
}

# The tree the calculator runs from and the tests run in.
build_targets() {
    build_tree "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -- "$@"
}

# The same against Qt 6, without the proofs, which concern the sources, not Qt: the tree above
# runs them.
build_qt6_targets() {
    build_tree "$QT6_DIR" -DCMAKE_BUILD_TYPE=Release -DSUMWRIGHT_QT=6 -DSUMWRIGHT_PROOFS=OFF -- "$@"
}

# Generates a locale such as de_DE.UTF-8 unless it is installed already.
ensure_locale() {
    local name=$1
    if locale -a 2>/dev/null | grep -xiF "${name/UTF-8/utf8}" >/dev/null; then
        return 0
    fi
    say "generating the locale $name"
    if grep -q "^# *$name " /etc/locale.gen; then
        as_root sed -i "s/^# *\($name \)/\1/" /etc/locale.gen
    else
        echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen
}
