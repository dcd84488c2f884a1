# `cpack -G DEB` in a Release build configured with -DCMAKE_INSTALL_PREFIX=/usr makes
# tunerhub_<version>_<arch>.deb from what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunerhub)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tuner Hub developers")
set(CPACK_PACKAGE_CONTACT "Tuner Hub developers <tunerhub@users.noreply.github.com>")
# The synopsis, then the long description; CPack indents it and marks the empty line as Debian's
# control files want.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program the speed controllers of RC model cars")
set(CPACK_PACKAGE_DESCRIPTION
    "Tuner Hub programs the electronic speed controllers of radio-controlled model
cars through a USB programming adaptor. It reads the controller's settings,
run log and response curves, shows them on skinned pages, sends changes back,
and updates the firmware of the controller and of the LCD programme box.
The window speaks English and Chinese.

The package holds the program, the command line tunerhub-cli with its bash
completion, their manual pages, the menu entry, the AppStream metadata and
the udev rule that gives the user at the seat access to the adaptor.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tunerhub/tunerhub)
# The libraries the programs link decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese texts need a CJK font; without one Qt falls back to whatever the system has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)
# udev reads the rule at once where it runs.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/postinst
    ${PROJECT_SOURCE_DIR}/data/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
