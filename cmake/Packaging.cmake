# Desktop integration and the Debian package.

set(QUORVANE_APP_ID org.marvetta.Quorvane)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/quorvane)

# Every version is announced in both the AppStream releases and the changelog, so a
# version bump without them stops at configuration instead of shipping stale notes.
file(READ ${_packaging}/${QUORVANE_APP_ID}.metainfo.xml _metainfo)
if(NOT _metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/${QUORVANE_APP_ID}.metainfo.xml has no <release> entry for ${PROJECT_VERSION}")
endif()
file(STRINGS ${_packaging}/debian/changelog _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^quorvane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not start with version ${PROJECT_VERSION}")
endif()

install(FILES ${_packaging}/${QUORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${QUORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/debian/copyright DESTINATION ${_doc})

# Compressed the way Debian wants them: best compression, no name or time stamp,
# so the same sources give the same bytes.
find_program(QUORVANE_GZIP_PROGRAM gzip REQUIRED)
set(_compressed)
foreach(_pair
    "${_packaging}/debian/changelog|changelog.gz"
    "${PROJECT_SOURCE_DIR}/docs/man/quorvane.1|quorvane.1.gz"
    "${PROJECT_SOURCE_DIR}/docs/man/quorvane-convert.1|quorvane-convert.1.gz")
  string(REPLACE "|" ";" _pair "${_pair}")
  list(GET _pair 0 _source)
  list(GET _pair 1 _output)
  set(_output ${CMAKE_BINARY_DIR}/packaging/${_output})
  add_custom_command(OUTPUT ${_output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "'${QUORVANE_GZIP_PROGRAM}' -9nc '${_source}' > '${_output}'"
    DEPENDS ${_source}
    VERBATIM)
  list(APPEND _compressed ${_output})
endforeach()
add_custom_target(quorvane_packaging_docs ALL DEPENDS ${_compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${_doc})
install(FILES ${CMAKE_BINARY_DIR}/packaging/quorvane.1.gz ${CMAKE_BINARY_DIR}/packaging/quorvane-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The second converter's link beside the program: relative within one top-level
# folder (Debian's rule, and it survives the tree being mounted elsewhere),
# absolute when the install prefix lies in another one.
if(QUORVANE_PDF2DJVU)
  install(CODE "
    set(link_folder \"\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_PROGRAM_DIR}/pdf2djvu\")
    string(REGEX MATCH \"^/[^/]*\" link_top \"\${link_folder}\")
    string(REGEX MATCH \"^/[^/]*\" target_top \"${QUORVANE_PDF2DJVU}\")
    if(link_top STREQUAL target_top)
      file(RELATIVE_PATH target \"\${link_folder}\" \"${QUORVANE_PDF2DJVU}\")
    else()
      set(target \"${QUORVANE_PDF2DJVU}\")
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${link_folder}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${link_folder}/pdf2djvu\" SYMBOLIC)
  ")
endif()

# The package ships no runtime archive: its postinst makes one from the installed
# toolkit in /var/lib/quorvane, and a dpkg trigger on the toolkit's folders makes it
# again after every toolkit update. Only the package installs this component.
set(QUORVANE_STATE_DIR /var/lib/quorvane)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/runtime/build-archive.sh ${PROJECT_SOURCE_DIR}/runtime/update-archive.sh
        DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}/runtime
        COMPONENT DebianPackage EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/runtime/launcher.sh.in
        DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}/runtime
        COMPONENT DebianPackage EXCLUDE_FROM_ALL)
install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_PROGRAM_DIR}\")
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK \"${QUORVANE_STATE_DIR}/calibre-runtime.zip\" \"\${folder}/calibre-runtime.zip\" SYMBOLIC)
  " COMPONENT DebianPackage EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Marvetta)
set(CPACK_PACKAGE_CONTACT "Marvetta <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batch converter from EPUB e-books to DjVu documents")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane turns EPUB e-books into DjVu documents. Fill its list from a file\ndialog, a folder scan or by drag and drop, choose where the results go and\nstart converting.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything a plain install has except the runtime archive made at build time,
# plus the package's own parts.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};DebianPackage;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The program's own libraries and executables; dpkg-shlibdeps finds what they link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The runtime archive starts the toolkit's Python code with the system's interpreter
# and libraries, and the second converter is a link to the installed one; zip makes
# the archive at installation. quorvane-pages makes picture books' DjVu files with
# DjVuLibre's encoders (djvulibre-bin) and reads WebP pages through Qt's image
# format plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "calibre, pdf2djvu, djvulibre-bin, qt6-qpa-plugins, fonts-liberation, xdg-utils, zip")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
# Our own maintainer scripts: they make and remove the runtime archive, and they
# keep CPack from adding ldconfig calls for the private library in /usr/lib/quorvane.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${_packaging}/debian/postinst ${_packaging}/debian/postrm ${_packaging}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
