# quil_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A Qt Test executable registered with CTest, run headless.
function(quil_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test test_support ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        QUIL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        QUIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1"
        TIMEOUT 300)
endfunction()
