# Checks that README.md shows the lines of an example between its "// README: begin" and
# "// README: end" markers, unindented, as a cpp block, and what the example prints as a text
# block.  Run as: cmake -DPROGRAM=... -DSOURCE=... -DREADME=... -P readme_check.cmake
file(READ ${SOURCE} source)
file(READ ${README} readme)

string(FIND "${source}" "    // README: begin\n" begin)
string(FIND "${source}" "    // README: end\n" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${SOURCE} has no README markers")
endif()
string(LENGTH "    // README: begin\n" marker)
math(EXPR begin "${begin} + ${marker}")
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${source}" ${begin} ${length} lines)
string(REGEX REPLACE "\n    " "\n" lines "\n${lines}")
string(SUBSTRING "${lines}" 1 -1 lines)

string(FIND "${readme}" "```cpp\n${lines}```\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "README.md does not show these lines of ${SOURCE}:\n${lines}")
endif()

execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed: ${status}\n${output}")
endif()
string(FIND "${readme}" "```text\n${output}```\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "README.md does not show what ${PROGRAM} prints:\n${output}")
endif()
