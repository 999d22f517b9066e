# cpack -G NSIS: the Windows installer (needs Debian's nsis). Our own installer script (in
# cmake/windows/) installs per machine or per user, with a Start-menu shortcut, an entry in the
# installed-programs list and an uninstaller.
set(CPACK_PACKAGE_NAME "zvenar")
set(CPACK_PACKAGE_VENDOR "Zvenar developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "zvenar-${PROJECT_VERSION}-win64-setup")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Zvenar")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Zvenar")
set(CPACK_NSIS_PACKAGE_NAME "Звенар ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Звенар")
set(CPACK_NSIS_INSTALLED_ICON_NAME "zvenar.exe")
set(CPACK_NSIS_UNINSTALL_NAME "uninstall")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icon/zvenar.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icon/zvenar.ico")
set(CPACK_STRIP_FILES ON)
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/windows")  # our NSIS.template.in
include(CPack)
