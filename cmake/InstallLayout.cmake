# Where an installed copy puts its parts, and the name the desktop knows it by: desktop entry,
# icon and AppStream metadata all carry this id.
include(GNUInstallDirs)
set(TUNERHUB_APP_ID io.github.tunerhub.TunerHub)
set(TUNERHUB_SKIN_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tunerhub/skins)
set(TUNERHUB_UDEV_RULES_DIR lib/udev/rules.d CACHE PATH
    "Folder of the udev rule that gives the user at the seat access to the adaptor (relative: below the prefix)")

# The installed programs find their skins and the udev rule relative to themselves, so a copy
# installed under any prefix works; the generated header says where they are.
cmake_path(ABSOLUTE_PATH TUNERHUB_UDEV_RULES_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE TUNERHUB_UDEV_RULE_FILE)
string(APPEND TUNERHUB_UDEV_RULE_FILE /70-tunerhub.rules)
file(RELATIVE_PATH TUNERHUB_SKINS_IN_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}
     ${CMAKE_INSTALL_PREFIX}/${TUNERHUB_SKIN_INSTALL_DIR})
file(RELATIVE_PATH TUNERHUB_SKINS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TUNERHUB_SKIN_INSTALL_DIR})
file(RELATIVE_PATH TUNERHUB_UDEV_RULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${TUNERHUB_UDEV_RULE_FILE})
file(STRINGS ${PROJECT_SOURCE_DIR}/data/linux/70-tunerhub.rules TUNERHUB_UDEV_RULE_LINE REGEX "^[^#]")
set(TUNERHUB_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/src/generated CACHE INTERNAL
    "Headers made at configure time (the install layout, the version)")
configure_file(${PROJECT_SOURCE_DIR}/src/core/state/InstallLayout.h.in
               ${TUNERHUB_GENERATED_INCLUDE_DIR}/InstallLayout.h @ONLY)
