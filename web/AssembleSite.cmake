# Writes the page of the browser build into SITE beside the linked game: index.html with the
# loader and the list of this build's files (sizes and hashes, so that the page can show real
# progress and every address names its content), the service worker, the icons and the
# manifest, the first picture, the bundle of SOON files, the files fetched when wanted (LATER,
# asset paths, below SITE/assets; NEXT among them are fetched while idle), and compressed copies
# of every file that compresses. Pictures are listed with their sizes, for the game to lay them
# out before they arrive.

function(content_hash file out)
    file(SHA256 ${file} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(${out} ${hash} PARENT_SCOPE)
endfunction()

function(describe file url out)
    file(SIZE ${file} size)
    content_hash(${file} hash)
    set(${out} "{\"url\":\"${url}\",\"size\":${size},\"hash\":\"${hash}\"}" PARENT_SCOPE)
endfunction()

# One asset inside a fetched file: its path, where it starts and its size; a PNG's size in
# pixels from its header.
function(member path at out)
    set(file ${ASSETS}/${path})
    file(SIZE ${file} size)
    set(entry "{\"path\":\"${path}\",\"at\":${at},\"size\":${size}")
    if(path MATCHES "\\.png$")
        file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${header} 0 8 width)
        string(SUBSTRING ${header} 8 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        string(APPEND entry ",\"width\":${width},\"height\":${height}")
    endif()
    set(${out} "${entry}}" PARENT_SCOPE)
endfunction()

set(core)
foreach(name huegrid.js huegrid.wasm huegrid.data)
    describe(${SITE}/${name} ${name} entry)
    list(APPEND core ${entry})
endforeach()

file(REMOVE_RECURSE ${SITE}/assets) # no file of an older build stays behind
set(compressed index.html manifest.webmanifest huegrid.html sw.js huegrid.js huegrid.wasm huegrid.data
    huegrid-soon.data)
set(units)

# The SOON files, one after another in one file.
set(soon_file ${SITE}/huegrid-soon.data)
set(members)
set(parts)
set(at 0)
foreach(path ${SOON})
    member(${path} ${at} entry)
    list(APPEND members ${entry})
    list(APPEND parts ${ASSETS}/${path})
    file(SIZE ${ASSETS}/${path} size)
    math(EXPR at "${at} + ${size}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE ${soon_file}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the soon bundle could not be written")
endif()
describe(${soon_file} huegrid-soon.data entry)
list(JOIN members "," members)
string(REPLACE "}" ",\"soon\":true,\"files\":[${members}]}" entry "${entry}")
list(APPEND units ${entry})

foreach(path ${FIRST_PICTURE} ${LATER})
    get_filename_component(folder ${SITE}/assets/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${ASSETS}/${path} ${SITE}/assets/${path})
    if(path MATCHES "\\.(otf|ttf)$") # pictures and tracks are compressed already
        list(APPEND compressed assets/${path})
    endif()
endforeach()

describe(${ASSETS}/${FIRST_PICTURE} assets/${FIRST_PICTURE} picture)
member(${FIRST_PICTURE} 0 entry)
string(REPLACE "}" ",\"files\":[${entry}]}" picture "${picture}")

foreach(path ${LATER})
    describe(${ASSETS}/${path} assets/${path} entry)
    member(${path} 0 file)
    list(FIND NEXT ${path} next)
    set(order)
    if(next GREATER_EQUAL 0)
        set(order ",\"next\":${next}")
    endif()
    string(REPLACE "}" "${order},\"files\":[${file}]}" entry "${entry}")
    list(APPEND units ${entry})
endforeach()

# The icons and the manifest that names them, each asked for by its hash like every other file.
file(COPY_FILE ${ASSETS}/ui/app_icon.png ${SITE}/icon-512.png ONLY_IF_DIFFERENT)
file(COPY_FILE ${ASSETS}/ui/app_icon_64.png ${SITE}/icon-64.png ONLY_IF_DIFFERENT)
# The game's own page, which its rating buttons open in a tab of their own.
file(COPY_FILE ${ASSETS}/supplied/huegrid.html ${SITE}/huegrid.html ONLY_IF_DIFFERENT)
content_hash(${SITE}/icon-512.png ICON_512)
content_hash(${SITE}/icon-64.png ICON_64)
configure_file(${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)
content_hash(${SITE}/manifest.webmanifest MANIFEST)
configure_file(${WEB}/sw.js ${SITE}/sw.js COPYONLY)

list(JOIN core "," core)
list(JOIN units "," units)
string(SHA256 build "${core}${picture}${units}")
string(SUBSTRING ${build} 0 16 build)
set(BUILD_LIST "{\"build\":\"${build}\",\"files\":[${core}],\"picture\":${picture},\"units\":[${units}]}")
set(PICTURE_URL "assets/${FIRST_PICTURE}")
content_hash(${ASSETS}/${FIRST_PICTURE} PICTURE_HASH)
file(READ ${WEB}/loader.js LOADER)
configure_file(${WEB}/index.html ${SITE}/index.html @ONLY)

foreach(name ${compressed})
    execute_process(COMMAND gzip -9 -k -f -n ${SITE}/${name} RESULT_VARIABLE failed)
    if(NOT failed)
        execute_process(COMMAND brotli -q 11 -k -f ${SITE}/${name} RESULT_VARIABLE failed)
    endif()
    if(failed)
        message(FATAL_ERROR "${name} could not be compressed")
    endif()
endforeach()
