# One library per source folder: the folder's *.cpp files, its include root is src/.
set(KUROKUMO_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor
  # GCC 12 at -O3 reports impossible sizes in inlined std::string and std::vector copies
  # (GCC bugs 105329 and 106199, fixed in GCC 13); only the optimised build inlines that far.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-restrict;-Wno-stringop-overflow>)

function(kurokumo_warnings target)
  target_compile_options(${target} PRIVATE ${KUROKUMO_WARNINGS})
endfunction()

# kurokumo_library(NAME [ROOT dir] DEPS dep...): builds the calling folder's sources as library
# NAME. Its headers are included by their path below ROOT (default src/), as "engine/core/Scene.h".
# Each library publishes an include root of its own that holds only its folder, so a library sees
# the headers of itself and of what it links, and an include across the layering fails to compile.
function(kurokumo_library name)
  cmake_parse_arguments(ARG "" "ROOT" "DEPS" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR}/src)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # The browser build adds the folder's web/ sources, each web/WebNAME.cpp in place of a NAME.cpp,
  # and leaves out the sources written on SDL. A file can gain or lose SDL in any edit, so each
  # one is read again when it changes.
  if(EMSCRIPTEN)
    file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
    foreach(web_source IN LISTS web_sources)
      get_filename_component(web_name ${web_source} NAME)
      string(REGEX REPLACE "^Web" "" replaced ${web_name})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${replaced})
    endforeach()
    list(APPEND sources ${web_sources})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS ${source} includes_sdl REGEX "^#include <SDL" LIMIT_COUNT 1)
      if(includes_sdl)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endif()
  # A folder's main.cpp is its executable, not part of its library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  file(RELATIVE_PATH folder ${ARG_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kurokumo_warnings(${name})
endfunction()

# kurokumo_test(NAME DEPS dep... [LABELS label...]): one GoogleTest binary from the calling
# folder's *.cpp files; its cases carry the labels (`ctest -LE soak` leaves the long ones out).
function(kurokumo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose first test is still being written
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    KUROKUMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KUROKUMO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  kurokumo_warnings(${name})
  include(GoogleTest)
  # Cases are named by their test name; the values of parameterised cases would bloat the listing.
  set(properties)
  if(ARG_LABELS)
    set(properties PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       ${properties})
endfunction()

# kurokumo_benchmark(NAME SOURCES... DEPS dep...)
function(kurokumo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE KUROKUMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kurokumo_warnings(${name})
endfunction()

# kurokumo_fuzzer(NAME SOURCES... DEPS dep...): a libFuzzer binary.
function(kurokumo_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  kurokumo_warnings(${name})
endfunction()

# kurokumo_display_test(TARGET SCREEN): runs a test binary under a virtual X display of SCREEN
# ("1280x720x24"). xvfb-run -a takes the first display without a lock file, so two started at the
# same moment can pick the same one: the tests that need a display take turns. Xvfb resets when
# its last client leaves, and a window opened during the reset finds no display: -noreset.
function(kurokumo_display_test target screen)
  add_test(NAME ${target} COMMAND xvfb-run -a -s "-screen 0 ${screen} -noreset" $<TARGET_FILE:${target}>)
  # The GL driver and SDL's X11 layer keep a few allocations until exit; the sanitizer build would
  # report them as ours.
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "LSAN_OPTIONS=detect_leaks=0" RESOURCE_LOCK virtual_display)
endfunction()
