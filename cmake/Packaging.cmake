# The packaged documents and the Debian package; cmake/Install.cmake installs them.

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)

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
# the archive at installation. Right-to-left books get their hidden text through
# pdftotext and djvused; a font with Arabic and Hebrew letters lets them render.
# quorvane-pages makes picture books' DjVu files with DjVuLibre's encoders and
# reads WebP pages through Qt's image format plugins.
# Qt's own translations give its dialogs' buttons the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "calibre, pdf2djvu, poppler-utils, djvulibre-bin, qt6-qpa-plugins, fonts-liberation, xdg-utils, zip")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-image-formats-plugins, qt6-translations-l10n")
# Our own maintainer scripts: they make and remove the runtime archive, and they
# keep CPack from adding ldconfig calls for the private library in /usr/lib/quorvane.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${_packaging}/debian/postinst ${_packaging}/debian/postrm ${_packaging}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
