#pragma once

#include "draws/DrawPatterns.h"

#include <QObject>
#include <QPointer>

namespace vx {

class DrawHistoryStore;

// The patterns of the store's draws, kept up to date: appended draws add
// their rows, a corrected draw recomputes the rows it reaches, and a loaded
// history rebuilds them all. Each change is announced after the patterns
// hold it:
//   appended(first, count) - rows first .. first + count - 1 are new,
//   changed(first, last)   - rows first .. last may show something else,
//   aboutToRebuild(), rebuilt() - around a rebuild from a loaded history.
class LiveDrawPatterns : public QObject
{
    Q_OBJECT

public:
    explicit LiveDrawPatterns(const DrawHistoryStore &store, QObject *parent = nullptr);

    const DrawPatterns &patterns() const { return m_patterns; }

Q_SIGNALS:
    void appended(int first, int count);
    void changed(int first, int last);
    void aboutToRebuild();
    void rebuilt();

private:
    void rebuild();
    void onDrawsAppended();
    void onDrawChanged(int index);

    QPointer<const DrawHistoryStore> m_store;
    DrawPatterns m_patterns;
};

} // namespace vx
