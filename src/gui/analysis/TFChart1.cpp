#include "gui/analysis/TFChart1.h"

#include "app/AppConstants.h"
#include "draws/KenoRules.h"

#include "gui/analysis/StatisticsMenus.h"
#include "gui/common/Routing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QMenu>
#include <QMenuBar>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QColor chartSeriesColour()
{
    return QColor(191, 255, 128);
}

QColor chartBarColour()
{
    return QColor(117, 255, 148);
}

TFChart1::TFChart1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"TFChart1"_s);
    createStatisticsToolbar(this, u"BitBtn3"_s, true, HelpContext);
    createMenu();

    m_bars = new QBarSet(u"Bar"_s, this);
    m_bars->setColor(chartSeriesColour());
    m_bars->setLabelColor(Qt::black);
    m_series = new QBarSeries(this);
    m_series->setObjectName(u"Series1"_s);
    m_series->append(m_bars);
    m_series->setBarWidth(0.8);
    // The values stand upright above the bars, so that 70 of them fit.
    m_series->setLabelsVisible(true);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    m_series->setLabelsAngle(-90);
    m_series->setLabelsFormat(u"@value"_s);

    m_chart = new QChart;
    m_chart->setObjectName(u"Chart1"_s);
    m_chart->addSeries(m_series);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(6, 6, 6, 6));
    // Positions 0..69 for the numbers 1..70; the axes themselves are not drawn.
    auto *bottom = new QBarCategoryAxis(m_chart);
    QStringList positions;
    for (int x = 0; x < kHighestNumber; ++x)
        positions.append(QString::number(x));
    bottom->append(positions);
    bottom->setVisible(false);
    m_chart->addAxis(bottom, Qt::AlignBottom);
    m_series->attachAxis(bottom);
    auto *left = new QValueAxis(m_chart);
    left->setRange(0, 1);
    left->setVisible(false);
    m_chart->addAxis(left, Qt::AlignLeft);
    m_series->attachAxis(left);

    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(u"Chart1"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    setCentralWidget(m_view);

    resize(900, 480);
    setWindowTitle(vx::windowTitle(WindowTitle::Chart1));
}

void TFChart1::createMenu()
{
    addTicketAndAnalysisMenus(this, false);
    QMenu *update = menuBar()->addMenu(u"A&ktualisierung"_s);
    routeTo(update->addAction(u"&Gewinnzahlen-Aktualisierung"_s), WindowId::Gewinnzahlen);
    addExtrasMenu(this);
    addHelpMenu(this);
}

void TFChart1::showFrequencies(const NumberTable &counts)
{
    m_chart->setTitle(QString());
    m_bars->remove(0, m_bars->count());
    QList<qreal> values;
    values.reserve(int(counts.size()));
    for (int count : counts)
        values.append(count);
    m_bars->append(values);
    m_bars->setColor(chartBarColour());
    const int highest = *std::max_element(counts.begin(), counts.end());
    // Room above the highest bar for its upright value.
    if (auto *left = qobject_cast<QValueAxis *>(m_chart->axes(Qt::Vertical).value(0)))
        left->setRange(0, std::max(1.0, highest * 1.12));
    show();
    raise();
    activateWindow();
}

} // namespace vx
