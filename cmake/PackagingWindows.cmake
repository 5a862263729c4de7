# The Windows installer (`cpack -G NSIS`): the programs with every DLL they load (Qt's, the MinGW
# runtime), Qt's platform, style and image plugins and its Polish and English texts, Start-menu
# entries for Flasher and Demo, the FTDI latency note and an uninstaller.
#   build-windows/Vantrel-<version>-win64.exe

set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
foreach(module Core Gui Widgets SerialPort)
  install(FILES ${qt_bin}/Qt6${module}.dll DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
if(VANTREL_MINGW_RUNTIME_FILES)
  install(FILES ${VANTREL_MINGW_RUNTIME_FILES} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# qoffscreen for scripted runs without a desktop (QT_QPA_PLATFORM=offscreen).
install(FILES ${qt_plugins}/platforms/qwindows.dll ${qt_plugins}/platforms/qoffscreen.dll
        DESTINATION plugins/platforms)
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
install(FILES ${qt_plugins}/imageformats/qico.dll DESTINATION plugins/imageformats)
# Qt finds its plugins and texts from here, wherever the programs are installed.
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = ..\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Qt's own texts (buttons, context menus, file dialogs): a Qt from Qt's installer has them; the
# cross-built one has not, and takes Debian's (qt6-translations-l10n). Without them Qt's parts of
# the windows read in English only.
set(qt_translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
if(NOT EXISTS ${qt_translations}/qtbase_pl.qm)
  set(qt_translations /usr/share/qt6/translations)
endif()
set(VANTREL_QT_TRANSLATIONS ${qt_translations} CACHE PATH
    "Folder with Qt's qtbase_pl.qm and qtbase_en.qm for the Windows package")
foreach(language pl en)
  set(qm ${VANTREL_QT_TRANSLATIONS}/qtbase_${language}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "${qm} is missing: install qt6-translations-l10n or set "
                        "VANTREL_QT_TRANSLATIONS")
  endif()
  install(FILES ${qm} DESTINATION translations)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/FTDI-latency.txt DESTINATION .)

set(CPACK_PACKAGE_NAME Vantrel)
set(CPACK_PACKAGE_VENDOR "Vantrel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service, update and demo tools for the Vantrel LED display controller")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vantrel)
set(CPACK_PACKAGE_FILE_NAME Vantrel-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS)
set(CPACK_NSIS_PACKAGE_NAME "Vantrel ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Vantrel ${PROJECT_VERSION}")
# Installed under Program Files of 64-bit programs, by a 64-bit installer: 64-bit Windows runs
# it as well as a 32-bit one, and a Wine without 32-bit support runs only it.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Start menu: the two windows and the note.
set(CPACK_PACKAGE_EXECUTABLES Flasher Flasher Demo Demo)
set(CPACK_NSIS_MENU_LINKS FTDI-latency.txt "FTDI latency")
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\Flasher.exe)
include(CPack)
