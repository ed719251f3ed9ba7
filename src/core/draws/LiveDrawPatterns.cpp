/*
 * Keeps a DrawPatterns object in step with a DrawHistoryStore by reacting to its three signals.
 * Appends and single corrections update the patterns in place, and a replaced history rebuilds
 * them from scratch. Each signal to listeners is sent only after m_patterns already holds the
 * change. Because m_store is a QPointer, a rebuild after the store is gone leaves empty patterns.
 */
#include "draws/LiveDrawPatterns.h"

#include "draws/DrawHistoryStore.h"

namespace vx {

LiveDrawPatterns::LiveDrawPatterns(const DrawHistoryStore &store, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_patterns(store.draws())
{
    connect(&store, &DrawHistoryStore::drawsAppended, this, &LiveDrawPatterns::onDrawsAppended);
    connect(&store, &DrawHistoryStore::drawChanged, this, &LiveDrawPatterns::onDrawChanged);
    connect(&store, &DrawHistoryStore::historyReplaced, this, &LiveDrawPatterns::rebuild);
}

void LiveDrawPatterns::rebuild()
{
    Q_EMIT aboutToRebuild();
    m_patterns = m_store ? DrawPatterns(m_store->draws()) : DrawPatterns();
    Q_EMIT rebuilt();
}

void LiveDrawPatterns::onDrawsAppended()
{
    // The row count before the append is the index of the first new row. No signal is sent when
    // the count did not grow.
    const int first = m_patterns.drawCount();
    m_patterns.append(m_store->draws());
    if (m_patterns.drawCount() > first)
        Q_EMIT appended(first, m_patterns.drawCount() - first);
}

void LiveDrawPatterns::onDrawChanged(int index)
{
    // A change reported for a draw the patterns do not hold yet is ignored.
    if (index < 0 || index >= m_patterns.drawCount())
        return;
    // correct() recomputes the rows from index on, and its result becomes the last row of the
    // changed range.
    Q_EMIT changed(index, m_patterns.correct(m_store->draws(), index));
}

} // namespace vx
