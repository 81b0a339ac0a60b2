set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Records are built with designated initialisers that name only the fields that matter.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these falsely inside the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # It also takes a source file that a unit includes for a header.
    add_compile_options(-Wno-subobject-linkage)
endif()

set(GRELLAN_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or nothing")
if(GRELLAN_SANITIZERS)
    add_compile_options(-fsanitize=${GRELLAN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Relocating the sanitizers' own tables would take longer than most tests do.
    add_link_options(-fsanitize=${GRELLAN_SANITIZERS} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness is what ccache needs in order to work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives point at the object files instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
