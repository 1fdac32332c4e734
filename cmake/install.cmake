# Installation, laid out as Debian lays out its games:
#
#   <prefix>/games/fenwold                       the program
#   <prefix>/share/games/fenwold/                its read-only data: data/ of the tree, the default data and the
#                                                preset game the build made, and "fonts" linking the system's
#   <prefix>/share/applications/fenwold.desktop  the desktop entry
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/   the icon (packaging/icons, drawn by scripts/make_icon.py)
#   <prefix>/share/metainfo/                     the AppStream metainfo
#   <prefix>/share/man/man6/fenwold.6.gz         the manual page
#   <prefix>/share/doc/fenwold/                  copyright, changelog, the data's sources
#
# The program finds its data from its own place (FENWOLD_DATA_FROM_PROGRAM, the data folder relative to the
# program's), so any prefix and DESTDIR work; "path_app_data=" names another. cpack -G DEB makes the Debian
# package of the same files below /usr.
set(FENWOLD_INSTALL_BINDIR "games" CACHE STRING "Folder of the installed program, below the prefix")
set(FENWOLD_INSTALL_DATADIR "share/games/fenwold" CACHE STRING "Folder of the installed program's data, below the prefix")
file(RELATIVE_PATH FENWOLD_DATA_FROM_PROGRAM "/${FENWOLD_INSTALL_BINDIR}" "/${FENWOLD_INSTALL_DATADIR}")
target_compile_definitions(fenwold PRIVATE FENWOLD_DATA_FROM_PROGRAM="${FENWOLD_DATA_FROM_PROGRAM}")

set(_packaging "${CMAKE_SOURCE_DIR}/packaging")
install(TARGETS fenwold RUNTIME DESTINATION "${FENWOLD_INSTALL_BINDIR}")
install(DIRECTORY data/ DESTINATION "${FENWOLD_INSTALL_DATADIR}" PATTERN SOURCES EXCLUDE)
install(DIRECTORY "${CMAKE_BINARY_DIR}/default_data" "${CMAKE_BINARY_DIR}/quickstart_games"
        DESTINATION "${FENWOLD_INSTALL_DATADIR}")
# The fonts are the system's (fonts-dejavu-core), linked by their absolute place, so that an installation into
# a staging DESTDIR finds them too. The links are installed files like any other: install_manifest.txt lists
# them, so that removing the files it lists removes them too.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${FENWOLD_INSTALL_DATADIR}/fonts\")
  file(MAKE_DIRECTORY \"\${fonts}\")
  foreach(name DejaVuSans.ttf DejaVuSans-Bold.ttf)
    file(REMOVE \"\${fonts}/\${name}\")
    message(STATUS \"Installing: \${fonts}/\${name}\")
    file(CREATE_LINK \"${_dejavu_folder}/\${name}\" \"\${fonts}/\${name}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${fonts}/\${name}\")
  endforeach()
")

install(FILES "${_packaging}/fenwold.desktop" DESTINATION share/applications)
install(FILES "${_packaging}/org.fenwold.Baseball.metainfo.xml" DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES "${_packaging}/icons/fenwold-${size}.png" DESTINATION "share/icons/hicolor/${size}x${size}/apps"
          RENAME fenwold.png)
endforeach()
# The manual page and the changelog, compressed as Debian wants them (gzip -9n: no name, no time).
find_program(FENWOLD_GZIP gzip REQUIRED)
foreach(pair "fenwold.6:fenwold.6.gz" "changelog:changelog.gz")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/${packed}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging"
                     COMMAND sh -c "${FENWOLD_GZIP} -9n -c '${_packaging}/${source}' > '${CMAKE_BINARY_DIR}/packaging/${packed}'"
                     DEPENDS "${_packaging}/${source}"
                     VERBATIM)
  list(APPEND _packed "${CMAKE_BINARY_DIR}/packaging/${packed}")
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${_packed})
# The program's target makes all that its installation takes, so "cmake --install" follows a build of it alone.
add_dependencies(fenwold packaging_files)
install(FILES "${CMAKE_BINARY_DIR}/packaging/fenwold.6.gz" DESTINATION share/man/man6)
install(FILES "${_packaging}/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz" "${CMAKE_SOURCE_DIR}/data/SOURCES"
        DESTINATION share/doc/fenwold)

# The Debian package: the runtime libraries as dpkg-shlibdeps finds them in the program, the fonts, and the
# speech program as a suggestion.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenwold)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Fenwold Baseball developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "baseball management simulation")
# CPack writes the summary above as the synopsis, then these lines as the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fenwold Baseball builds or loads a world of leagues, teams and players, lets
you run one or more clubs as general manager and simulates the world day by
day, every game pitch by pitch. Without a display it serves its screen to a
web browser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fenwold Baseball developers <developers@fenwold.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, fonts-linuxlibertine")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "espeak-ng")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
