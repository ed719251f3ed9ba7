#pragma once

#include "gui/draws/PatternRowsModel.h"

#include <vector>

namespace vx {

// A grid of the pattern view: one row per draw with its date, a cell for
// each number 1..70 and the repeater count "Wdh". The grid of all draws
// (g1) colours the drawn numbers by their runs; the grid of the draws
// found by Sondieren (g2) shows which numbers were drawn, and one empty
// row when none was found; a rebuilt history empties the search result.
class PatternGridModel : public PatternRowsModel
{
    Q_OBJECT
public:
    enum Column { ColDate = 0, ColFirstNumber = 1, ColRepeaters = 1 + kHighestNumber };
    static constexpr int ColumnCount = ColRepeaters + 1;
    enum class Content {
        AllDraws,   // every draw, numbers in their run colours
        FoundDraws, // the draws of the last search, drawn numbers in the first-draw colour
    };
    // The date as days since 30.12.1899; the run length a number's cell
    // shows (0: not drawn; only 0 or 1 among the found draws); the repeater
    // count (none for the first draw). Nothing in the empty row.
    static constexpr int RawValueRole = Qt::UserRole;

    PatternGridModel(const LiveDrawPatterns *patterns, Content content, QObject *parent = nullptr);

    // The rows of a search result, in history order; none gives the one
    // empty row.
    void setFoundDraws(std::vector<int> draws);
    // The draw of a row; -1 for the empty row.
    int drawAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    bool rowsAreDraws() const override { return m_content == Content::AllDraws; }
    void forgetOldDraws() override { m_found.clear(); }

private:
    QVariant dateData(int draw, int role) const;
    QVariant numberData(int draw, int number, int role) const;
    QVariant repeaterData(int draw, int role) const;

    Content m_content;
    std::vector<int> m_found;
};

} // namespace vx
