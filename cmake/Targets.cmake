# One library per source folder: the folder's *.cpp files, its include root is src/.
set(KUROKUMO_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor)

function(kurokumo_warnings target)
  target_compile_options(${target} PRIVATE ${KUROKUMO_WARNINGS})
endfunction()

# kurokumo_library(NAME DEPS dep...): builds the calling folder's sources as library NAME.
function(kurokumo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A folder's main.cpp is its executable, not part of its library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kurokumo_warnings(${name})
endfunction()

# kurokumo_test(NAME DEPS dep...): one GoogleTest binary from the calling folder's *.cpp files.
function(kurokumo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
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
