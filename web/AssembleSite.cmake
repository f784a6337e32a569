# Writes the page of the browser build into SITE beside the linked game: index.html with the
# loader and the list of this build's files (sizes and hashes, so the page can show real
# progress and keep the files for the next visit), the icons, the manifest, the files fetched
# later (LATER, asset paths, below SITE/assets; pictures with their sizes), and a gzip copy of every file that compresses.

function(describe file url out)
    file(SIZE ${file} size)
    file(SHA256 ${file} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(${out} "{\"url\":\"${url}\",\"size\":${size},\"hash\":\"${hash}\"}" PARENT_SCOPE)
endfunction()

set(core)
foreach(name huegrid.js huegrid.wasm huegrid.data)
    describe(${SITE}/${name} ${name} entry)
    list(APPEND core ${entry})
endforeach()

file(REMOVE_RECURSE ${SITE}/assets ${SITE}/music) # no file of an older build stays behind
set(compressed index.html manifest.webmanifest huegrid.html huegrid.js huegrid.wasm huegrid.data)
set(later)
foreach(path ${LATER})
    get_filename_component(folder ${SITE}/assets/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${ASSETS}/${path} ${SITE}/assets/${path})
    if(path MATCHES "\\.(otf|ttf)$") # pictures and tracks are compressed already
        list(APPEND compressed assets/${path})
    endif()
    describe(${ASSETS}/${path} assets/${path} entry)
    if(path MATCHES "\\.png$") # its size, from the header, for the game to lay out meanwhile
        file(READ ${ASSETS}/${path} header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${header} 0 8 width)
        string(SUBSTRING ${header} 8 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        string(REPLACE "{" "{\"width\":${width},\"height\":${height}," entry "${entry}")
    endif()
    string(REPLACE "{" "{\"path\":\"${path}\"," entry "${entry}")
    list(APPEND later ${entry})
endforeach()

list(JOIN core "," core)
list(JOIN later "," later)
string(SHA256 build "${core}${later}")
string(SUBSTRING ${build} 0 16 build)
set(BUILD_LIST "{\"build\":\"${build}\",\"files\":[${core}],\"later\":[${later}]}")
file(READ ${WEB}/loader.js LOADER)
configure_file(${WEB}/index.html ${SITE}/index.html @ONLY)
configure_file(${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
file(COPY_FILE ${ASSETS}/ui/app_icon.png ${SITE}/icon-512.png ONLY_IF_DIFFERENT)
file(COPY_FILE ${ASSETS}/ui/app_icon_64.png ${SITE}/icon-64.png ONLY_IF_DIFFERENT)
# The game's own page, which its rating buttons open in a tab of their own.
file(COPY_FILE ${ASSETS}/supplied/huegrid.html ${SITE}/huegrid.html ONLY_IF_DIFFERENT)

foreach(name ${compressed})
    execute_process(COMMAND gzip -9 -k -f -n ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${name}")
    endif()
endforeach()
