# `make package` in a build folder: a Debian package of what `cmake --install` puts in place.
# dpkg-shlibdeps computes the libraries' packages from the binaries; only what the programs load
# at run time without linking it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scrivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Scrivane developers <scrivane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converts a script builder's thread or mission into a CLEO script")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Scrivane reads the source of one script thread or mission written for a script builder and
writes the source of a CLEO script from it, in a window with editors (scrivane) or from the
command line (scrivane-cli).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
if(SCRIVANE_BUILD_APP)
    # Qt loads its display plugins itself: no binary links them.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # Wine runs the bridge to a script builder; the translations give Qt's own dialogs Russian
    # captions.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, qt6-translations-l10n")
endif()
include(CPack)
