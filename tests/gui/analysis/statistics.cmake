vx_add_qtest(test_gui_statistics
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StatistikTestMain.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/StatistikTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/ChartTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/StatistikTestSupport.h
    LIBS varnaplex_gui)
