# What the toolchain files beside this one share: a build for another of Debian's architectures
# with its cross compiler (g++-TRIPLET) and the libraries installed for that architecture through
# multiarch (libmpfr-dev:ARCH and the like), its programs run under qemu-user. Each file sets
# SUMWRIGHT_CROSS_COMPILER (the compiler's triplet), SUMWRIGHT_CROSS_MULTIARCH (the libraries'
# folder under /usr/lib), SUMWRIGHT_CROSS_QEMU (the emulator's name) and
# SUMWRIGHT_CROSS_FUSED_MULTIPLY_ADD (the mnemonics of the architecture's fused multiply-adds, as an
# extended regular expression, which scripts/cross-test requires the math library to be free of),
# and includes this one.
# scripts/cross-test installs all of it and builds with them in build-ARCH/.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${SUMWRIGHT_CROSS_COMPILER}-g++)
# find_package and find_library look in /usr/lib/MULTIARCH, where the libraries of that
# architecture are, and never in the build machine's.
set(CMAKE_LIBRARY_ARCHITECTURE ${SUMWRIGHT_CROSS_MULTIARCH})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${SUMWRIGHT_CROSS_MULTIARCH}/pkgconfig:/usr/share/pkgconfig)
# Test discovery and CTest run the programs through the emulator. The architecture's own loader
# is where its programs look for it, since multiarch installs it there, so the emulator needs no
# -L (which pairs the cross toolchain's loader with the multiarch libc and aborts on some).
set(CMAKE_CROSSCOMPILING_EMULATOR ${SUMWRIGHT_CROSS_QEMU})
