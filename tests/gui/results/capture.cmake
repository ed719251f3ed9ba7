vx_add_qtest(test_gui_capture
    SOURCES CaptureWindowTest.cpp
    LIBS varnaplex_gui)
