# The installed layout under the prefix, and the Debian package made from it:
#   bin/varnock, bin/varnock-uci                 (games/ in the Debian package)
#   share/varnock/Skins, share/varnock/help      (found through DataFolder)
#   share/applications, share/icons/hicolor, share/mime/packages, share/metainfo
#   share/man/man6, share/doc/varnock            (man pages, copyright, changelog)
# Nothing else: the installed game writes its options in the user's folder
# (ConfigLocation), never under the prefix.
include(GNUInstallDirs)

set(VARNOCK_APP_ID org.hollowfen.Varnock)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_data ${CMAKE_INSTALL_DATADIR}/varnock)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/varnock)

# The man pages and the changelog go compressed, as Debian wants them; -n keeps
# the name and time out, so the same sources give the same files.
set(_gz ${PROJECT_BINARY_DIR}/packaging)
configure_file(${_packaging}/changelog.in ${_gz}/changelog @ONLY)
set(_compressed)
foreach(_src ${_packaging}/man/varnock.6 ${_packaging}/man/varnock-uci.6 ${_gz}/changelog)
  get_filename_component(_name ${_src} NAME)
  add_custom_command(OUTPUT ${_gz}/${_name}.gz
    COMMAND gzip -9n -c ${_src} > ${_gz}/${_name}.gz
    DEPENDS ${_src} VERBATIM)
  list(APPEND _compressed ${_gz}/${_name}.gz)
endforeach()
add_custom_target(varnock_docs ALL DEPENDS ${_compressed})

# The programs: bin/ under a prefix of one's own (it is on the PATH); games/
# in the Debian package, where a game's programs live. Each is a component of
# its own: the package takes the second, `cmake --install` only the first.
install(TARGETS varnock varnock-uci RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT Programs)
install(TARGETS varnock varnock-uci RUNTIME DESTINATION games
        COMPONENT DebianGames EXCLUDE_FROM_ALL)
install(FILES ${_gz}/varnock.6.gz ${_gz}/varnock-uci.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_packaging}/copyright ${_gz}/changelog.gz DESTINATION ${_doc})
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
# read from the binaries by dpkg-shlibdeps. One package of the shared files
# and the programs under /usr/games (section games).
set(CPACK_PACKAGE_NAME varnock)
set(CPACK_PACKAGE_VENDOR Hollowfen)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess game against the computer")
set(CPACK_PACKAGE_DESCRIPTION
"Play chess against the computer, or let it play both sides, or share one
board between two people. Pieces are moved by dragging them with the mouse;
the computer answers with a move from its own alpha-beta search, and every
move is narrated in a log window.

Games are saved and opened as game files or as PGN. Skins change the look of
the board, its pieces and the window's frame, and a built-in skin editor
makes new ones; three skins come with the game.

The package also holds varnock-uci, the same engine for any chess program
that speaks the Universal Chess Interface.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY varnock)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Unspecified DebianGames)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Hollowfen <games@hollowfen.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game asks for any font, so one must be there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core | fonts-freefont-ttf")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, desktop-file-utils, shared-mime-info")
# Qt's standard dialogs in the user's language; the game's own texts are built in.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
