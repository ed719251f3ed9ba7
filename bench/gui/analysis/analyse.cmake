vx_add_benchmark(bench_analyse_window
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AnalyseWindowBench.cpp
    LIBS varnaplex_gui)
