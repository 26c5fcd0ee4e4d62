# Desktop integration and the Debian package.

set(QUORVANE_APP_ID org.marvetta.Quorvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Marvetta)
set(CPACK_PACKAGE_CONTACT "Marvetta <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batch converter from EPUB e-books to DjVu documents")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane turns EPUB e-books into DjVu documents. Fill its list from a file dialog, a\n folder scan or by drag and drop, choose where the results go and start converting.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The program's own libraries and executables; dpkg-shlibdeps finds what they link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The runtime archive starts the toolkit's Python code with the system's interpreter
# and libraries, and the second converter is a link to the installed one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "calibre, pdf2djvu, qt6-qpa-plugins, fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "djvulibre-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
