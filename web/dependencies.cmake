# The libraries of the browser build, under the names the desktop build finds them by, so that every library of the
# game links the same way on both. SDL2, Bullet and SQLite come from the prefix that tools/web/build-deps.sh fills
# from Debian's source packages; OpenGL ES 3 (WebGL 2) and OpenAL (Web Audio) come with Emscripten; the header-only
# libraries are links in the prefix's include folder. There are no threads: the page runs the game on its main loop.
set(SNIPER_WEB_DEPS "$ENV{SNIPER_WEB_DEPS}" CACHE PATH "Prefix of the browser build's libraries")
if(NOT SNIPER_WEB_DEPS)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(SNIPER_WEB_DEPS "$ENV{XDG_CACHE_HOME}/sniper/web-deps")
  else()
    set(SNIPER_WEB_DEPS "$ENV{HOME}/.cache/sniper/web-deps")
  endif()
endif()
foreach(lib libSDL2.a libBulletDynamics.a libsqlite3.a)
  if(NOT EXISTS "${SNIPER_WEB_DEPS}/lib/${lib}")
    message(FATAL_ERROR "The browser build's libraries are not in ${SNIPER_WEB_DEPS}: run tools/web/build-deps.sh")
  endif()
endforeach()

function(sniper_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  endif()
  if(ARG_LIBS)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
  if(ARG_OPTIONS)
    target_link_options(${name} INTERFACE ${ARG_OPTIONS})
  endif()
endfunction()

set(deps ${SNIPER_WEB_DEPS})
sniper_web_library(PkgConfig::SDL2 INCLUDES ${deps}/include/SDL2 LIBS ${deps}/lib/libSDL2.a)
sniper_web_library(PkgConfig::EPOXY)  # GL entry points come straight from <GLES3/gl3.h>
sniper_web_library(PkgConfig::EGL)
sniper_web_library(PkgConfig::BULLET INCLUDES ${deps}/include/bullet
                   LIBS ${deps}/lib/libBulletDynamics.a ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a)
sniper_web_library(PkgConfig::OPENAL OPTIONS -lopenal)
sniper_web_library(PkgConfig::SQLITE3 INCLUDES ${deps}/include LIBS ${deps}/lib/libsqlite3.a)
sniper_web_library(nlohmann_json::nlohmann_json INCLUDES ${deps}/include)
sniper_web_library(glm::glm INCLUDES ${deps}/include)
sniper_web_library(Threads::Threads)
set(STB_INCLUDE_DIR ${deps}/include/stb)
set(SNIPER_WEB_FMT_INCLUDE ${deps}/include)

# The game's own libraries are linked whole (their components register themselves from static initialisers);
# CMake knows no whole-archive link for Emscripten, whose linker takes the same flags as the desktop's.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "-Wl,--whole-archive" "<LINK_ITEM>" "-Wl,--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The game reports bad content by throwing; without this a throw in the browser stops the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
