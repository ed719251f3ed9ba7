#include "gui/common/GridSetup.h"

#include "gui/common/CellDelegate.h"

#include <QHeaderView>
#include <QTableView>

namespace vx {

void setUpGrid(QTableView *grid, int rowHeight)
{
    grid->setItemDelegate(new CellDelegate(grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setMinimumSectionSize(10);
    grid->setShowGrid(true);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void setGridColumnWidth(QTableView *grid, int column, int width)
{
    const QHeaderView *header = grid->horizontalHeader();
    const QString text = grid->model() ? grid->model()->headerData(column, Qt::Horizontal).toString() : QString();
    grid->setColumnWidth(column, qMax(width, header->fontMetrics().horizontalAdvance(text) + 10));
}

} // namespace vx
