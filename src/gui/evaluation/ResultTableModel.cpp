/*
 * Table model of one evaluated ticket's result rows, which setRows replaces as a whole. The
 * display texts come ready-made in each row's cells. RawValueRole gives views the underlying value
 * of a column, and ClassRole gives the win class that drives the colours.
 */
#include "gui/evaluation/ResultTableModel.h"

#include "gui/common/Colours.h"

#include <QBrush>
#include <QFont>

namespace vx {

ResultTableModel::ResultTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ResultTableModel::setRows(std::vector<ResultRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kResultColumnCount;
}

int ResultTableModel::cellClass(const ResultRow &row, int column) const
{
    if (column == ResultPlus5)
        return row.plus5Class;
    if (column == ResultWinnings)
        return row.winClass;
    return 0;
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or a row past the end of m_rows, yields an empty value.
    if (!index.isValid() || std::size_t(index.row()) >= m_rows.size())
        return {};
    const ResultRow &row = m_rows[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return row.cells[std::size_t(column)];
    case RawValueRole:
        switch (column) {
        case ResultDate: return row.drawIndex;
        case ResultPlus5: return row.plus5;
        case ResultField: return row.field;
        case ResultType: return row.type;
        case ResultHits: return row.hits;
        case ResultWinnings: return row.winnings;
        // Any column without its own raw value, the total column among them, returns the row's
        // total.
        default: return row.total;
        }
    // Only the Plus 5 and winnings columns carry a class; every other column reports 0.
    case ClassRole: return cellClass(row, column);
    case Qt::BackgroundRole:
        // The date column stays grey whatever its class. In other columns, a class above zero
        // takes its background and text colours from classBackground and classText.
        if (column == ResultDate)
            return QBrush(QColor(240, 240, 240)); // the fixed column
        return QBrush(cellClass(row, column) > 0 ? classBackground(cellClass(row, column)) : QColor(Qt::white));
    case Qt::ForegroundRole:
        return QBrush(cellClass(row, column) > 0 ? classText(cellClass(row, column)) : QColor(Qt::black));
    case Qt::FontRole:
        if (column == ResultWinnings) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The date is left-aligned, the total right-aligned and every other column centred.
        if (column == ResultDate)
            return int(Qt::AlignLeft);
        return column == ResultTotal ? int(Qt::AlignRight) : int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kResultColumnCount)
        return resultColumnHeaders()[std::size_t(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
