# Optional parts of the build, declared in one place.
option(VARNAPLEX_BUILD_GUI "Build the windows and the application" ON)
option(VARNAPLEX_BUILD_TESTS "Build the test suites" ON)
option(VARNAPLEX_BUILD_BENCHMARKS "Build the benchmarks" ON)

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
