# Debian's riscv64 through its cross compiler and multiarch libraries: scripts/cross-test riscv64.
# Debian 13 is the first release with riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(SUMWRIGHT_CROSS_COMPILER riscv64-linux-gnu)
set(SUMWRIGHT_CROSS_MULTIARCH riscv64-linux-gnu)
set(SUMWRIGHT_CROSS_QEMU qemu-riscv64)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "fn?m(add|sub)[.][sd]")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
