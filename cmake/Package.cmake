# cmake --install puts the programs in bin and, with the window on Linux, the
# desktop files in share; cpack makes a Debian package of the same, installed
# below /usr, whose Depends dpkg-shlibdeps reads from the programs' libraries.
# On Windows the programs lie at the top of the install, which is the program's
# folder as the zip and the installer (scripts/windows-installer.sh) lay it out.
include(GNUInstallDirs)

set(VELNOR_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  set(VELNOR_PROGRAM_DIR .)
endif()
install(TARGETS velnor-cli RUNTIME DESTINATION ${VELNOR_PROGRAM_DIR})
if(VELNOR_GUI)
  install(TARGETS velnor RUNTIME DESTINATION ${VELNOR_PROGRAM_DIR})
  if(NOT WIN32)
    add_subdirectory(desktop)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velnor)
set(CPACK_PACKAGE_CONTACT "Velnor developers <velnor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "editor of coloured player names for Serious Sam and Quake III engine games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velnor edits the player name inside a Serious Sam profile or a Quake III\n\
engine config, and the talk-action key bindings of a Serious Sam controls\n\
file, with an animated preview of the colour markup as the game shows it.\n\
velnor-cli does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
