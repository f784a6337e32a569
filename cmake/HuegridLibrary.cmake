# The program is built in layers: engine → game → screens → app, with the serialiser, the PNG
# reader, the puzzle model and the profile records below the game. A layer may include its own
# headers and those of the layers it links, nothing else. So that the compiler holds it to that,
# a library does not offer the source root as its include folder: it offers a folder of its own
# in the build tree that holds links to only the source paths it owns. `#include "screens/…"` in
# game/ then finds no file, and SDL's headers reach only the libraries that link SDL themselves.
#
#   huegrid_library(NAME SOURCES file... HEADERS path...)
#
# makes the static library huegrid_NAME (headers only without SOURCES), its alias huegrid::NAME,
# and offers HEADERS (paths from the source root, folders or single headers) to it and to
# everything that links it.
function(huegrid_library name)
    cmake_parse_arguments(PARSE_ARGV 1 LIBRARY "" "" "SOURCES;HEADERS")
    set(target huegrid_${name})
    if(LIBRARY_SOURCES)
        add_library(${target} STATIC ${LIBRARY_SOURCES})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    add_library(huegrid::${name} ALIAS ${target})

    set(offered ${CMAKE_BINARY_DIR}/headers/${name})
    file(REMOVE_RECURSE ${offered})
    foreach(path ${LIBRARY_HEADERS})
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${path})
            message(FATAL_ERROR "huegrid_library(${name}): no ${path} to offer")
        endif()
        get_filename_component(folder ${offered}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${offered}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${offered})
endfunction()
