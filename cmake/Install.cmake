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

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9n -c ${VEZO_DATA}/debian/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${VEZO_DATA}/debian/changelog)
set(VEZO_INSTALL_GENERATED ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages from the programs' own --help and --version. Not in a sanitizer build: the
# programs run at build time there would report the toolkit's leaks at exit.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT VEZO_SANITIZE)
  set(VEZO_MAN_NAME_vezo "read, edit and write the settings of the VEZO intercom central unit")
  set(VEZO_MAN_NAME_vezo-cli "read, write and list VEZO settings without a window")
  set(VEZO_MAN_NAME_vezo-sim "simulated VEZO central unit on a pseudo-terminal")
  foreach(prog vezo vezo-cli vezo-sim)
    set(page ${CMAKE_BINARY_DIR}/man/${prog}.1)
    # Run by name through PATH so the page shows "vezo", not the build folder.
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              "PATH=$<TARGET_FILE_DIR:${prog}>:$ENV{PATH}"
              ${HELP2MAN} --no-info --section=1 "--name=${VEZO_MAN_NAME_${prog}}"
              --include=${VEZO_DATA}/man/vezo.h2m --output=${page} ${prog}
      COMMAND gzip -9nf ${page}
      DEPENDS ${prog} ${VEZO_DATA}/man/vezo.h2m
      VERBATIM)
    list(APPEND VEZO_INSTALL_GENERATED ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endif()
add_custom_target(install_files ALL DEPENDS ${VEZO_INSTALL_GENERATED})

# The installed programs answer --version with no display, from a DESTDIR install.
if(NOT VEZO_SANITIZE)
  add_test(NAME installed_tree
    COMMAND ${CMAKE_SOURCE_DIR}/tests/installed_tree.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
endif()
# The data files checked by a test: the cable's udev rule, the settings file type.
if(TARGET tst_pliki_instalacji)
  target_compile_definitions(tst_pliki_instalacji PRIVATE VEZO_DATA_DIR="${VEZO_DATA}")
endif()

# The Debian package: cpack -G DEB in a build configured with the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vezo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZYR")
set(CPACK_PACKAGE_CONTACT "VEZO maintainers <vezo@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for the VEZO intercom central unit")
set(CPACK_PACKAGE_DESCRIPTION
"VEZO reads the 256-byte settings image of a VEZO apartment-block intercom
central unit over its USB cable (FTDI chip), lets the installer edit the
apartments' access codes, ringing, times, passwords and options, writes
them back and keeps them in .qor settings files. It prints name cards
for the residents and a list of the access codes.

The package holds the desktop program vezo, vezo-cli for the same work
without a window, and vezo-sim, a simulated central unit for trying the
program without hardware. A udev rule gives the user at the seat access
to the VEZO cable without joining the dialout group.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The name cards' fonts and Qt's Polish texts, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-carlito, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VEZO_DATA}/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
