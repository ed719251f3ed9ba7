vx_add_qtest(test_gui_copy
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CopyWindowTest.cpp
    LIBS varnaplex_gui)
