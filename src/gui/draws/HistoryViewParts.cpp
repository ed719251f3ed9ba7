/*
 * Builds the pieces that both draw history views set up the same way: a toolbar of captioned
 * picture buttons, the help key, and table views with fixed row and column sizes whose full width
 * can be measured, so a window can be sized to show every column.
 */
#include "gui/draws/HistoryViewParts.h"
#include "gui/common/Pictures.h"

#include "gui/common/GridSetup.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QToolBar *addViewToolbar(QMainWindow *window)
{
    QToolBar *bar = addWindowToolbar(window);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bar;
}

QAction *addCaptionButton(QToolBar *toolbar, const QString &name, const QString &pictureName, const QString &caption)
{
    auto *action = new QAction(picture(pictureName), caption, toolbar);
    action->setObjectName(name);
    toolbar->addAction(action);
    // Naming the toolbar's button widget as well as the action lets the button be found under the
    // same object name.
    if (QWidget *button = toolbar->widgetForAction(action))
        button->setObjectName(name);
    return action;
}

void addViewHelpKey(QMainWindow *window)
{
    addHelpKey(window, helpcontext::HistoryViews);
}

void setUpHistoryGrid(QTableView *grid, int rowHeight, int dateWidth, int cellWidth)
{
    setUpGrid(grid, rowHeight);
    QHeaderView *header = grid->horizontalHeader();
    header->setDefaultSectionSize(cellWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGridColumnWidth(grid, 0, dateWidth, u"00.00.0000"_s);
}

int fullGridWidth(const QTableView *grid)
{
    // The frame counts on both sides, and the vertical scroll bar is always on, so its width
    // always counts; e.g. with a frame of 1, a bar of 17 and columns 64 + 70 × 18 + 30 = 1354, the
    // width is 1373.
    int width = grid->frameWidth() * 2 + grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        width += grid->columnWidth(column);
    return width;
}

} // namespace vx
