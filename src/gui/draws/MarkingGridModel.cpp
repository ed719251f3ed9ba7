/*
 * Presents the live draw patterns as a table with one date column and one column per drawn number,
 * each number's background chosen by the current marking rule. Rows follow PatternRowsModel, and a
 * rule change only repaints the backgrounds.
 */
#include "gui/draws/MarkingGridModel.h"

#include "common/GermanFormat.h"
#include "gui/common/Colours.h"

#include <QBrush>

using namespace Qt::Literals::StringLiterals;

namespace vx {

MarkingGridModel::MarkingGridModel(const LiveDrawPatterns *patterns, QObject *parent)
    : PatternRowsModel(patterns, parent)
{
}

void MarkingGridModel::setRule(MarkingRule rule, int endDigit)
{
    // An unchanged rule and end digit emit nothing, so repeated equal calls cause no repaint.
    if (rule == m_rule && endDigit == m_endDigit)
        return;
    m_rule = rule;
    m_endDigit = endDigit;
    // Only the number columns depend on the rule. An empty grid would give an invalid index range,
    // so no signal is sent then.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, ColFirstNumber), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int MarkingGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : drawRows();
}

int MarkingGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MarkingGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int draw = index.row();
    if (index.column() == ColDate) {
        switch (role) {
        case Qt::DisplayRole: return dateText(patterns().date(draw));
        case RawValueRole: return patterns().date(draw);
        default: return {};
        }
    }
    // Column 1 maps to index 0 of the sorted numbers, the smallest; a 0 there is shown as an empty
    // cell.
    const int number = patterns().sorted(draw).GZ[std::size_t(index.column() - ColFirstNumber)];
    switch (role) {
    case Qt::DisplayRole: return number == 0 ? QString() : QString::number(number);
    case RawValueRole: return number;
    case Qt::BackgroundRole:
        // The first draw has no previous draw, so the colouring gets null instead of the prior
        // numbers.
        return QBrush(
            toColor(markingColour(m_rule, number, m_endDigit, draw > 0 ? &patterns().numbers(draw - 1) : nullptr)));
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant MarkingGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return section == ColDate ? u"Datum"_s : QString::number(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
