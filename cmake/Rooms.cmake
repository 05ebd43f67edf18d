# A room is one folder of sources built as an object library, so that its tables register themselves when it is linked.

# The headers that nearly every file needs, compiled once.
set(common_headers algorithm array cmath cstdint filesystem functional map memory optional set span string string_view
                   unordered_map utility variant vector fmt/format.h)
list(TRANSFORM common_headers REPLACE ".+" "<\\0>")

# Compiles `headers` once for the targets that reuse them from `name`.
function(vellmoor_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header is different every time it is made; this file tells ccache what it stands for.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN}")
endfunction()

vellmoor_precompile(common_headers ${common_headers})

# vellmoor_room(name folder [HOT] [USES libraries...]); a HOT room is fully optimised in every kind of build.
function(vellmoor_room name folder)
    cmake_parse_arguments(room "HOT" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${room_USES})
    if(room_HOT)
        target_compile_options(${name} PRIVATE -O2)
    elseif(room_USES)
        target_precompile_headers(${name} PRIVATE ${common_headers})
    else()
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()
