#pragma once

#include "draws/LiveDrawPatterns.h"

#include <QAbstractTableModel>

namespace vx {

// A grid of the history views over the live patterns, which it follows: new
// draws are new rows, a corrected draw repaints the rows it reaches and a
// rebuilt history resets the grid. A grid whose rows are not the draws
// themselves (a search result) repaints all of its rows instead.
class PatternRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PatternRowsModel(const LiveDrawPatterns *patterns, QObject *parent = nullptr);

protected:
    const DrawPatterns &patterns() const { return m_patterns->patterns(); }
    // The draws the grid has taken in.
    int drawRows() const { return m_rows; }
    // Whether row r is draw r.
    virtual bool rowsAreDraws() const { return true; }
    // Inside the reset of a rebuilt history: what the grid holds of the old one goes.
    virtual void forgetOldDraws() {}

private:
    void drawsAppended();
    void drawsChanged(int first, int last);
    void rebuilt();

    const LiveDrawPatterns *m_patterns;
    int m_rows = 0;
};

} // namespace vx
