include(GoogleTest)

# Every source file below a folder, with the tests (*_test.cpp) listed apart.
function(serevo_find_sources folder sources_out tests_out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(tests ${sources})
    list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
    set(${sources_out} ${sources} PARENT_SCOPE)
    set(${tests_out} ${tests} PARENT_SCOPE)
endfunction()

# Makes one folder, and no other part of the tree, visible to a target and those that link it.
# That is how an include against the arrows becomes a compile error.
function(serevo_publish_headers target folder)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(link_folder ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(serevo_add_tests name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    if(NOT arg_SOURCES)
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} test_support GTest::gmock_main)
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# The current folder as one library, with its tests as the program <name>_tests.
function(serevo_layer name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE;TEST_LINKS" ${ARGN})
    serevo_find_sources(${CMAKE_CURRENT_SOURCE_DIR} sources tests)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    serevo_publish_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    serevo_add_tests(${name}_tests SOURCES ${tests} LINKS ${name} ${arg_TEST_LINKS})
endfunction()

# Tests that boot the whole app. GoogleTest and the engine are precompiled for them.
function(serevo_add_app_tests name)
    serevo_add_tests(${name} SOURCES ${ARGN} LINKS playtest_driver)
    if(TARGET ${name})
        target_precompile_headers(${name} PRIVATE <tests/support/app_test.hpp>)
    endif()
endfunction()
