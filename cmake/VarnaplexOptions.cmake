# Optional parts of the build, declared in one place.
option(VARNAPLEX_BUILD_GUI "Build the windows and the application" ON)
option(VARNAPLEX_BUILD_TESTS "Build the test suites" ON)
option(VARNAPLEX_BUILD_BENCHMARKS "Build the benchmarks" ON)
# libFuzzer binaries of the readers (clang only); every target of such a
# build is instrumented with AddressSanitizer and UndefinedBehaviorSanitizer.
# Without it the fuzz targets still replay their corpora as tests.
option(VARNAPLEX_BUILD_FUZZERS "Build the libFuzzer targets with clang, ASan and UBSan" OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Standard, warnings and Qt hygiene for every target.
add_library(varnaplex_options INTERFACE)
target_compile_features(varnaplex_options INTERFACE cxx_std_20)
target_compile_definitions(varnaplex_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_USE_QSTRINGBUILDER
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_KEYWORDS
)
if(MSVC)
    target_compile_options(varnaplex_options INTERFACE /utf-8 /W4)
else()
    target_compile_options(varnaplex_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endif()

if(VARNAPLEX_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VARNAPLEX_BUILD_FUZZERS needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    if(NOT VARNAPLEX_BUILD_TESTS)
        message(FATAL_ERROR "VARNAPLEX_BUILD_FUZZERS needs VARNAPLEX_BUILD_TESTS (the fuzz targets live with the tests)")
    endif()
    # Coverage for libFuzzer everywhere; its main is linked into the fuzz
    # binaries only. Every sanitizer finding ends the run.
    target_compile_options(varnaplex_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(varnaplex_options INTERFACE -fsanitize=address,undefined)
endif()
