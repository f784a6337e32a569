# The libraries of the browser build, built by tools/web/build-libraries into the folder given as
# CMAKE_PREFIX_PATH. They stand behind the same target names as on the desktop, so that every
# target of the game links the same way.

find_package(SDL2 CONFIG REQUIRED)
# libpng is the game's PNG reader. SDL2_image reads JPEG with its own reader, yet its static
# package asks for the library.
find_package(PNG REQUIRED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_mixer::SDL2_mixer-static
    SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static SDL2::SDL2-static)

find_library(UNIBREAK_LIBRARY NAMES unibreak linebreak REQUIRED)
find_path(UNIBREAK_INCLUDE_DIR linebreak.h REQUIRED)
add_library(PkgConfig::UNIBREAK INTERFACE IMPORTED)
target_link_libraries(PkgConfig::UNIBREAK INTERFACE ${UNIBREAK_LIBRARY})
target_include_directories(PkgConfig::UNIBREAK INTERFACE ${UNIBREAK_INCLUDE_DIR})

# The header-only libraries come from the system's packages; /usr/include as a whole would
# put the system's C headers before the browser's, so only their own folders are copied.
set(HUEGRID_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(COPY /usr/include/nlohmann /usr/include/CLI DESTINATION ${HUEGRID_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${HUEGRID_WEB_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${HUEGRID_WEB_HEADERS})

# Flags, CLI11 and the JSON reader report errors by exception.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Coroutines live under std::experimental in this libc++ (see the header's comment).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/platform/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
