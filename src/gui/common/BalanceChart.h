#pragma once

#include <QChartView>
#include <QString>

#include <vector>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace vx {

// The running balance over a period of draws: the player's line, solid,
// beside a dashed line to compare it with (the expected balance, or tips
// drawn at random), in euro over the dates of the draws.
class BalanceChart : public QChartView
{
    Q_OBJECT
public:
    explicit BalanceChart(const QString &name, QWidget *parent = nullptr);

    // One value in euro per date (days since 30.12.1899) on each line.
    void showLines(const std::vector<double> &dates, const QString &lineName, const std::vector<double> &lineEuro,
                   const QString &comparisonName, const std::vector<double> &comparisonEuro);
    void clearLines();

    QLineSeries *line() const { return m_line; }
    QLineSeries *comparison() const { return m_comparison; }

private:
    void showEuroAxis(double low, double high);
    void showAxes(bool shown);

    QLineSeries *m_line = nullptr;
    QLineSeries *m_comparison = nullptr;
    QDateTimeAxis *m_dates = nullptr;
    QValueAxis *m_euro = nullptr;
};

} // namespace vx
