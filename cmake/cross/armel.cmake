# Debian's armel (32-bit ARM without a floating-point unit: the compiler's runtime computes every
# double in software) through its cross compiler and multiarch libraries: scripts/cross-test armel.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(SUMWRIGHT_CROSS_COMPILER arm-linux-gnueabi)
set(SUMWRIGHT_CROSS_MULTIARCH arm-linux-gnueabi)
set(SUMWRIGHT_CROSS_QEMU qemu-arm)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "vfn?m[as]([.].*)?")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
