# Writes the page of a story's rooms and fails unless each room named counts the steps given for it.
#
#     cmake -DTOOL=lanternfall-rooms -DCONTENT=FOLDER -DPAGE=page.md "-DSTEPS=Level03:2;Level04:4" -P CountsSteps.cmake

file(REMOVE ${PAGE})
execute_process(COMMAND ${TOOL} --content ${CONTENT} --walks ${CONTENT}/walkthroughs ${PAGE} ERROR_QUIET)
file(READ ${PAGE} page)
foreach(expected IN LISTS STEPS)
    string(REPLACE ":" ";" expected "${expected}")
    list(GET expected 0 room)
    list(GET expected 1 steps)
    if(NOT page MATCHES "\n\\| ${room} \\|[^\n]* ([0-9]+) \\|\n")
        message(FATAL_ERROR "${PAGE} has no row for ${room}")
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL steps)
        message(FATAL_ERROR "${room} counts ${CMAKE_MATCH_1} steps, and its walk takes ${steps}")
    endif()
endforeach()
