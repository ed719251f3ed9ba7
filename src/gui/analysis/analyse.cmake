# The analysis window: combination search and combination ranking.
target_sources(varnaplex_gui PRIVATE
    ${dir}/AnalyseStyle.h ${dir}/AnalyseStyle.cpp
    ${dir}/AnalyseNumberField.h ${dir}/AnalyseNumberField.cpp
    ${dir}/AnalyseSearchModel.h ${dir}/AnalyseSearchModel.cpp
    ${dir}/AnalyseRankingModel.h ${dir}/AnalyseRankingModel.cpp
    ${dir}/TFAnalyse.h ${dir}/TFAnalyse.cpp
)
# The look back at a way of forming tips.
target_sources(varnaplex_gui PRIVATE
    ${dir}/LookBackSpreadModel.h ${dir}/LookBackSpreadModel.cpp
    ${dir}/TFRueckblick.h ${dir}/TFRueckblick.cpp
)
