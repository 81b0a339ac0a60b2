# The layer check passes a tree whose includes point down, and names each include that does not.
# Usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P LayersTest.cmake
cmake_minimum_required(VERSION 3.25)

# Writes a small tree of sources, each given as "path: included, included...".
function(make_tree root)
    file(REMOVE_RECURSE ${root})
    foreach(entry IN LISTS ARGN)
        string(FIND "${entry}" ":" colon)
        set(path "${entry}")
        set(included "")
        if(colon GREATER 0)
            string(SUBSTRING "${entry}" 0 ${colon} path)
            math(EXPR colon "${colon} + 1")
            string(SUBSTRING "${entry}" ${colon} -1 included)
            string(REPLACE "," ";" included "${included}")
        endif()
        set(text "")
        foreach(header IN LISTS included)
            string(STRIP "${header}" header)
            string(APPEND text "#include \"${header}\"\n")
        endforeach()
        file(WRITE ${root}/${path} "${text}")
    endforeach()
endfunction()

function(check root result output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DSTAMP=${root}.stamp -P ${CHECK}
                    RESULT_VARIABLE code ERROR_VARIABLE text)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE ${WORK}/sound.stamp ${WORK}/faulty.stamp)
set(sound
    "host/Host.h"
    "framework/App.h: host/Host.h"
    "game/Rules.h: framework/App.h"
    "game/Rules.cpp: game/Rules.h, world/Grid.h"
    "world/Grid.h: game/Rules.h"
    "ui/Window.cpp: services/Ads.h, backend/Client.h, world/Grid.h"
    "story/Page.cpp: ui/Window.h"
    "tutorial/Lesson.cpp: ui/Window.h, world/Grid.h"
    "app/Main.cpp: tutorial/Lesson.h, host/Host.h")
make_tree(${WORK}/sound ${sound})
check(${WORK}/sound result output)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/sound.stamp)
    message(FATAL_ERROR "A tree whose includes point down was refused:\n${output}")
endif()

# Each fault beside the sound tree must be named, and nothing else.
set(faults
    "game/Rules.h: world/Grid.h|game/Rules.h: game includes \"world/Grid.h\""
    "world/Grid.cpp: ui/Window.h|world/Grid.cpp: world includes \"ui/Window.h\""
    "backend/Client.cpp: services/Ads.h|backend/Client.cpp: backend includes \"services/Ads.h\""
    "story/Page.h: tutorial/Lesson.h|story/Page.h: story includes \"tutorial/Lesson.h\""
    "tutorial/Lesson.h: story/Page.h|tutorial/Lesson.h: tutorial includes \"story/Page.h\""
    "ui/Window.h: app/Main.h|ui/Window.h: ui includes \"app/Main.h\""
    "host/Host.cpp: framework/App.h|host/Host.cpp: host includes \"framework/App.h\""
    "framework/Log.cpp: ../game/Rules.h|framework/Log.cpp: \"../game/Rules.h\" names no layer"
    "ui/Sibling.cpp: Window.h|ui/Sibling.cpp: \"Window.h\" names no layer")
foreach(fault IN LISTS faults)
    string(REPLACE "|" ";" parts "${fault}")
    list(GET parts 0 entry)
    list(GET parts 1 expected)
    make_tree(${WORK}/faulty ${sound} "${entry}")
    check(${WORK}/faulty result output)
    string(FIND "${output}" "src/${expected}" found)
    string(REGEX MATCHALL "  src/" named "${output}")
    list(LENGTH named count)
    if(result EQUAL 0 OR EXISTS ${WORK}/faulty.stamp OR found EQUAL -1 OR NOT count EQUAL 1)
        message(FATAL_ERROR "\"${entry}\" should be refused as src/${expected}, and alone; the check said:\n${output}")
    endif()
endforeach()
