vx_add_benchmark(bench_copy_window
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CopyWindowBench.cpp
    LIBS varnaplex_gui)
