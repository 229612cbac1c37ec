# Writes a copy of a page that has planned rooms, and fails unless the rooms above them were written again and the
# planned section is still as it was.
#
#     cmake -DTOOL=lanternfall-rooms -DCONTENT=FOLDER -DPAGE=page.md -DCOPY=copy.md -P KeepsPlans.cmake

configure_file(${PAGE} ${COPY} COPYONLY)
execute_process(COMMAND ${TOOL} --content ${CONTENT} --walks ${CONTENT}/walkthroughs ${COPY} ERROR_QUIET)
file(READ ${PAGE} before)
file(READ ${COPY} after)
string(FIND "${before}" "\n## Planned" plannedBefore)
string(FIND "${after}" "\n## Planned" plannedAfter)
if(plannedAfter EQUAL -1)
    message(FATAL_ERROR "${COPY} lost its planned section")
endif()
string(SUBSTRING "${before}" ${plannedBefore} -1 kept)
string(SUBSTRING "${after}" ${plannedAfter} -1 written)
if(NOT written STREQUAL kept)
    message(FATAL_ERROR "${COPY} changed its planned section")
endif()
string(SUBSTRING "${after}" 0 ${plannedAfter} rooms)
if(NOT rooms MATCHES "\n\\| Level03 \\| 1 Ember \\|")
    message(FATAL_ERROR "${COPY} was not written again from the content")
endif()
