# The installed layout under the prefix, and the Debian package made from it:
#   bin/varnock, bin/varnock-uci
#   share/varnock/Skins, share/varnock/help      (found through DataFolder)
#   share/applications, share/icons/hicolor, share/mime/packages, share/metainfo
include(GNUInstallDirs)

set(VARNOCK_APP_ID org.hollowfen.Varnock)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_data ${CMAKE_INSTALL_DATADIR}/varnock)

install(TARGETS varnock varnock-uci RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/skins/ DESTINATION ${_data}/Skins)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${_data}/help)
install(FILES ${_packaging}/${VARNOCK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${VARNOCK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/varnock-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME varnock.xml)
foreach(_size 16 32 48 128 256)
  install(FILES ${_packaging}/icons/${_size}x${_size}/varnock.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# cpack -G DEB: the Qt libraries the programs link come in as dependencies,
# read from the binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME varnock)
set(CPACK_PACKAGE_VENDOR Hollowfen)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chess game against the computer")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY varnock)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Hollowfen <games@hollowfen.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game asks for any font, so one must be there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core | fonts-freefont-ttf")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, desktop-file-utils, shared-mime-info")
set(CPACK_GENERATOR DEB)
include(CPack)
