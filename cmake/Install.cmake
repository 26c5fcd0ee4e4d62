# Every install rule of the project. The program's folder is installed to
# PREFIX/lib/quorvane in the same layout as the build tree's bin/, with links
# to the programs on the PATH in PREFIX/bin; desktop integration, manual pages
# and documents go where Debian wants them.

set(QUORVANE_STATE_DIR /var/lib/quorvane)

# quorvane_install_link(<link> <destination> [<install(CODE) options>...])
# Installs a symbolic link. <link> is relative to the prefix; <destination> is
# absolute, or relative to the prefix for our own files. The link is relative
# within one top-level folder (Debian's rule, and it survives the tree being
# mounted elsewhere), absolute when it leads into another one.
function(quorvane_install_link link destination)
  install(CODE "
    set(link \"\${CMAKE_INSTALL_PREFIX}/${link}\")
    set(destination \"${destination}\")
    if(NOT IS_ABSOLUTE \"\${destination}\")
      set(destination \"\${CMAKE_INSTALL_PREFIX}/\${destination}\")
    endif()
    cmake_path(GET link PARENT_PATH folder)
    string(REGEX MATCH \"^/[^/]*\" link_top \"\${folder}\")
    string(REGEX MATCH \"^/[^/]*\" destination_top \"\${destination}\")
    if(link_top STREQUAL destination_top)
      file(RELATIVE_PATH destination \"\${folder}\" \"\${destination}\")
    endif()
    message(STATUS \"Installing: \$ENV{DESTDIR}\${link} -> \${destination}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
    file(CREATE_LINK \"\${destination}\" \"\$ENV{DESTDIR}\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${link}\")
  " ${ARGN})
endfunction()

# quorvane_install_program(<target>)
# Installs an executable into the program's folder and puts a link to it on the
# PATH; through the link the program still finds its folder (that of the real
# executable) beside it.
function(quorvane_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR})
  quorvane_install_link(${CMAKE_INSTALL_BINDIR}/${target}
    ${QUORVANE_INSTALL_PROGRAM_DIR}/$<TARGET_FILE_NAME:${target}>)
endfunction()

# The program's folder.
quorvane_install_program(quorvane)
quorvane_install_program(quorvane-convert)
install(TARGETS quorvaneunzip LIBRARY DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR})
get_property(_beside_program GLOBAL PROPERTY QUORVANE_PROGRAM_FOLDER_FILES)
foreach(_file IN LISTS _beside_program)
  cmake_path(RELATIVE_PATH _file BASE_DIRECTORY ${QUORVANE_PROGRAM_DIR} OUTPUT_VARIABLE _place)
  cmake_path(GET _place PARENT_PATH _subfolder)
  install(FILES ${_file} DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}/${_subfolder})
endforeach()
if(QUORVANE_PDF2DJVU)
  quorvane_install_link(${QUORVANE_INSTALL_PROGRAM_DIR}/pdf2djvu/pdf2djvu ${QUORVANE_PDF2DJVU})
endif()
# A plain install takes the runtime archive made by the build; the Debian package
# leaves this component out and makes the archive on the user's machine instead.
if(QUORVANE_BUILD_RUNTIME_ARCHIVE)
  install(FILES ${QUORVANE_RUNTIME_ARCHIVE} DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}
          COMPONENT BuiltRuntimeArchive)
endif()

# Desktop integration, manual pages (compressed by cmake/Packaging.cmake), documents
# and the command's completion.
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
set(_compressed ${CMAKE_BINARY_DIR}/packaging)
foreach(_size 16 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/src/app/artwork/icons/quorvane-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME ${QUORVANE_APP_ID}.png)
endforeach()
install(FILES ${_packaging}/${QUORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${QUORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_compressed}/quorvane.1.gz ${_compressed}/quorvane-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_packaging}/debian/copyright ${_compressed}/changelog.gz DESTINATION ${_doc})
install(FILES ${_packaging}/completion/quorvane-convert
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The Debian package ships no runtime archive: its postinst makes one from the
# installed toolkit in the state folder, and a dpkg trigger on the toolkit's
# folders makes it again after every toolkit update. Only the package installs
# this component.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/runtime/build-archive.sh ${PROJECT_SOURCE_DIR}/runtime/update-archive.sh
        DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}/runtime
        COMPONENT DebianPackage EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/runtime/launcher.sh.in
        DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR}/runtime
        COMPONENT DebianPackage EXCLUDE_FROM_ALL)
quorvane_install_link(${QUORVANE_INSTALL_PROGRAM_DIR}/calibre-runtime.zip ${QUORVANE_STATE_DIR}/calibre-runtime.zip
  COMPONENT DebianPackage EXCLUDE_FROM_ALL)
