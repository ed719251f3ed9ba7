/*
 * Presents draws as a date column, one column per possible number and a repeater column, holding
 * either all draws or the draws of a search result listed in m_found. For all draws the row count
 * comes from PatternRowsModel. For found draws it follows the found list, with one empty row when
 * the list is empty, and drawAt turns a row into a draw index.
 */
#include "gui/draws/PatternGridModel.h"

#include "common/GermanFormat.h"
#include "gui/common/Colours.h"

#include <QBrush>

using namespace Qt::Literals::StringLiterals;

namespace vx {

PatternGridModel::PatternGridModel(const LiveDrawPatterns *patterns, Content content, QObject *parent)
    : PatternRowsModel(patterns, parent)
    , m_content(content)
{
}

void PatternGridModel::setFoundDraws(std::vector<int> draws)
{
    // The whole row set changes at once, so the model is reset rather than given inserts or
    // removes.
    beginResetModel();
    m_found = std::move(draws);
    endResetModel();
}

int PatternGridModel::drawAt(int row) const
{
    if (m_content == Content::AllDraws)
        return row;
    // Rows past the list, including the single row of an empty result, give -1, which data answers
    // with nothing.
    return row < int(m_found.size()) ? m_found[std::size_t(row)] : -1;
}

int PatternGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_content == Content::AllDraws)
        return drawRows();
    // An empty result still has one row, whose cells are all empty.
    return m_found.empty() ? 1 : int(m_found.size());
}

int PatternGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PatternGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int draw = drawAt(index.row());
    if (draw < 0)
        return {};
    const int column = index.column();
    if (column == ColDate)
        return dateData(draw, role);
    if (column == ColRepeaters)
        return repeaterData(draw, role);
    // Column n from ColFirstNumber on stands for number n: column 1 is number 1, column 70 is
    // number 70.
    return numberData(draw, column - ColFirstNumber + 1, role);
}

QVariant PatternGridModel::dateData(int draw, int role) const
{
    switch (role) {
    case Qt::DisplayRole: return dateText(patterns().date(draw));
    case RawValueRole: return patterns().date(draw);
    default: return {};
    }
}

QVariant PatternGridModel::numberData(int draw, int number, int role) const
{
    // Found draws use the colouring that only tells drawn from not drawn (0 or 1); all draws show
    // the run length.
    const PatternColouring colouring
        = m_content == Content::AllDraws ? PatternColouring::Runs : PatternColouring::DrawnOnly;
    switch (role) {
    case RawValueRole: return patterns().shownRunLength(draw, number, colouring);
    // Only the background and the raw value carry the run length; number cells show no text.
    case Qt::BackgroundRole: return QBrush(toColor(patternColour(patterns().shownRunLength(draw, number, colouring))));
    default: return {};
    }
}

QVariant PatternGridModel::repeaterData(int draw, int role) const
{
    // Without a count, as for the first draw, the cell gets empty text, a null raw value and a
    // white background.
    const std::optional<int> count = patterns().repeaterCount(draw);
    switch (role) {
    case Qt::DisplayRole: return count ? QString::number(*count) : QString();
    case RawValueRole: return count ? QVariant(*count) : QVariant();
    case Qt::BackgroundRole: return QBrush(toColor(count ? repeaterCountColour(*count) : kWhite));
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant PatternGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        if (section == ColDate)
            return u"Datum"_s;
        return section == ColRepeaters ? u"Wdh"_s : QString::number(section);
    }
    // The found draws' date header sits at the left.
    if (role == Qt::TextAlignmentRole && section == ColDate && m_content == Content::FoundDraws)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vx
