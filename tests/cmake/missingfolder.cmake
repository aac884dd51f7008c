# cmake -DSOURCE=<suite> -DMISSING=<folder> -DWORK=<empty folder> -DGENERATOR=<name> -P missingfolder.cmake
# Lays out the suite's sources in WORK without MISSING (every other entry a link to the real one)
# and configures them: the configuration must fail, naming MISSING.

# Links every entry of `from` into `to`, except the path `skip` (relative to `from`), whose
# parent folders are made real so that their other entries can be linked one by one.
function(link_tree from to skip)
    file(MAKE_DIRECTORY ${to})
    string(REPLACE "/" ";" rest ${skip})
    list(POP_FRONT rest first)
    list(JOIN rest "/" rest)
    file(GLOB entries RELATIVE ${from} ${from}/*)
    foreach(entry IN LISTS entries)
        if(entry STREQUAL "build" AND from STREQUAL SOURCE)
            continue()
        elseif(NOT entry STREQUAL first)
            file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
        elseif(NOT rest STREQUAL "")
            link_tree(${from}/${entry} ${to}/${entry} ${rest})
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
link_tree(${SOURCE} ${WORK}/source ${MISSING})
if(EXISTS ${WORK}/source/${MISSING})
    message(FATAL_ERROR "${MISSING} is still there")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
    message(FATAL_ERROR "The suite configured without ${MISSING}:\n${output}")
endif()
string(FIND "${output}" "The folder '${MISSING}' of the suite is missing" named)
if(named EQUAL -1)
    message(FATAL_ERROR "The configuration failed without naming ${MISSING}:\n${output}")
endif()
