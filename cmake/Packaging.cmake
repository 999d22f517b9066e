# The files a Linux desktop and Debian expect beside the programs (manual pages, metainfo, the
# scalable icon, copyright and changelog), and cpack -G DEB: a Debian package of it all, with its
# library dependencies found by dpkg-shlibdeps. tools/check-package builds it with Debian's
# hardening flags and has lintian judge it.
set(ZVENAR_PACKAGE_MAINTAINER "Zvenar developers <${ZVENAR_MAILTO_TARGET}>"
    CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")
set(ZVENAR_HOMEPAGE "https://zvenar.example.org"
    CACHE STRING "The program's web page; the software-centre screenshot is its docs/main-page4.png")

# The release date as the changelog writes it (RFC 2822, with the day of the week).
if(NOT ZVENAR_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ZVENAR_RELEASE_DATE is not YYYY-MM-DD: ${ZVENAR_RELEASE_DATE}")
endif()
math(EXPR release_year "${CMAKE_MATCH_1}")
math(EXPR release_month "${CMAKE_MATCH_2}")
math(EXPR release_day "${CMAKE_MATCH_3}")
set(release_day_text ${CMAKE_MATCH_3})
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)  # day of the week by Sakamoto's method
math(EXPR month_index "${release_month} - 1")
list(GET month_offsets ${month_index} month_offset)
set(year ${release_year})
if(release_month LESS 3)
  math(EXPR year "${year} - 1")
endif()
math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${month_offset} + ${release_day}) % 7")
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekday_names ${weekday} weekday_name)
list(GET month_names ${month_index} month_name)
set(ZVENAR_RELEASE_DATE_RFC2822 "${weekday_name}, ${release_day_text} ${month_name} ${release_year} 12:00:00 +0000")

# The package is built for the Debian release it is built on: its dependencies are that release's
# libraries, as dpkg-shlibdeps finds them. Its version says which (0.1~deb12, 0.1~deb13), so the
# packages of two releases can sit in one folder, and the newer release's sorts higher: a system
# moved from 12 to 13 takes the 13 package as an upgrade. Elsewhere it is the version alone.
cmake_host_system_information(RESULT distribution QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET distribution 0 distribution_id)
list(GET distribution 1 distribution_version)
if(distribution_id STREQUAL "debian" AND distribution_version MATCHES "^[0-9]+$")
  set(debian_release_default ${distribution_version})
else()
  set(debian_release_default "")
endif()
set(ZVENAR_DEBIAN_RELEASE "${debian_release_default}"
    CACHE STRING "The Debian release the package is for, its major version (empty: none named)")
if(ZVENAR_DEBIAN_RELEASE)
  set(ZVENAR_PACKAGE_VERSION "${PROJECT_VERSION}~deb${ZVENAR_DEBIAN_RELEASE}")
else()
  set(ZVENAR_PACKAGE_VERSION "${PROJECT_VERSION}")
endif()

set(debian_dir ${PROJECT_SOURCE_DIR}/resources/debian)
set(docs_dir ${CMAKE_INSTALL_DATADIR}/doc/zvenar)
set(generated_dir ${PROJECT_BINARY_DIR}/package)
configure_file(${debian_dir}/copyright.in ${generated_dir}/copyright @ONLY)
configure_file(${debian_dir}/changelog.in ${generated_dir}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/zvenar.metainfo.xml.in
               ${generated_dir}/org.example.zvenar.metainfo.xml @ONLY)

# Debian ships manual pages and changelogs compressed with gzip -9n (no name or time stamp, so the
# package is reproducible).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
foreach(source IN ITEMS ${PROJECT_SOURCE_DIR}/ui/zvenar.1 ${PROJECT_SOURCE_DIR}/cli/zvenar-cli.1
                        ${generated_dir}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${generated_dir}/${name}.gz
                     COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${generated_dir}/${name}.gz
                     DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${generated_dir}/${name}.gz)
endforeach()
add_custom_target(zvenar_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${generated_dir}/zvenar.1.gz ${generated_dir}/zvenar-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated_dir}/changelog.gz ${generated_dir}/copyright DESTINATION ${docs_dir})
install(FILES ${generated_dir}/org.example.zvenar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/zvenar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# A stripped program keeps the compiler's .comment and .note sections unless asked; Debian's own
# packages drop them (dh_strip), and lintian points them out.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program zvenar zvenar-cli)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_PACKAGE_NAME "zvenar")
set(CPACK_PACKAGE_VENDOR "Zvenar developers")
set(CPACK_PACKAGE_CONTACT "${ZVENAR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZVENAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for passive LC low-pass ladder filters")
# Extended description lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Zvenar computes the series inductances and shunt capacitances of passive LC\n"
    "low-pass ladder filters of order 1 to 4 from the cutoff frequency and the\n"
    "load resistance, in a window with Russian captions or with zvenar-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${ZVENAR_PACKAGE_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZVENAR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The display back-ends Qt needs at run time, and the font the windows are laid out with (without
# it the labels are fitted to a substitute at a smaller size).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Files 0644 and folders 0755 whatever the umask of the build, as Debian policy asks.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)
