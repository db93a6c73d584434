# The browser build's libraries, under the names the desktop build finds them by,
# so the layers' link lists hold for both. They were built once from Debian's
# source packages by scripts/web/toolchain.sh into HEARTHLINE_WEB_PREFIX.
if(NOT HEARTHLINE_WEB_PREFIX OR NOT EXISTS "${HEARTHLINE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HEARTHLINE_WEB_PREFIX must name the folder scripts/web/toolchain.sh built")
endif()
set(_web "${HEARTHLINE_WEB_PREFIX}")

function(hearthline_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEPS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${_web}/lib/${lib}")
  endforeach()
  set(includes "${_web}/include")
  foreach(inc IN LISTS ARG_INCLUDES)
    list(APPEND includes "${_web}/include/${inc}")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs};${ARG_DEPS}")
endfunction()

hearthline_web_library(ZLIB::ZLIB LIBS libz.a)
hearthline_web_library(PNG::PNG LIBS libpng16.a DEPS ZLIB::ZLIB)
hearthline_web_library(Freetype::Freetype LIBS libfreetype.a INCLUDES freetype2 DEPS ZLIB::ZLIB)
hearthline_web_library(harfbuzz::harfbuzz LIBS libharfbuzz.a INCLUDES harfbuzz DEPS Freetype::Freetype)
hearthline_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDES SDL2)
hearthline_web_library(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a INCLUDES SDL2
  DEPS SDL2::SDL2 harfbuzz::harfbuzz Freetype::Freetype)
hearthline_web_library(SDL2_image::SDL2_image LIBS libSDL2_image.a INCLUDES SDL2 DEPS SDL2::SDL2 PNG::PNG)
hearthline_web_library(SDL2_mixer::SDL2_mixer LIBS libSDL2_mixer.a INCLUDES SDL2 DEPS SDL2::SDL2)
hearthline_web_library(OpenSSL::Crypto LIBS libcrypto.a)
hearthline_web_library(SQLite::SQLite3 LIBS libsqlite3.a)
# The package archive holds no libunibreak source to build for the browser: its
# labels break by the engine's own smaller rules (engine/ui/LineBreaker.cpp).
hearthline_web_library(PkgConfig::UNIBREAK)
hearthline_web_library(nlohmann_json::nlohmann_json)
hearthline_web_library(CLI11::CLI11)
# spdlog and fmt from their headers alone: no compiled library to build for the browser.
hearthline_web_library(spdlog::spdlog)
set_property(TARGET spdlog::spdlog PROPERTY INTERFACE_COMPILE_DEFINITIONS
  SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Exceptions are caught in the game (a damaged table, a bad save), which the
# browser's default build would turn into aborts.
add_compile_options(-fexceptions "SHELL:-isystem ${PROJECT_SOURCE_DIR}/web/compat"
  -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# CMake knows no whole-archive linking for this platform; the browser's linker
# (wasm-ld) takes the same flags as the desktop's, for the layers' link checks.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
