# Writes the page of the browser build into SITE beside the linked game: index.html with the
# loader and the list of this build's files (sizes and hashes, so the page can show real
# progress and keep the files for the next visit), the icons, the manifest, the later music
# tracks, and a gzip copy of every file that compresses.

function(describe file name out)
    file(SIZE ${file} size)
    file(SHA256 ${file} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(${out} "{\"name\":\"${name}\",\"size\":${size},\"hash\":\"${hash}\"}" PARENT_SCOPE)
endfunction()

set(core)
foreach(name huegrid.js huegrid.wasm huegrid.data)
    describe(${SITE}/${name} ${name} entry)
    list(APPEND core ${entry})
endforeach()

file(REMOVE_RECURSE ${SITE}/music) # no track of an older build stays behind
file(MAKE_DIRECTORY ${SITE}/music)
set(tracks)
foreach(track ${TRACKS})
    get_filename_component(name ${track} NAME)
    file(COPY_FILE ${track} ${SITE}/music/${name})
    describe(${track} music/${name} entry)
    list(APPEND tracks ${entry})
endforeach()

list(JOIN core "," core)
list(JOIN tracks "," tracks)
string(SHA256 build "${core}${tracks}")
string(SUBSTRING ${build} 0 16 build)
set(BUILD_LIST "{\"build\":\"${build}\",\"files\":[${core}],\"tracks\":[${tracks}]}")
file(READ ${WEB}/loader.js LOADER)
configure_file(${WEB}/index.html ${SITE}/index.html @ONLY)
configure_file(${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
file(COPY_FILE ${ASSETS}/ui/app_icon.png ${SITE}/icon-512.png ONLY_IF_DIFFERENT)
file(COPY_FILE ${ASSETS}/ui/app_icon_64.png ${SITE}/icon-64.png ONLY_IF_DIFFERENT)

foreach(name index.html manifest.webmanifest huegrid.js huegrid.wasm huegrid.data)
    execute_process(COMMAND gzip -9 -k -f -n ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${name}")
    endif()
endforeach()
