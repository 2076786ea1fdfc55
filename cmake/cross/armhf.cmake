# Debian's armhf (32-bit ARM with VFP hardware floating point) through its cross compiler and
# multiarch libraries: scripts/cross-test armhf.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(SUMWRIGHT_CROSS_COMPILER arm-linux-gnueabihf)
set(SUMWRIGHT_CROSS_MULTIARCH arm-linux-gnueabihf)
set(SUMWRIGHT_CROSS_QEMU qemu-arm)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "vfn?m[as]([.].*)?")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
