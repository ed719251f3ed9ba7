#include "gui/analysis/AnalyseRankingModel.h"

#include "gui/analysis/AnalyseStyle.h"

namespace vx {

namespace {
constexpr int kColumns = 3;
}

AnalyseRankingModel::AnalyseRankingModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AnalyseRankingModel::setList(std::vector<RankedCombination> list, int places)
{
    beginResetModel();
    m_list = std::move(list);
    m_rows = qMax(places, int(m_list.size()));
    m_numbered = true;
    endResetModel();
}

void AnalyseRankingModel::clear()
{
    beginResetModel();
    m_list.clear();
    m_rows = kBlankRows;
    endResetModel();
}

int AnalyseRankingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int AnalyseRankingModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant AnalyseRankingModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0 && m_list.empty() && m_numbered)
            return QString::number(index.row() + 1);
        return rankingCellText(m_list, index.row() + 1, column);
    case Qt::BackgroundRole: return analyseCellBrush(column == 0 ? AnalyseCell::Fixed : AnalyseCell::Plain);
    case Qt::TextAlignmentRole: return int(column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    default: return {};
    }
}

QVariant AnalyseRankingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return rankingColumnHeader(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
