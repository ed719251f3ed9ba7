# The number statistics and their chart.
target_sources(varnaplex_gui PRIVATE
    ${dir}/StatisticsGridModel.h ${dir}/StatisticsGridModel.cpp
    ${dir}/ScatterLegend.h ${dir}/ScatterLegend.cpp
    ${dir}/StatisticsMenus.h ${dir}/StatisticsMenus.cpp
    ${dir}/TFChart1.h ${dir}/TFChart1.cpp
    ${dir}/TFStatistik1.h ${dir}/TFStatistik1.cpp
    ${dir}/StatisticsWindows.h ${dir}/StatisticsWindows.cpp
)
