vx_add_benchmark(bench_tippcenter_window
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TippcenterWindowBench.cpp
    LIBS varnaplex_gui)
