vx_add_qtest(test_gui_analyse
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AnalyseWindowTest.cpp
    LIBS varnaplex_gui)
