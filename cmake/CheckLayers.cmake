# Checks the include direction of the C++ layers (cmake -P, run by CTest):
#   1. a layer includes only itself and the layers below it: base < protocol < cdm < clientcore < client_qml;
#   2. inside a layer, the folders include each other without cycles (a folder's tests, benchmarks
#      and fuzz targets only consume, so they do not count).
# Usage: cmake -DROOT=<source dir> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(layers base protocol cdm clientcore client_qml)
set(layer_dirs client_cpp/base client_cpp/protocol client_cpp/cdm client_cpp/clientcore client_qml)
set(problems "")
# Cycles that are known and still to break; no other may appear. The base library's text
# core logs (files, threads), logging reads its configuration, the configuration logs; in
# the protocol, records share the attribute map of the messages, and the messages name records.
set(known_cycle_edges
    base>base/logging
    base/config>base/logging
    base/config>base/system
    base/config>base/xml
    base/config>base
    base/logging>base
    base/logging>base/xml
    base/logging>base/config
    base/system>base
    base/system>base/logging
    base/xml>base
    protocol/messages>protocol/records
    protocol/records>protocol/messages
)

# The folder a file belongs to: <layer>/<first sub-folder>, or <layer> for the layer's own files.
function(folder_of layer relative out)
    string(REGEX MATCH "^[^/]+/" first "${relative}")
    if(first)
        string(REGEX REPLACE "/$" "" first "${first}")
        set(${out} "${layer}/${first}" PARENT_SCOPE)
    else()
        set(${out} "${layer}" PARENT_SCOPE)
    endif()
endfunction()

list(LENGTH layers count)
math(EXPR last "${count} - 1")
set(all_folders "")
foreach(rank RANGE ${last})
    list(GET layers ${rank} layer)
    list(GET layer_dirs ${rank} layer_dir)
    if(NOT IS_DIRECTORY ${ROOT}/${layer_dir})
        continue()
    endif()
    # Layers above this one: none of them may be included.
    set(above "")
    if(rank LESS last)
        math(EXPR next "${rank} + 1")
        foreach(higher RANGE ${next} ${last})
            list(GET layers ${higher} name)
            list(APPEND above ${name})
        endforeach()
    endif()
    file(GLOB_RECURSE files RELATIVE ${ROOT}/${layer_dir} ${ROOT}/${layer_dir}/*.h ${ROOT}/${layer_dir}/*.cpp)
    foreach(relative IN LISTS files)
        file(STRINGS ${ROOT}/${layer_dir}/${relative} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        folder_of(${layer} "${relative}" from)
        set(consumer OFF)
        if(relative MATCHES "^(tests|bench|fuzz)/" OR relative MATCHES "/(tests|bench|fuzz)/")
            set(consumer ON)
        endif()
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" path "${line}")
            string(REGEX MATCH "^[^/]+" top "${path}")
            if(top IN_LIST above)
                string(APPEND problems "${layer_dir}/${relative}: includes \"${path}\" from the higher layer ${top}\n")
            endif()
            if(NOT consumer AND top STREQUAL layer)
                string(LENGTH "${top}/" skip)
                string(SUBSTRING "${path}" ${skip} -1 inside)
                folder_of(${layer} "${inside}" to)
                if(NOT to STREQUAL from AND NOT inside MATCHES "^(tests|bench|fuzz)/")
                    set(edge "${from}>${to}")
                    if(NOT edge IN_LIST edges_${rank})
                        list(APPEND edges_${rank} "${edge}")
                        set(why_${from}>${to} "${layer_dir}/${relative} includes ${path}")
                    endif()
                endif()
            endif()
        endforeach()
    endforeach()

    # Folder cycles: take away include edges that cannot be on a cycle until none is left to
    # take; what stays lies on a cycle.
    set(remaining_edges ${edges_${rank}})
    set(progress ON)
    while(progress AND remaining_edges)
        set(progress OFF)
        set(sources "")
        set(targets "")
        foreach(edge IN LISTS remaining_edges)
            string(REPLACE ">" ";" pair "${edge}")
            list(GET pair 0 a)
            list(GET pair 1 b)
            list(APPEND sources ${a})
            list(APPEND targets ${b})
        endforeach()
        set(kept "")
        foreach(edge IN LISTS remaining_edges)
            string(REPLACE ">" ";" pair "${edge}")
            list(GET pair 0 a)
            list(GET pair 1 b)
            # An edge into a folder that includes nothing left, or out of one that nothing left
            # includes, is on no cycle.
            if(b IN_LIST sources AND a IN_LIST targets)
                list(APPEND kept "${edge}")
            else()
                set(progress ON)
            endif()
        endforeach()
        set(remaining_edges ${kept})
    endwhile()
    foreach(edge IN LISTS remaining_edges)
        if(NOT edge IN_LIST known_cycle_edges)
            string(APPEND problems "folder cycle through ${edge}: ${why_${edge}}\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Include direction broken:\n${problems}")
endif()
message(STATUS "Layers and folders include downward only")
