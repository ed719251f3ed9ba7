vx_add_qtest(test_gui_tippcenter
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TippcenterWindowTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/FakeTicketEntry.h
    LIBS varnaplex_gui)
