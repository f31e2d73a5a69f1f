# SPDX-FileCopyrightText: The Orvelis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# orvelis_room(<room> SOURCES file... [ROOMS room...] [LIBRARIES target...])
#
# The room app/<room>/ as the static library orvelis_<room>. It links the rooms it names, each made before it,
# so the rooms' graph runs one way and has no cycle. Its files may include the headers of its own room and of
# the rooms below it, directly or through the rooms it names; an include of any other room stops the
# configure with the file and the include named, so an include that runs up cannot build.
function(orvelis_room room)
    cmake_parse_arguments(ARG "" "" "SOURCES;ROOMS;LIBRARIES" ${ARGN})
    set(reachable ${room})
    set(linked)
    foreach(below IN LISTS ARG_ROOMS)
        if(NOT TARGET orvelis_${below})
            message(FATAL_ERROR "app/${room}: the room ${below} it names is not below it (made later, or none)")
        endif()
        get_property(belowReachable GLOBAL PROPERTY ORVELIS_ROOM_${below}_REACHABLE)
        list(APPEND reachable ${belowReachable})
        list(APPEND linked orvelis_${below})
    endforeach()
    list(REMOVE_DUPLICATES reachable)
    set_property(GLOBAL PROPERTY ORVELIS_ROOM_${room}_REACHABLE ${reachable})

    foreach(source IN LISTS ARG_SOURCES)
        if(NOT source MATCHES "\\.(h|cpp)$")
            continue()
        endif()
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} includes REGEX "^#include \"app/[a-z_]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^#include \"app/([a-z_]+)/.*" "\\1" included "${include}")
            if(NOT included IN_LIST reachable)
                message(FATAL_ERROR "app/${room}/${source}: ${include}: the room ${room} lies below the room "
                    "${included} or beside it, and links it neither directly nor through a room it names")
            endif()
        endforeach()
    endforeach()

    add_library(orvelis_${room} STATIC ${ARG_SOURCES})
    set_target_properties(orvelis_${room} PROPERTIES AUTOMOC ON)
    target_include_directories(orvelis_${room} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(orvelis_${room} PUBLIC ${linked} ${ARG_LIBRARIES})
endfunction()
