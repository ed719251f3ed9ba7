# The tip generator.
target_sources(varnaplex_gui PRIVATE
    ${dir}/DrawListModel.h ${dir}/DrawListModel.cpp
    ${dir}/TFTippcenter.h ${dir}/TFTippcenter.cpp
)
