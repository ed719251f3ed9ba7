vx_add_benchmark(bench_statistics_window
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StatisticsWindowBench.cpp
    LIBS varnaplex_gui)
