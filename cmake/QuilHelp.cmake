# quil_install_help(<target> <help file name>)
# Copies the help pages of resources/help/<help file name>/ beside the target's binary, where
# the program looks for its help file, and installs them with it.
function(quil_install_help target help_name)
    set(source ${PROJECT_SOURCE_DIR}/resources/help/${help_name})
    file(GLOB pages CONFIGURE_DEPENDS ${source}/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_${help_name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} $<TARGET_FILE_DIR:${target}>/${help_name}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${pages}
        COMMENT "Pagine della guida ${help_name} per ${target}"
        VERBATIM)
    add_custom_target(${target}_help_${help_name} DEPENDS ${stamp})
    add_dependencies(${target} ${target}_help_${help_name})
    install(DIRECTORY ${source} DESTINATION bin)
endfunction()
