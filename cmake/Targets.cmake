# Lists the .cpp files below a folder, without those that match EXCEPT.
function(grellan_sources result folder)
    cmake_parse_arguments(arg "" EXCEPT "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Parsing these takes longer than compiling most of our files.
target_precompile_headers(grellan-common INTERFACE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
