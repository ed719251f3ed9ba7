#pragma once

#include <QWidget>

class QTabWidget;
class QTableView;

namespace vx {

class TicketTableModel;

// The frame of a ticket tab: the ticket grid G1.
class TFrFrame1 : public QWidget
{
    Q_OBJECT
public:
    explicit TFrFrame1(QWidget *parent = nullptr);
    QTableView *grid() const { return m_grid; }
    TicketTableModel *model() const { return m_model; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    QTableView *m_grid;
    TicketTableModel *m_model;
    int m_tag = 0;
};

// Creates ticket tab n ("TabG" + n, frame "frG" + n) in the page control
// and makes it the active page.
TFrFrame1 *ScheinTabAnlegen(QTabWidget *pageControl, int n, const QString &caption);

} // namespace vx
