# quil_add_folder(<folder>)
# Adds a folder of the suite, relative to the current one. A folder that is missing, or has lost
# its CMakeLists.txt, stops the configuration naming it: no program or test is left out silently.
function(quil_add_folder folder)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        message(FATAL_ERROR
            "The folder '${shown}' of the suite is missing (no ${shown}/CMakeLists.txt). "
            "Every folder is part of the build: restore it.")
    endif()
    add_subdirectory(${folder})
endfunction()
