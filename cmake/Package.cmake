# The Debian package of the station (scripts/package builds it): the three programs, the
# language modules, the alarm picture and the demo data, the menu entry with its icons, the
# AppStream metainfo and a man page for each program.
include(GNUInstallDirs)

set(PACKAGE_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGE_STAGE ${CMAKE_BINARY_DIR}/packaging)
set(PACKAGE_DATA ${CMAKE_INSTALL_DATADIR}/campionatrice)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

# The icon at the sizes the menus ask for, drawn from the one SVG.
set(staged)
set(icon_sizes 16 24 32 48 64 128 256)
foreach(size ${icon_sizes})
  set(png ${PACKAGE_STAGE}/icons/${size}/campionatrice.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_STAGE}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PACKAGE_SOURCE}/campionatrice.svg
    DEPENDS ${PACKAGE_SOURCE}/campionatrice.svg VERBATIM)
  list(APPEND staged ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PACKAGE_SOURCE}/campionatrice.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man pages, compressed as Debian keeps them (no name or time stamp in the gzip header, so
# the package is the same from the same sources).
foreach(page campionatrice campionatrice-sim campionatrice-update)
  configure_file(${PACKAGE_SOURCE}/man/${page}.1 ${PACKAGE_STAGE}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${PACKAGE_STAGE}/man/${page}.1.gz
    COMMAND ${GZIP} -9nkf ${PACKAGE_STAGE}/man/${page}.1
    DEPENDS ${PACKAGE_STAGE}/man/${page}.1 VERBATIM)
  list(APPEND staged ${PACKAGE_STAGE}/man/${page}.1.gz)
  install(FILES ${PACKAGE_STAGE}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()


configure_file(${PACKAGE_SOURCE}/io.github.corvane.campionatrice.metainfo.xml
               ${PACKAGE_STAGE}/io.github.corvane.campionatrice.metainfo.xml @ONLY)

install(TARGETS campionatrice campionatrice-sim campionatrice-update RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${LANGUAGE_DIR}/ DESTINATION ${PACKAGE_DATA} FILES_MATCHING PATTERN "tavik.*")
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/alarm.jpg DESTINATION ${PACKAGE_DATA})
install(FILES ${CMAKE_SOURCE_DIR}/scripts/demo-data.sql ${CMAKE_SOURCE_DIR}/scripts/demo-scans.txt
        DESTINATION ${PACKAGE_DATA}/demo)
install(FILES ${PACKAGE_SOURCE}/campionatrice.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGE_STAGE}/io.github.corvane.campionatrice.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGE_SOURCE}/copyright ${PACKAGE_STAGE}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME campionatrice)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvane elettronica snc")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operator station of the fruit sampling machine")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The desktop program that stands beside a fruit sampling machine: it sends
the controller board its configuration and grading program, follows the board
while a producer's sample runs through it, shows the running totals, closes
each lot into an archive, prints lot reports, exports lots to the host
computer, supervises the reject unit and gives the service technician
calibration and test tools. A simulated machine (campionatrice-sim) is
included for training.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The packager, as Debian's own tools take it (DEBFULLNAME, DEBEMAIL); without them the
# local user at this host, which lintian tells as no address to publish under.
set(PACKAGER_NAME "$ENV{DEBFULLNAME}")
set(PACKAGER_EMAIL "$ENV{DEBEMAIL}")
if(PACKAGER_NAME STREQUAL "")
  set(PACKAGER_NAME "${CPACK_PACKAGE_VENDOR}")
endif()
if(PACKAGER_EMAIL STREQUAL "")
  cmake_host_system_information(RESULT host QUERY FQDN)
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(PACKAGER_EMAIL "${user}@${host}")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PACKAGER_NAME} <${PACKAGER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker cannot see: Qt's SQLite driver (the archive), its platform plugins (the
# window), a font for the reports; the PostgreSQL driver for a shared archive and Qt's own
# translations of its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, qt6-translations-l10n, fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# The package's change log, which Debian keeps beside its copyright notice.
configure_file(${PACKAGE_SOURCE}/changelog ${PACKAGE_STAGE}/changelog @ONLY)
add_custom_command(OUTPUT ${PACKAGE_STAGE}/changelog.gz
  COMMAND ${GZIP} -9nkf ${PACKAGE_STAGE}/changelog
  DEPENDS ${PACKAGE_STAGE}/changelog VERBATIM)
list(APPEND staged ${PACKAGE_STAGE}/changelog.gz)

add_custom_target(package_files ALL DEPENDS ${staged})
