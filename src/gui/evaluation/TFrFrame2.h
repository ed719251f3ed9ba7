#pragma once

#include "evaluation/TicketEvaluation.h"

#include <QWidget>

class QFrame;
class QLabel;
class QTabWidget;
class QTableView;

namespace vx {

class ResultTableModel;

// The frame of a result tab: the period title PGA1, the result grid GA1
// and the legend of the win-class colours PFarben.
class TFrFrame2 : public QWidget
{
    Q_OBJECT
public:
    explicit TFrFrame2(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setRows(std::vector<ResultRow> rows);
    // Fills the legend: classes 1..12 at the right end of the strip.
    void fillLegend();

    QLabel *title() const { return m_title; }
    QTableView *grid() const { return m_grid; }
    ResultTableModel *model() const { return m_model; }
    QFrame *legend() const { return m_legend; }

private:
    QLabel *m_title;
    QTableView *m_grid;
    ResultTableModel *m_model;
    QFrame *m_legend;
};

// Creates result tab k ("TabA" + k, frame "frA" + k) in the page control
// and makes it the active page.
TFrFrame2 *ErgebnisTabAnlegen(QTabWidget *pageControl, int k, const QString &caption);

} // namespace vx
