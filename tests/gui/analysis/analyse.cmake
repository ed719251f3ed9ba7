vx_add_qtest(test_gui_analyse
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AnalyseWindowTest.cpp
    LIBS varnaplex_gui)
vx_add_qtest(test_gui_lookback
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RueckblickWindowTest.cpp
    LIBS varnaplex_gui)
