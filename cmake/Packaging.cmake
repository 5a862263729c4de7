# What an installed system gets beyond the programs (menu entries, icons, software-centre
# metadata), and the Debian package made from the same install rules by `cpack -G DEB`.

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
  return()
endif()

set(vantrel_desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)
foreach(app com.vantrel.Flasher com.vantrel.Demo)
  install(FILES ${vantrel_desktop_dir}/${app}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${vantrel_desktop_dir}/${app}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${vantrel_desktop_dir}/${app}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()
# A manual page for every installed program, with the examples a newcomer needs.
if(UNIX)
  file(GLOB vantrel_manuals ${PROJECT_SOURCE_DIR}/resources/man/*.1)
  install(FILES ${vantrel_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME vantrel-tools)
set(CPACK_PACKAGE_VENDOR "Vantrel")
set(CPACK_PACKAGE_CONTACT "Vantrel controller tools developers <tools@vantrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service, update and demo tools for the Vantrel LED display controller")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Flasher tests, sets up and updates the Vantrel LED display controller over RS-232;\n\
Demo is a serial terminal with signal lamps that streams animated text to the display;\n\
vantrel sends any controller command from scripts; vantrel-flash updates controllers from\n\
scripts; vantrel-sim simulates a controller on a pseudo-terminal; vantrel-decode tells the\n\
frames of a saved log or dump in words.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries come from the system's shared-library scan. Qt's window-system plugins, the
# Arial-compatible font the display is drawn with and Qt's Polish texts are loaded at run time,
# so no scan finds them; without the texts Qt's own buttons and menus read in English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
