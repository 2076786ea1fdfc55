# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are read off the
# binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME sumwright)
set(CPACK_PACKAGE_VENDOR "The Sumwright developers")
set(CPACK_PACKAGE_CONTACT "The Sumwright developers <sumwright@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact desktop calculator with decimal, binary and octal modes")
# Lines of at most 80 characters, as Debian's control files want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sumwright is a small Qt calculator. Expressions are built by clicking keys\n"
    "or typing and are evaluated by operator precedence; results are IEEE doubles\n"
    "shown exactly. It comes with sumwright-eval, which evaluates expressions\n"
    "from the command line, and answers calculations typed into the search of\n"
    "GNOME Shell and of KRunner with exact results.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/sumwright/sumwright)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
