# cpack -G DEB: a Debian package of the program, zvenar-cli, the desktop entry and the icon, with
# its library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME "zvenar")
set(CPACK_PACKAGE_VENDOR "Zvenar developers")
set(CPACK_PACKAGE_CONTACT "Zvenar developers <${ZVENAR_MAILTO_TARGET}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LC low-pass ladder filter calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Zvenar computes the inductances and capacitances of passive LC low-pass ladder filters of order 1 to 4 from the cutoff frequency and the load resistance.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")  # the display back-ends Qt needs at run time
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation | fonts-dejavu-core")
include(CPack)
