# The converter runtime archive beside the program, made from the installed toolkit.

if(QUORVANE_BUILD_RUNTIME_ARCHIVE)
  set(QUORVANE_RUNTIME_ARCHIVE_NAME "calibre-runtime.zip")
  set(QUORVANE_RUNTIME_ARCHIVE ${QUORVANE_PROGRAM_DIR}/${QUORVANE_RUNTIME_ARCHIVE_NAME})

  # The toolkit package's file lists name what goes into the archive; dpkg
  # rewrites them whenever the package is installed or upgraded.
  set(_runtime_package_lists
    /var/lib/dpkg/info/calibre.list
    /var/lib/dpkg/info/calibre-bin.list)
  foreach(_list IN LISTS _runtime_package_lists)
    if(NOT EXISTS ${_list})
      message(FATAL_ERROR "The converter runtime archive is made from the installed toolkit, "
        "but ${_list} is missing. Run scripts/setup.sh, or configure with "
        "-DQUORVANE_BUILD_RUNTIME_ARCHIVE=OFF.")
    endif()
  endforeach()
  find_program(QUORVANE_ZIP_PROGRAM zip REQUIRED)

  set(_runtime_sources
    ${PROJECT_SOURCE_DIR}/runtime/build-archive.sh
    ${PROJECT_SOURCE_DIR}/runtime/launcher.sh.in)
  add_custom_command(
    OUTPUT ${QUORVANE_RUNTIME_ARCHIVE}
    COMMAND bash ${PROJECT_SOURCE_DIR}/runtime/build-archive.sh
            ${QUORVANE_RUNTIME_ARCHIVE}
            ${CMAKE_BINARY_DIR}/runtime-staging
            ${PROJECT_SOURCE_DIR}/runtime/launcher.sh.in
            ${_runtime_package_lists}
    DEPENDS ${_runtime_sources} ${_runtime_package_lists} /usr/bin/ebook-convert
    COMMENT "Building the converter runtime archive ${QUORVANE_RUNTIME_ARCHIVE_NAME}"
    VERBATIM)
  add_custom_target(quorvane_runtime_archive ALL DEPENDS ${QUORVANE_RUNTIME_ARCHIVE})
endif()
