/*
 * Keeps a table model in step with a LiveDrawPatterns source: m_rows holds how many draws the
 * model has taken in, appended draws become inserted rows and changed draws repaint. A rebuild
 * wraps a full model reset between the source's aboutToRebuild and rebuilt signals.
 */
#include "gui/draws/PatternRowsModel.h"

#include <algorithm>

namespace vx {

PatternRowsModel::PatternRowsModel(const LiveDrawPatterns *patterns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_patterns(patterns)
    , m_rows(patterns->patterns().drawCount())
{
    connect(m_patterns, &LiveDrawPatterns::appended, this, &PatternRowsModel::drawsAppended);
    connect(m_patterns, &LiveDrawPatterns::changed, this, &PatternRowsModel::drawsChanged);
    connect(m_patterns, &LiveDrawPatterns::aboutToRebuild, this, &PatternRowsModel::beginResetModel);
    connect(m_patterns, &LiveDrawPatterns::rebuilt, this, &PatternRowsModel::rebuilt);
}

void PatternRowsModel::drawsAppended()
{
    const int rows = patterns().drawCount();
    // A signal that adds no draws is ignored, so a repeated appended signal inserts nothing.
    if (rows <= m_rows)
        return;
    // Subclasses whose rows are not draws only record the new count; no rows are inserted for
    // them.
    if (!rowsAreDraws()) {
        m_rows = rows;
        return;
    }
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

void PatternRowsModel::drawsChanged(int first, int last)
{
    const int columns = columnCount();
    // The last row is clamped to the rows taken in; e.g. changed draws 5..12 with 10 rows repaint
    // rows 5..9.
    if (rowsAreDraws())
        Q_EMIT dataChanged(index(first, 0), index(std::min(last, m_rows - 1), columns - 1));
    else if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}

void PatternRowsModel::rebuilt()
{
    // forgetOldDraws runs before endResetModel, so views reading after the reset see none of the
    // old rows.
    m_rows = patterns().drawCount();
    forgetOldDraws();
    endResetModel();
}

} // namespace vx
