#include "gui/common/BalanceChart.h"

#include "common/GermanFormat.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// Noon of the day in local time, as the date axis shows its labels: no
// change of the clocks moves a draw to another day.
QDateTime timeOf(double days)
{
    return QDateTime(dateFromDays(days), QTime(12, 0));
}

void fill(QLineSeries *series, const QString &name, const std::vector<double> &dates, const std::vector<double> &euro)
{
    QList<QPointF> points;
    const std::size_t n = std::min(dates.size(), euro.size());
    points.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i)
        points.append(QPointF(qreal(timeOf(dates[i]).toMSecsSinceEpoch()), euro[i]));
    series->setName(name);
    series->replace(points);
}

} // namespace

BalanceChart::BalanceChart(const QString &name, QWidget *parent)
    : QChartView(parent)
{
    setObjectName(name);
    auto *chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_line = new QLineSeries(chart);
    m_line->setObjectName(u"LineBalance"_s);
    m_line->setPen(QPen(QColor(49, 130, 206), 2));
    m_comparison = new QLineSeries(chart);
    m_comparison->setObjectName(u"LineComparison"_s);
    m_comparison->setPen(QPen(QColor(128, 128, 128), 2, Qt::DashLine));
    chart->addSeries(m_line);
    chart->addSeries(m_comparison);

    m_dates = new QDateTimeAxis(chart);
    m_dates->setFormat(u"dd.MM.yyyy"_s);
    m_dates->setTickCount(6);
    chart->addAxis(m_dates, Qt::AlignBottom);
    m_euro = new QValueAxis(chart);
    m_euro->setLabelFormat(u"%.0f"_s);
    m_euro->setTitleText(u"Saldo in €"_s);
    chart->addAxis(m_euro, Qt::AlignLeft);
    // The room the chart gives the labels is measured for those of the
    // first range; labels of a later, wider range would be cut to "...".
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_dates), static_cast<QAbstractAxis *>(m_euro)})
        axis->setTruncateLabels(false);
    for (QLineSeries *series : {m_line, m_comparison}) {
        series->attachAxis(m_dates);
        series->attachAxis(m_euro);
    }
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 220);
    clearLines();
}

void BalanceChart::showLines(const std::vector<double> &dates, const QString &lineName,
                             const std::vector<double> &lineEuro, const QString &comparisonName,
                             const std::vector<double> &comparisonEuro)
{
    fill(m_line, lineName, dates, lineEuro);
    fill(m_comparison, comparisonName, dates, comparisonEuro);
    if (dates.empty()) {
        clearLines();
        return;
    }
    // A period of one draw still gets a day on either side.
    const auto [first, last] = std::minmax_element(dates.begin(), dates.end());
    const double pad = *first == *last ? 1.0 : 0.0;
    m_dates->setRange(timeOf(*first - pad), timeOf(*last + pad));
    // No day twice on the axis.
    m_dates->setTickCount(std::clamp(int(*last - *first + 2 * pad) + 1, 2, 6));
    double low = 0.0;
    double high = 0.0;
    for (const std::vector<double> *values : {&lineEuro, &comparisonEuro})
        for (double v : *values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    const double margin = std::max(1.0, (high - low) * 0.05);
    showEuroAxis(low - margin, high + margin);
    showAxes(true);
}

void BalanceChart::showEuroAxis(double low, double high)
{
    m_euro->setRange(low, high);
    m_euro->applyNiceNumbers();
}

void BalanceChart::showAxes(bool shown)
{
    m_dates->setVisible(shown);
    m_euro->setVisible(shown);
    chart()->legend()->setVisible(shown);
}

void BalanceChart::clearLines()
{
    m_line->clear();
    m_comparison->clear();
    showEuroAxis(-1, 1);
    showAxes(false);
}

} // namespace vx
