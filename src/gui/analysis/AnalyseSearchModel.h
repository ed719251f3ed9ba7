#pragma once

#include "analysis/CombinationSearch.h"

#include <QAbstractTableModel>

#include <optional>

namespace vx {

// The result grid G1 of the combination search: one row per hit, texts
// made on demand from the compact rows of the search. Without rows it
// shows blank rows: one after a search without hits, and as many as
// before when the grid is emptied ahead of a combination search.
class AnalyseSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // SearchResult::CellFill of a cell, as an int.
    static constexpr int FillRole = Qt::UserRole;

    explicit AnalyseSearchModel(QObject *parent = nullptr);

    void setResult(SearchResult result);
    // Empties every cell below the header and keeps the row count.
    void blank();
    const SearchResult *result() const { return m_result ? &*m_result : nullptr; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool holdsRow(int row) const;

    std::optional<SearchResult> m_result;
    int m_blankRows = 1;
};

} // namespace vx
