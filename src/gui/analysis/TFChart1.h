#pragma once

#include "analysis/NumberStatistics.h"

#include "gui/common/HelpContexts.h"

#include <QMainWindow>

class QBarSeries;
class QBarSet;
class QChart;
class QChartView;

namespace vx {

// The statistics chart: one bar per number 1..70, its height the number's
// frequency in the statistics window's last computation. Created at start,
// shown only from the statistics window's "Charts anzeigen".
class TFChart1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Chart;

    explicit TFChart1(QWidget *parent = nullptr);

    // Replaces the bars by these counts (entry n - 1 for number n) and shows
    // the window.
    void showFrequencies(const NumberTable &counts);

    QChart *chart() const { return m_chart; }
    QBarSeries *series() const { return m_series; }
    QBarSet *bars() const { return m_bars; }

private:
    void createMenu();

    QChartView *m_view = nullptr;
    QChart *m_chart = nullptr;
    QBarSeries *m_series = nullptr;
    QBarSet *m_bars = nullptr;
};

// Colour of the series, and of every bar the statistics put in it.
QColor chartSeriesColour();
QColor chartBarColour();

} // namespace vx
