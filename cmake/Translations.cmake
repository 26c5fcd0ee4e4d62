# The program's texts in other languages. Each front end carries its own texts
# and the engine's, compiled from translations/quorvane_<component>_<lang>.ts and
# embedded in the executable, so a program always finds the texts that match it.
# scripts/update-translations.sh refreshes the .ts files from the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(QUORVANE_LANGUAGES de fr es ru)

# quorvane_add_translations(<target> <component>...)
function(quorvane_add_translations target)
  set(ts_files)
  foreach(component IN LISTS ARGN)
    foreach(language IN LISTS QUORVANE_LANGUAGES)
      list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/quorvane_${component}_${language}.ts)
    endforeach()
  endforeach()
  set(qm_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations)
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_folder})
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files
    OPTIONS -silent -nounfinished)
  qt_add_resources(${target} ${target}_translations
    PREFIX /translations BASE ${qm_folder} FILES ${qm_files})
endfunction()
