# Installation as a Debian desktop program, and its package (scripts/package.sh).
include(GNUInstallDirs)

# The desktop entry's id, also the name of the icon, the metainfo and the MIME file.
set(VEZO_APP_ID pl.zyr.vezo)
set(VEZO_DATA ${CMAKE_SOURCE_DIR}/data)

install(TARGETS vezo vezo-cli vezo-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# An installed program keeps vezo.ini in the user's configuration folder, never in bin.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/model/PlikIni.cpp TARGET_DIRECTORY vezo_model APPEND
             PROPERTY COMPILE_DEFINITIONS VEZO_INSTALL_BINDIR="${CMAKE_INSTALL_FULL_BINDIR}")
install(FILES ${VEZO_DATA}/${VEZO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VEZO_DATA}/${VEZO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VEZO_DATA}/${VEZO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VEZO_DATA}/icons/vezo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VEZO_APP_ID}.svg)
# Under the prefix: /usr/lib/udev/rules.d for the package, which udev reads on Debian 12
# and later (/usr/local/lib/udev/rules.d for a local install, read as well).
install(FILES ${VEZO_DATA}/70-vezo-cable.rules DESTINATION lib/udev/rules.d)
install(FILES ${VEZO_DATA}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VEZO_DATA}/completion/vezo ${VEZO_DATA}/completion/vezo-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9n -c ${VEZO_DATA}/debian/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${VEZO_DATA}/debian/changelog)
set(VEZO_INSTALL_GENERATED ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The web view module's package carries the same notes under its own name.
install(FILES ${VEZO_DATA}/debian/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vezo-www COMPONENT www)

# The manual pages, written by hand in data/man: compressed without a name or a time,
# so that every build makes the same bytes.
foreach(prog vezo vezo-cli vezo-sim)
  set(page ${CMAKE_BINARY_DIR}/man/${prog}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${VEZO_DATA}/man/${prog}.1 > ${page}
    DEPENDS ${VEZO_DATA}/man/${prog}.1)
  list(APPEND VEZO_INSTALL_GENERATED ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The icon at the sizes of the icon theme, drawn from the SVG (librsvg2-bin).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${VEZO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
            --output=${png} ${VEZO_DATA}/icons/vezo.svg
    DEPENDS ${VEZO_DATA}/icons/vezo.svg)
  list(APPEND VEZO_INSTALL_GENERATED ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(install_files ALL DEPENDS ${VEZO_INSTALL_GENERATED})

# Each package installed alone into a DESTDIR tree, and its programs run from there with
# no display; the manual pages against the programs' --help; the completion files.
if(NOT VEZO_SANITIZE)
  add_test(NAME installed_tree
    COMMAND ${CMAKE_SOURCE_DIR}/tests/installed_tree.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
            ${VEZO_MODULE_DIR_FROM_BIN})
endif()
add_test(NAME man_pages
  COMMAND ${CMAKE_SOURCE_DIR}/tests/man_pages.sh ${VEZO_DATA}/man
          $<TARGET_FILE:vezo> $<TARGET_FILE:vezo-cli> $<TARGET_FILE:vezo-sim>)
add_test(NAME completion
  COMMAND ${CMAKE_SOURCE_DIR}/tests/completion.sh ${VEZO_DATA}/completion $<TARGET_FILE_DIR:vezo-cli>)
# The data files checked by a test: the cable's udev rule, the settings file type.
if(TARGET tst_pliki_instalacji)
  target_compile_definitions(tst_pliki_instalacji PRIVATE VEZO_DATA_DIR="${VEZO_DATA}")
endif()

# The Debian packages: cpack -G DEB in a build configured with the prefix /usr. Two of
# them: vezo, the programs, and vezo-www, the update page's web view module, which alone
# needs the web engine (some 150 MB with what it pulls in). Without it the update page
# names the address to open in a browser.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vezo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZYR")
set(CPACK_PACKAGE_CONTACT "VEZO maintainers <vezo@example.com>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL vezo www)
set(CPACK_DEBIAN_VEZO_PACKAGE_NAME vezo)
set(CPACK_DEBIAN_WWW_PACKAGE_NAME vezo-www)
set(CPACK_COMPONENT_VEZO_DESCRIPTION
"configuration tool for the VEZO intercom central unit
VEZO reads the 256-byte settings image of a VEZO apartment-block intercom
central unit over the VEZO USB cable (FTDI chip), lets the installer edit
the apartments' access codes, ringing, times, passwords and options,
writes them back and keeps them in .qor settings files. It prints name
cards for the residents and a list of the access codes.

The package holds the desktop program vezo, vezo-cli for the same work
without a window (with JSON output for scripts), and vezo-sim, a
simulated central unit for trying the program without hardware. A udev
rule gives the user at the seat access to the VEZO USB cable without
joining the dialout group.

The update check shows the maker's page inside the program when vezo-www
is installed; without it, it names the address to open in a browser.")
set(CPACK_COMPONENT_WWW_DESCRIPTION
"update page of the VEZO configuration tool
The web view module that shows the maker's update page inside the
program vezo (Info > Check version). It is kept apart because it needs
the web engine, which is large; without it vezo names the page's address
for the browser instead.

The view is hardened: nothing is kept on disk, it reaches neither this
computer nor the local network, and an address another than the update
page opens in the browser only after a click.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The name cards' fonts and Qt's Polish texts, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-carlito, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_VEZO_PACKAGE_RECOMMENDS "vezo-www")
set(CPACK_DEBIAN_WWW_PACKAGE_DEPENDS "vezo (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_VEZO_PACKAGE_CONTROL_EXTRA ${VEZO_DATA}/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
