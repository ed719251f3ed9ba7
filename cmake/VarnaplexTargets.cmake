# Helpers that keep the per-folder CMakeLists short.

# vx_add_core_library(<subsystem> SOURCES ... [DEPENDS ...])
# Each core subsystem is a static library of its own, linking Qt6::Core at most.
function(vx_add_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target varnaplex_core_${name})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src/core)
    target_link_libraries(${target} PUBLIC varnaplex_options Qt6::Core ${ARG_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY VARNAPLEX_CORE_LIBRARIES ${target})
endfunction()

# vx_add_gtest(<name> SOURCES ... LIBS ...)
function(vx_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE varnaplex_options varnaplex_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# vx_add_qtest(<name> SOURCES ... LIBS ...): window tests, run offscreen.
function(vx_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE varnaplex_options varnaplex_testsupport ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# vx_add_benchmark(<name> SOURCES ... LIBS ...)
function(vx_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE varnaplex_options varnaplex_benchsupport ${ARG_LIBS} benchmark::benchmark)
endfunction()

# vx_add_fuzz_target(<name> SOURCES ... LIBS ...): a reader's fuzz target.
# Every build replays the checked-in corpus tests/fuzz/corpus/<name> through
# it as the test fuzz_<name>_corpus; with VARNAPLEX_BUILD_FUZZERS the same
# sources also become the libFuzzer binary fuzz_<name>.
function(vx_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    add_executable(fuzz_${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzReplayMain.cpp)
    target_link_libraries(fuzz_${name}_replay PRIVATE varnaplex_options varnaplex_fuzzsupport ${ARG_LIBS})
    add_test(NAME fuzz_${name}_corpus COMMAND fuzz_${name}_replay ${corpus})
    set_tests_properties(fuzz_${name}_corpus PROPERTIES TIMEOUT 60)
    if(VARNAPLEX_BUILD_FUZZERS)
        add_executable(fuzz_${name} ${ARG_SOURCES})
        target_link_libraries(fuzz_${name} PRIVATE varnaplex_options varnaplex_fuzzsupport ${ARG_LIBS})
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()
