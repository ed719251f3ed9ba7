/*
 * Provides the ticket frame, a single table view over a TicketTableModel, and free helpers for the
 * tab widget that holds such frames. addFramePage wraps any frame in a new page named pageName +
 * n, keeps n on that page as the property "Tag", and makes it the current page. makePagesClosable
 * sends both the tab close button and a tab context menu to the caller's closePage, which decides
 * how a page goes; removePage is one way. ScheinTabAnlegen joins a new frame to addFramePage.
 */
#include "gui/evaluation/TFrFrame1.h"

#include "gui/common/GridSetup.h"
#include "gui/evaluation/TicketTableModel.h"

#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

TFrFrame1::TFrFrame1(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableView(this))
    , m_model(new TicketTableModel(this))
{
    m_grid->setObjectName(u"G1"_s);
    m_grid->setModel(m_model);
    setUpGrid(m_grid, 17);
    // The first column's widest text is the Plus 5 line of a ticket.
    for (int c = 0; c < TicketTableModel::ColumnCount; ++c)
        setGridColumnWidth(m_grid, c, TicketTableModel::columnWidth(c), c == 0 ? u"00000 | nein"_s : QString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void addFramePage(QTabWidget *pageControl, QWidget *frame, const QString &pageName, int n, const QString &caption)
{
    // Has no parent until addTab hands it to the tab widget.
    auto *page = new QWidget;
    page->setObjectName(pageName + QString::number(n));
    page->setProperty("Tag", n);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    pageControl->addTab(page, caption);
    pageControl->setCurrentWidget(page);
}

void makePagesClosable(QTabWidget *pageControl, const std::function<void(QWidget *page)> &closePage)
{
    pageControl->setTabsClosable(true);
    // A close click is passed on as the page widget, not its index; an index without a widget is
    // ignored.
    QObject::connect(pageControl, &QTabWidget::tabCloseRequested, pageControl, [pageControl, closePage](int index) {
        if (QWidget *page = pageControl->widget(index))
            closePage(page);
    });
    // Every page but `keep` (none: all of them).
    const auto closeAllBut = [pageControl, closePage](const QWidget *keep) {
        // The pages are collected first and closed afterwards, because closing can take tabs out
        // and shift the indices the loop walks.
        QList<QWidget *> pages;
        for (int i = 0; i < pageControl->count(); ++i)
            if (pageControl->widget(i) != keep)
                pages.append(pageControl->widget(i));
        for (QWidget *page : pages)
            closePage(page);
    };
    QTabBar *tabs = pageControl->tabBar();
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabs, &QWidget::customContextMenuRequested, pageControl,
                     [pageControl, tabs, closePage, closeAllBut](const QPoint &at) {
                         const int index = tabs->tabAt(at);
                         // A right click outside any tab opens no menu.
                         if (index < 0)
                             return;
                         // Guarded pointer: if the page is deleted while the menu is open, the
                         // actions find null and do nothing.
                         const QPointer<QWidget> page = pageControl->widget(index);
                         auto *menu = new QMenu(tabs);
                         menu->setObjectName(u"TabMenu"_s);
                         // A new menu is built for each request and deletes itself once closed.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         QObject::connect(menu->addAction(u"Schließen"_s), &QAction::triggered, pageControl,
                                          [page, closePage] {
                                              if (page)
                                                  closePage(page);
                                          });
                         QAction *others = menu->addAction(u"Alle anderen schließen"_s);
                         // With only one tab there are no others to close.
                         others->setEnabled(pageControl->count() > 1);
                         QObject::connect(others, &QAction::triggered, pageControl, [page, closeAllBut] {
                             if (page)
                                 closeAllBut(page);
                         });
                         QObject::connect(menu->addAction(u"Alle schließen"_s), &QAction::triggered, pageControl,
                                          [closeAllBut] { closeAllBut(nullptr); });
                         menu->popup(tabs->mapToGlobal(at));
                     });
}

void removePage(QTabWidget *pageControl, QWidget *page)
{
    // The tab goes at once, but the widget is deleted later, after control returns to the event
    // loop rather than during the signal that asked for it.
    pageControl->removeTab(pageControl->indexOf(page));
    page->deleteLater();
}

TFrFrame1 *ScheinTabAnlegen(QTabWidget *pageControl, int n, const QString &caption)
{
    auto *frame = new TFrFrame1;
    frame->setObjectName(u"frG"_s + QString::number(n));
    addFramePage(pageControl, frame, u"TabG"_s, n, caption);
    return frame;
}

} // namespace vx
