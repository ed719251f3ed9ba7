vx_add_benchmark(bench_ticket_entry
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TicketEntryBench.cpp
    LIBS varnaplex_gui)
