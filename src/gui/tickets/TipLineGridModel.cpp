#include "gui/tickets/TipLineGridModel.h"

#include <QBrush>
#include <QColor>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

const QColor kFixedColumn(240, 240, 240);

} // namespace

TipLineGridModel::TipLineGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TipLineGridModel::setLines(QList<TipLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void TipLineGridModel::clearCells()
{
    for (TipLine &line : m_lines)
        line.cells.clear();
    if (!m_lines.isEmpty())
        Q_EMIT dataChanged(index(0, ColFirstCell), index(rowCount() - 1, ColumnCount - 1),
                           {Qt::DisplayRole, RawValueRole});
}

int TipLineGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int TipLineGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TipLineGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return column == ColLine ? QString::number(row + 1) : m_lines.at(row).cell(column);
    case RawValueRole: return column == ColLine ? QVariant(row + 1) : QVariant(m_lines.at(row).cell(column));
    case Qt::BackgroundRole: return QBrush(column == ColLine ? kFixedColumn : QColor(Qt::white));
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant TipLineGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole: return section == ColLine ? u"  Reihe"_s : QString::number(section);
    case Qt::TextAlignmentRole:
        return section == ColLine ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    default: return {};
    }
}

} // namespace vx
