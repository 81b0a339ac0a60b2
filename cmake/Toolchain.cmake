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
    # Mesa's software driver loads LLVM with the first frame, and then each thread's LLVM data is a block of the heap.
    # The leak checker of GCC 12 takes such a block that starts 16 bytes into a page for one with a header in front,
    # reads a size from it and crashes at the exit, depending only on where the heap happens to put it. A library
    # that the program names from the start keeps its data beside the program's own instead.
    set(mesa_driver /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri/swrast_dri.so)
    if(GRELLAN_SANITIZERS MATCHES address AND EXISTS ${mesa_driver})
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${mesa_driver} OUTPUT_VARIABLE mesa_needs ERROR_QUIET)
        if(mesa_needs MATCHES "NEEDED +(libLLVM[-.0-9a-z]*\\.so[.0-9]*)")
            add_link_options(LINKER:--push-state,--no-as-needed -l:${CMAKE_MATCH_1} LINKER:--pop-state)
        endif()
    endif()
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
