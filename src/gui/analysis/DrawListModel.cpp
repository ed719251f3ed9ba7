#include "gui/analysis/DrawListModel.h"

#include "analysis/CombinationSearch.h"

namespace vx {

DrawListModel::DrawListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DrawListModel::setDraws(std::vector<TGewZahlen> draws)
{
    beginResetModel();
    m_draws = std::move(draws);
    endResetModel();
}

int DrawListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_draws.size());
}

int DrawListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SearchResult::ColumnCount;
}

QVariant DrawListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TGewZahlen &draw = m_draws[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return SearchResult::drawCellText(draw, column);
    case RawValueRole:
        if (column == SearchResult::DateColumn)
            return draw.datum;
        if (column == SearchResult::Plus5Column)
            return draw.plus5Text();
        return int(draw.GZ[std::size_t(column - SearchResult::FirstNumberColumn)]);
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant DrawListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < SearchResult::ColumnCount)
        return SearchResult::columnHeader(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
