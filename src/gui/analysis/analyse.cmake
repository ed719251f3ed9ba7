# The analysis window: combination search and combination ranking.
target_sources(varnaplex_gui PRIVATE
    ${dir}/AnalyseStyle.h ${dir}/AnalyseStyle.cpp
    ${dir}/AnalyseNumberField.h ${dir}/AnalyseNumberField.cpp
    ${dir}/AnalyseSearchModel.h ${dir}/AnalyseSearchModel.cpp
    ${dir}/AnalyseRankingModel.h ${dir}/AnalyseRankingModel.cpp
    ${dir}/TFAnalyse.h ${dir}/TFAnalyse.cpp
)
