#include "gui/analysis/AnalyseSearchModel.h"

#include "gui/analysis/AnalyseStyle.h"

namespace vx {

AnalyseSearchModel::AnalyseSearchModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AnalyseSearchModel::setResult(SearchResult result)
{
    beginResetModel();
    m_result = std::move(result);
    m_blankRows = 1;
    endResetModel();
}

void AnalyseSearchModel::blank()
{
    const int rows = rowCount();
    beginResetModel();
    m_result.reset();
    m_blankRows = rows;
    endResetModel();
}

bool AnalyseSearchModel::holdsRow(int row) const
{
    return m_result && row < m_result->rowCount();
}

int AnalyseSearchModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_result && m_result->rowCount() > 0 ? m_result->rowCount() : m_blankRows;
}

int AnalyseSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SearchResult::ColumnCount;
}

QVariant AnalyseSearchModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool fixed = column == SearchResult::DateColumn;
    switch (role) {
    case Qt::DisplayRole: return holdsRow(row) ? m_result->cellText(row, column) : QString();
    case FillRole: return int(holdsRow(row) ? m_result->cellFill(row, column) : SearchResult::CellFill::Plain);
    case Qt::BackgroundRole: {
        const auto fill = holdsRow(row) ? m_result->cellFill(row, column) : SearchResult::CellFill::Plain;
        return analyseCellBrush(fill == SearchResult::CellFill::Hit ? AnalyseCell::Hit
                                    : fixed                         ? AnalyseCell::Fixed
                                                                    : AnalyseCell::Plain);
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant AnalyseSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < SearchResult::ColumnCount)
        return SearchResult::columnHeader(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
