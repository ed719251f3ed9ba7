# The tip-line import window: tip lines from text into a series of ticket files.
target_sources(varnaplex_gui PRIVATE
    ${dir}/TipLineGridModel.h ${dir}/TipLineGridModel.cpp
    ${dir}/TFcopy.h ${dir}/TFcopy.cpp
)
