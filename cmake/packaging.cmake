# Installing and packaging: the program in bin/, the shipped data files and the help file in
# share/sora/ (the program finds them as ../share/sora from its own directory), the manual
# pages and the README. `cmake --install <build> --prefix <dir>` installs, `cpack -G DEB`
# in the build directory makes the Debian package.
include(GNUInstallDirs)

# What --version says, and where the program finds its shipped files: installed, beside it
# in ../share/sora; run from the build directory, in the source's data/.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/command_line.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORA_VERSION="${PROJECT_VERSION}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/data_files.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORA_BUILD_DIR="$<TARGET_FILE_DIR:sora>"
                      SORA_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

# The program opens its help file and its data directory relative to itself, so these two
# places stay fixed whatever the install directories say.
install(TARGETS sora RUNTIME DESTINATION bin)
# Everything in data/ is shipped: grenzw.txt, VDE.RES, the help file and any further file
# put there (info.txt).
file(GLOB SORA_SHIPPED_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
install(FILES ${SORA_SHIPPED_DATA} DESTINATION share/sora)

install(FILES ${PROJECT_SOURCE_DIR}/docs/sora.de.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1
        RENAME sora.1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/sora.en.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        RENAME sora.1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its dependencies are the packages of the shared libraries the program
# is linked with, as dpkg-shlibdeps finds them.
set(SORA_PACKAGE_MAINTAINER "sora developers <sora-developers@invalid>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"RF exposure calculator for amateur radio stations (Vfg. 306/97, DIN VDE 0848)
A full-screen German text-mode calculator for the radio-frequency exposure
assessment of amateur radio stations: safety distances for persons and for
wearers of cardiac pacemakers, the largest transmitter power for a distance,
and field strengths, under Vfg. 306/97 and DIN VDE 0848. It writes a report
and a data-sheet form and prints them; the per-band limits are a text file.
The results are far-field estimates.

Feldexpositionsrechner für Amateurfunkstellen: ein deutschsprachiger
Vollbild-Rechner für das Textterminal. Er berechnet Sicherheitsabstände für
Personen und für Träger von Herzschrittmachern, die höchste Sendeleistung für
einen Abstand und Feldstärken nach Vfg. 306/97 und DIN VDE 0848, schreibt
einen Bericht und ein Datenblatt und druckt sie. Die Grenzwerte je Band
stehen in einer Textdatei. Die Ergebnisse sind Fernfeld-Abschätzungen.")
include(CPack)
