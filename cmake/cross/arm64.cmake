# Debian's arm64 through its cross compiler and multiarch libraries: scripts/cross-test arm64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SUMWRIGHT_CROSS_COMPILER aarch64-linux-gnu)
set(SUMWRIGHT_CROSS_MULTIARCH aarch64-linux-gnu)
set(SUMWRIGHT_CROSS_QEMU qemu-aarch64)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "fn?m(add|sub)|fml[as]")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
