# Installs the build into a scratch prefix and runs the installed game from a folder outside the
# source tree, with no content override: it must read the content installed beside it. A scene
# that exists only in the installed copy proves which content it read. Also checks --version.
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(file games/kurokumo share/applications/kurokumo.desktop share/icons/hicolor/256x256/apps/kurokumo.png
        share/doc/kurokumo/copyright share/kurokumo/content/scenes/scenes.json)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

set(content ${prefix}/share/kurokumo/content)
file(COPY_FILE ${content}/scenes/Practice.json ${content}/scenes/InstalledOnly.json)
file(READ ${content}/scenes/scenes.json scenes)
string(REPLACE "]" ", \"InstalledOnly\"]" scenes "${scenes}")
file(WRITE ${content}/scenes/scenes.json "${scenes}")

file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KUROKUMO_CONTENT
    ${prefix}/games/kurokumo --headless --scene InstalledOnly --frames 150 --input ${INPUT}
    --data-dir ${WORK}/data
  WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "^frames 150, ")
  message(FATAL_ERROR "the installed game did not run from its own content (${code}): ${out}${err}")
endif()

# A player's way in: the main menu, a sword, level 1, all by touch; the trace ends in the game.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KUROKUMO_CONTENT
    ${prefix}/games/kurokumo --headless --scene MainMenu --frames 120 --input ${MENUS_INPUT}
    --data-dir ${WORK}/menus-data --trace ${WORK}/menus.jsonl
  WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS ${WORK}/menus.jsonl trace)
list(GET trace -1 last)
if(NOT code EQUAL 0 OR NOT last MATCHES "\"game\":{\"state\":")
  message(FATAL_ERROR "the menus did not lead into level 1 (${code}): ${err}\nlast trace line: ${last}")
endif()

execute_process(COMMAND ${prefix}/games/kurokumo --version RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "^kurokumo ${VERSION} \\(commit ([0-9a-f]+(\\+changes)?|unknown)\\)\n$")
  message(FATAL_ERROR "--version printed '${out}' (${code})")
endif()
file(REMOVE_RECURSE ${WORK})
