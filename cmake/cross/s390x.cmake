# Debian's s390x through its cross compiler and multiarch libraries: scripts/cross-test s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(SUMWRIGHT_CROSS_COMPILER s390x-linux-gnu)
set(SUMWRIGHT_CROSS_MULTIARCH s390x-linux-gnu)
set(SUMWRIGHT_CROSS_QEMU qemu-s390x)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "m[as][de]br?|wfn?m[as][sd]b|vfn?m[as].*")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
