#include "gui/common/GridSetup.h"

#include "gui/common/CellDelegate.h"

#include <QFontMetrics>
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

void setGridColumnWidth(QTableView *grid, int column, int width, const QString &widestCell)
{
    const QHeaderView *header = grid->horizontalHeader();
    const QString text = grid->model() ? grid->model()->headerData(column, Qt::Horizontal).toString() : QString();
    int needed = qMax(width, header->fontMetrics().horizontalAdvance(text) + 10);
    if (!widestCell.isEmpty()) {
        QFont bold = grid->font();
        bold.setBold(true);
        needed = qMax(needed, QFontMetrics(bold).horizontalAdvance(widestCell) + 8);
    }
    grid->setColumnWidth(column, needed);
}

} // namespace vx
