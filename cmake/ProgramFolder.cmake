# The program's folder in the build tree. Everything the program finds beside
# itself is made there by build steps, so the build tree runs as it is, a changed
# source is copied again and a deleted file made again; cmake/Install.cmake
# installs what is recorded here in the same layout.

# quorvane_record_beside_program(<file>...)
# Records files the build makes in the program folder (or below it) for the
# install, which puts each at the same place relative to the installed folder.
function(quorvane_record_beside_program)
  set_property(GLOBAL APPEND PROPERTY QUORVANE_PROGRAM_FOLDER_FILES ${ARGN})
endfunction()

# quorvane_copy_beside_program(<target> <source>...)
# Copies the source files into the program folder as the new target <target>,
# part of every build.
function(quorvane_copy_beside_program target)
  set(copies)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(GET source FILENAME name)
    set(copy ${QUORVANE_PROGRAM_DIR}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      DEPENDS ${source}
      COMMENT "Copying ${name} beside the program"
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})
  quorvane_record_beside_program(${copies})
endfunction()

# quorvane_link_beside_program(<target> <link> <installed file>)
# Makes the symbolic link <link> (a path inside the program folder) to a file
# installed on this machine, as the new target <target>, part of every build.
# The install makes its own link (cmake/Install.cmake), since the installed one
# may be relative.
function(quorvane_link_beside_program target link installed_file)
  set(output ${QUORVANE_PROGRAM_DIR}/${link})
  cmake_path(GET output PARENT_PATH folder)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${installed_file} ${output}
    COMMENT "Linking ${link} beside the program to ${installed_file}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
