# Shared by the scripts in this folder: installs what the build needs and keeps the build trees.
# Sourced, not run.

set -euo pipefail

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$PROJECT_ROOT/build
QT6_DIR=$PROJECT_ROOT/build-qt6
SANITIZE_DIR=$PROJECT_ROOT/build-sanitize
FUZZ_DIR=$PROJECT_ROOT/build-fuzz

# What the build needs is debian/control's Build-Depends, installed by apt's own resolver under
# the build profiles that pick its optional parts:
#   nocheck                the programs alone, without the tests and what they need;
#   pkg.sumwright.qt6      against Qt 6 rather than Qt 5;
#   pkg.sumwright.proofs   with the machine checks of the error bounds (Sollya and Gappa).
NO_TESTS=nocheck
QT6=pkg.sumwright.qt6
PROOFS=pkg.sumwright.proofs

# Beyond the build: the window draws its labels in whatever font the machine has, and this makes
# sure there is one; without a display it runs on a virtual X display.
WINDOW_PACKAGES=(fonts-dejavu-core)
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth)
# clang-format checks that the sources keep their format.
FORMAT_PACKAGES=(clang-format)
# The fuzz targets need clang, its libFuzzer runtime, and llvm-symbolizer to report a finding.
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
# scripts/cross-test: the architectures it checks (each has a toolchain file in cmake/cross/, which
# names its cross compiler, g++-TRIPLET, and its emulator), the emulator, and the libraries it
# installs for each architecture through multiarch (PACKAGE:ARCH).
CROSS_ARCHITECTURES=(i386 arm64 armhf armel s390x ppc64el riscv64)
CROSS_PACKAGES=(qemu-user)
CROSS_ARCHITECTURE_PACKAGES=(libmpfr-dev libgmp-dev libgtest-dev libbenchmark-dev)
# The first Debian release with each architecture that not every release has. On an older release
# scripts/cross-test checks such an architecture in a fresh chroot of that release, made by
# scripts/fresh-debian, rather than add another release's archive to the machine.
declare -A FIRST_RELEASE=([riscv64]=13)
# scripts/fresh-debian makes its chroots with debootstrap and checks the window on a virtual display
# of this machine with the Debian package's window test, which needs xdotool, xclip and python3-xlib.
FRESH_DEBIAN_PACKAGES=(debootstrap xvfb xdotool xclip python3-xlib)

# Debian's releases by number, as the scripts take them, and by codename, as debootstrap does.
declare -A CODENAMES=([12]=bookworm [13]=trixie)

# Whether a release, by codename, is one of those above, which have their updates and security
# fixes in suites of their own; unstable has neither.
is_numbered_release() {
    [[ " ${CODENAMES[*]} " == *" $1 "* ]]
}

say() { printf 'sumwright: %s\n' "$*"; }

# Whether this machine's release has ARCH. Debian unstable, which has no release number, has every
# architecture of the releases before it.
release_has_architecture() {
    local first=${FIRST_RELEASE[$1]:-} here
    here=$(. /etc/os-release && echo "${VERSION_ID:-}")
    [ -z "$first" ] || [ -z "$here" ] || [ "${here%%.*}" -ge "$first" ]
}

# The archive that apt reads here for a suite of this machine's release, such as bookworm-security:
# archive_of SUFFIX. The scripts take other releases' suites from the same archive.
archive_of() {
    local release
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(REPO_URI)' "Release: $release$1" | head -n 1
}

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

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs whichever of the given Debian packages are missing; does nothing when all are there.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# Installs the build dependencies that debian/control declares under the given build profiles,
# and build-essential; does nothing when all are there. Usage: ensure_build_dependencies [PROFILE...]
ensure_build_dependencies() {
    local profiles=()
    [ $# -eq 0 ] || profiles=(-P "$(IFS=,; echo "$*")")
    if command -v dpkg-checkbuilddeps >/dev/null &&
        dpkg-checkbuilddeps "${profiles[@]}" "$PROJECT_ROOT/debian/control" 2>/dev/null; then
        return 0
    fi
    say "installing the build dependencies of debian/control${*:+ for the build profiles $*}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends \
        "${profiles[@]}" "$PROJECT_ROOT"
}

# Configures a build tree with the given CMake options and builds it. A tree is configured anew on
# every call, so that a configure that failed is run again and the options given are the ones the
# tree has; once configured, that takes a second or two. Usage:
#     build_tree DIR [CMAKE_OPTION ...] -- [BUILD_OPTION ...]
build_tree() {
    local dir=$1
    shift
    local configure_options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure_options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    mkdir -p "$dir"
    cmake -S "$PROJECT_ROOT" -B "$dir" "${configure_options[@]}" >"$dir/configure.log" 2>&1 ||
        { cat "$dir/configure.log"; return 1; }
    cmake --build "$dir" --parallel "$(nproc)" "$@"
}

# The calculator and sumwright-eval alone, without the tests, against Qt 5 in BUILD_DIR or Qt 6 in
# QT6_DIR: build_programs 5|6.
build_programs() {
    local dir=$BUILD_DIR
    [ "$1" = 6 ] && dir=$QT6_DIR
    build_tree "$dir" -DCMAKE_BUILD_TYPE=Release -DSUMWRIGHT_QT="$1" -DBUILD_TESTING=OFF -- \
        --target sumwright --target sumwright-eval
}

# The tree the tests run in, with the proofs unless told otherwise:
#     build_targets [--no-proofs] [BUILD_OPTION ...]
build_targets() {
    local proofs=ON
    [ "${1:-}" != --no-proofs ] || { proofs=OFF; shift; }
    build_tree "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DSUMWRIGHT_QT=5 -DBUILD_TESTING=ON \
        -DSUMWRIGHT_PROOFS="$proofs" -- "$@"
}

# The same against Qt 6, without the proofs, which concern the sources, not Qt: the tree above
# runs them.
build_qt6_targets() {
    build_tree "$QT6_DIR" -DCMAKE_BUILD_TYPE=Release -DSUMWRIGHT_QT=6 -DBUILD_TESTING=ON \
        -DSUMWRIGHT_PROOFS=OFF -- "$@"
}
