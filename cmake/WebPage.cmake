# kurokumo_web_page(NAME SOURCES... DEPS dep...): the game for the browser, written with the page
# from web/ into build/web/page: NAME.html, NAME.js, NAME.wasm and NAME.data (the packed content).
set(KUROKUMO_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

function(kurokumo_web_page name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(page ${CMAKE_BINARY_DIR}/page)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  kurokumo_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js)
  set(mount ${PROJECT_SOURCE_DIR}/src/engine/prefs/web/IndexedDbMount.js)
  target_link_options(${name} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -lidbfs.js "SHELL:--pre-js ${mount}"
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,ccall
    # The content and the font are read from the packed file system where the desktop reads them.
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@${KUROKUMO_CONTENT_DIR}"
    "SHELL:--preload-file ${KUROKUMO_WEB_FONT}@${KUROKUMO_WEB_FONT}"
    "SHELL:--exclude-file *.md")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${mount})
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${content})

  # The page's own files are copied beside it whenever they change, without linking again.
  file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
  set(copies)
  foreach(file IN LISTS page_files)
    get_filename_component(file_name ${file} NAME)
    add_custom_command(OUTPUT ${page}/${file_name} DEPENDS ${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${page}/${file_name})
    list(APPEND copies ${page}/${file_name})
  endforeach()
  add_custom_target(${name}_page DEPENDS ${copies})
  add_dependencies(${name} ${name}_page)
endfunction()
