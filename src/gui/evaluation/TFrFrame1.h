#pragma once

#include <QWidget>

#include <functional>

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

private:
    QTableView *m_grid;
    TicketTableModel *m_model;
};

// Puts a frame on a new page of the page control, named pageName + n with
// Tag n and the caption, and makes it the active page.
void addFramePage(QTabWidget *pageControl, QWidget *frame, const QString &pageName, int n, const QString &caption);

// Lets the player close the pages of a page control: a close button on every
// tab, and a context menu on a tab ("Schließen", "Alle anderen schließen",
// "Alle schließen"). closePage is called for every page to be closed.
void makePagesClosable(QTabWidget *pageControl, const std::function<void(QWidget *page)> &closePage);
// Takes the page out of its page control and frees it.
void removePage(QTabWidget *pageControl, QWidget *page);

// Creates ticket tab n ("TabG" + n, frame "frG" + n) in the page control
// and makes it the active page.
TFrFrame1 *ScheinTabAnlegen(QTabWidget *pageControl, int n, const QString &caption);

} // namespace vx
