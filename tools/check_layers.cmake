# Fails when a source file includes a header of a layer above its own. The link check of each
# layer (*_linkcheck) catches a use that needs a symbol of a higher layer; this check also sees
# what the linker cannot: an include of a header-only type, constant or inline function.
#
#   cmake -DROOT=<repository> -P tools/check_layers.cmake
#
# Layers from the bottom up. A path belongs to the longest prefix that matches it; the engine is
# split so that the text engine never includes the drawing, and the engine's reset, which
# resets every engine module, sits above both.
set(layers
    "platform"
    "engine/math"
    "engine"
    "engine/text"
    "engine/draw"
    "engine/reset"
    "records"
    "shell"
    "lessons"
    "docs"
    "links"
    "app")

# The rank of a path below src/ (or app/...): the index of its longest matching layer, or -1.
function(layer_rank path out)
    set(best -1)
    set(best_length 0)
    set(index 0)
    string(LENGTH "${path}" path_length)
    foreach(layer ${layers})
        string(LENGTH "${layer}" length)
        if(length LESS path_length AND length GREATER best_length)
            string(SUBSTRING "${path}" 0 ${length} head)
            string(SUBSTRING "${path}" ${length} 1 next)
            if(head STREQUAL layer AND (next STREQUAL "/" OR next STREQUAL "."))
                set(best ${index})
                set(best_length ${length})
            endif()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} ${best} PARENT_SCOPE)
endfunction()

# The path below src/ (or app/...) of a header as included by the file at `full`: a quoted name
# that starts with ./ or ../, or names a file beside the includer, is taken from the includer's
# folder; any other name, quoted or in angle brackets, from the include root src/.
function(included_path full header quoted out)
    get_filename_component(folder "${full}" DIRECTORY)
    if(quoted AND (header MATCHES "^\\.\\.?/" OR EXISTS "${folder}/${header}"))
        set(resolved "${folder}/${header}")
    else()
        set(resolved "${ROOT}/src/${header}")
    endif()
    cmake_path(NORMAL_PATH resolved)
    cmake_path(IS_PREFIX ROOT_SRC "${resolved}" NORMALIZE in_src)
    if(in_src)
        file(RELATIVE_PATH path "${ROOT}/src" "${resolved}")
    else()
        file(RELATIVE_PATH path "${ROOT}" "${resolved}")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(ROOT_SRC "${ROOT}/src")
file(GLOB_RECURSE sources RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
file(GLOB_RECURSE app_sources RELATIVE ${ROOT} ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
set(failures 0)
foreach(file ${sources} ${app_sources})
    if(file MATCHES "^app/")
        set(full ${ROOT}/${file})
    else()
        set(full ${ROOT}/src/${file})
    endif()
    layer_rank("${file}" own)
    file(STRINGS ${full} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
            set(quoted TRUE)
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
            set(quoted FALSE)
        else()
            continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        included_path("${full}" "${header}" ${quoted} path)
        layer_rank("${path}" theirs)
        if(theirs GREATER own)
            list(GET layers ${own} own_name)
            list(GET layers ${theirs} their_name)
            message("${file} (${own_name}) includes ${header} (${path}: ${their_name}, a layer above)")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} includes reach a layer above their own")
endif()
list(LENGTH sources count)
message(STATUS "Layers: ${count} source files include only their own layer and those below")
