#pragma once

#include "analysis/NumberStatistics.h"
#include "analysis/ScatterScale.h"

#include "gui/common/HelpContexts.h"

#include <QMainWindow>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace vx {

class ScatterLegend;
class StatisticsGridModel;

// Registers the statistics window (created on first request) and the chart
// window (created at start) with the window router.
void registerStatisticsWindows();

// The number statistics: frequencies and absences of the numbers 1..70 in
// a period of draws, coloured by their scatter around the expected value.
class TFStatistik1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Statistics;

    explicit TFStatistik1(QWidget *parent = nullptr);

    // "Auswertung starten": computes and shows the chosen view for the period.
    void BSortClick();
    // "Charts anzeigen": the frequencies of the last computation as a chart.
    void BChartsClick();
    // After the history file was replaced: both period lists anew, the whole
    // history chosen; nothing is recomputed.
    void refillPeriodLists();
    // A newly added draw was saved: its date becomes the chosen end of the period.
    void appendPeriodEndDate(const QString &dateText);

    int periodStart() const { return m_start; }
    int periodEnd() const { return m_end; }
    const NumberTable &frequencies() const { return m_statistics.frequency; }
    const ScatterScale &scale() const { return m_scale; }
    StatisticsGridModel *gridModel() const { return m_model; }

private:
    enum class Run { Creation, User };
    void computeAndShow(Run run);
    void showScatter();
    void createMenu();
    QWidget *createNumberPanel();
    QWidget *createPeriodGroup();
    QWidget *createViewGroup();
    void followDrawHistory();

    int m_start = 0;
    int m_end = -1;
    NumberStatistics m_statistics;
    ScatterScale m_scale;

    QLabel *m_label1 = nullptr;
    QLabel *m_pTop1 = nullptr;
    QLabel *m_panel1 = nullptr;
    QTableView *m_grid = nullptr;
    StatisticsGridModel *m_model = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QButtonGroup *m_rg1 = nullptr;
    QPushButton *m_bSort = nullptr;
    QPushButton *m_bCharts = nullptr;
    QGroupBox *m_gr3 = nullptr;
    ScatterLegend *m_legend = nullptr;
};

} // namespace vx
