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

class DrawHistoryStore;
class ScatterLegend;
class StatisticsGridModel;

// The number statistics: frequencies and absences of the numbers 1..70 in
// a period of draws, coloured by their scatter around the expected value.
// The date boxes follow the store: a new draw joins both and becomes the
// end of the period, a loaded history chooses the whole of it.
class TFStatistik1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Statistics;

    explicit TFStatistik1(const DrawHistoryStore &store, QWidget *parent = nullptr);

    // "Auswertung starten": computes and shows the chosen view for the period.
    void BSortClick();
    // "Charts anzeigen": asks for the frequencies of the last computation as
    // a chart (chartRequested).
    void BChartsClick();

    int periodStart() const { return m_start; }
    int periodEnd() const { return m_end; }
    const NumberTable &frequencies() const { return m_statistics.frequency; }
    const ScatterScale &scale() const { return m_scale; }
    StatisticsGridModel *gridModel() const { return m_model; }

Q_SIGNALS:
    // Entry n - 1 for number n.
    void chartRequested(const NumberTable &frequencies);

private:
    enum class Run { Creation, User };
    void computeAndShow(Run run);
    void showScatter();
    void createMenu();
    QWidget *createNumberPanel();
    QWidget *createPeriodGroup();
    QWidget *createViewGroup();
    void followDrawHistory();
    // After a load: the whole history chosen; nothing is recomputed.
    void chooseWholeHistory();
    // New draws: the newest becomes the end of the period, the start stays.
    void chooseNewestEnd();

    const DrawHistoryStore &m_store;
    int m_start = 0;
    int m_end = -1;
    NumberStatistics m_statistics;
    ScatterScale m_scale;

    QLabel *m_periodLabel = nullptr;
    QLabel *m_chartHeader = nullptr;
    QLabel *m_expectedPanel = nullptr;
    QTableView *m_grid = nullptr;
    StatisticsGridModel *m_model = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QButtonGroup *m_viewChoice = nullptr;
    QPushButton *m_bSort = nullptr;
    QPushButton *m_bCharts = nullptr;
    QGroupBox *m_scatterBox = nullptr;
    ScatterLegend *m_legend = nullptr;
};

} // namespace vx
