# The browser build's libraries, under the desktop's target names so the folders' lists stay as
# they are. Bullet is compiled for the web by scripts/web-bullet; glm, nlohmann-json and stb are
# Debian's header-only packages; the browser itself stands in for SDL2 and libepoxy.
set(KUROKUMO_WEB_BULLET "${CMAKE_BINARY_DIR}/bullet/prefix" CACHE PATH "Bullet built for the web (scripts/web-bullet)")
if(NOT EXISTS ${KUROKUMO_WEB_BULLET}/lib/libBulletDynamics.a)
  message(FATAL_ERROR "No Bullet for the web in ${KUROKUMO_WEB_BULLET}: run scripts/web-bullet first")
endif()
if(KUROKUMO_TESTS OR KUROKUMO_BENCH)
  message(FATAL_ERROR "The web build has no tests or benchmarks of its own: the desktop build runs them")
endif()

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${KUROKUMO_WEB_BULLET}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE
  ${KUROKUMO_WEB_BULLET}/lib/libBulletDynamics.a ${KUROKUMO_WEB_BULLET}/lib/libBulletCollision.a
  ${KUROKUMO_WEB_BULLET}/lib/libLinearMath.a)

# The host's /usr/include would shadow Emscripten's C library: only the packages' own folders
# are linked into an include root of the build.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/bootstrap")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})

# No SDL in the browser: the sources that include it are left out of this build (Targets.cmake).
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
# WebGL 2 is OpenGL ES 3.0; a small header (web/include/epoxy/gl.h) takes libepoxy's place.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# That header, and what Emscripten's C++ library still lacks (<coroutine>), come first on every
# include path.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web/include)

# Content is packed into the download at this path.
set(KUROKUMO_CONTENT_DIR /content)

# C++ exceptions as WebAssembly exceptions (nlohmann-json reports bad content by throwing).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

include(${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake)
