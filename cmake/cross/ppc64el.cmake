# Debian's ppc64el through its cross compiler and multiarch libraries: scripts/cross-test ppc64el.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(SUMWRIGHT_CROSS_COMPILER powerpc64le-linux-gnu)
set(SUMWRIGHT_CROSS_MULTIARCH powerpc64le-linux-gnu)
set(SUMWRIGHT_CROSS_QEMU qemu-ppc64le)
set(SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD "fn?m(add|sub)s?|x[sv]n?m(add|sub)[am][sd]p")
include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
