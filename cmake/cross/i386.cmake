# Debian's i386 through its cross compiler and multiarch libraries: scripts/cross-test i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(SUMWRIGHT_CROSS_COMPILER i686-linux-gnu)
set(SUMWRIGHT_CROSS_MULTIARCH i386-linux-gnu)
set(SUMWRIGHT_CROSS_QEMU qemu-i386)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "vfn?m(add|sub).*")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
