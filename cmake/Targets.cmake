option(GRELLAN_UNITS "Compile each folder as one unit, which makes a clean build three times as fast" ON)

# Replaces a list of sources by one generated file per folder.
function(grellan_join_by_folder list)
    set(units)
    foreach(source ${${list}})
        file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
        cmake_path(GET name PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} unit)
        file(RELATIVE_PATH include ${CMAKE_BINARY_DIR}/units ${source})
        string(APPEND ${unit}_text "#include \"${include}\"\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)

    set(files)
    foreach(unit ${units})
        list(APPEND files ${CMAKE_BINARY_DIR}/units/${unit}.cpp)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/units/${unit}.cpp CONTENT "${${unit}_text}" @ONLY)
    endforeach()
    set(${list} ${files} PARENT_SCOPE)
endfunction()

# Lists the .cpp files below a folder, without those that match EXCEPT.
function(grellan_sources result folder)
    cmake_parse_arguments(arg "" EXCEPT "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    if(GRELLAN_UNITS)
        grellan_join_by_folder(sources)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Parsing these takes longer than compiling most of our files.
target_precompile_headers(grellan-common INTERFACE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
