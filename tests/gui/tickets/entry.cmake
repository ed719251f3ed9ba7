vx_add_qtest(test_gui_ticket_entry
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TicketEntryWindowTest.cpp
    LIBS varnaplex_gui)
