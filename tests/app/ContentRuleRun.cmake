# Content that breaks a component's field rule (a hero camera with no camera object) is one error
# line and exit code 2, never a game that runs on without it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env KUROKUMO_CONTENT=${CMAKE_CURRENT_LIST_DIR}/cameraless-content
  ${GAME} --headless --frames 5 --scene Practice
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${code}: '${out}' '${err}'")
endif()
if(NOT err MATCHES "^kurokumo: [^\n]*Practice.json: object 'Hero': component 'HeroCamera' field 'cam': is required, but null\n$")
  message(FATAL_ERROR "expected one line naming the field, got '${err}'")
endif()
