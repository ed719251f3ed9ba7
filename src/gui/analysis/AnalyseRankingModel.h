#pragma once

#include "analysis/CombinationRanking.h"

#include <QAbstractTableModel>

#include <vector>

namespace vx {

// One list of the combination ranking, Tops (GK1) or Flops (GK2):
// position, combination and count. An empty grid has nine rows; a filled
// one has a row for every place of the list, blank below its last
// combination. Emptying a filled grid keeps the positions of its nine rows.
class AnalyseRankingModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kBlankRows = 9;

    explicit AnalyseRankingModel(QObject *parent = nullptr);

    void setList(std::vector<RankedCombination> list, int places = kRankingListLength);
    void clear();
    const std::vector<RankedCombination> &list() const { return m_list; }
    // True when row 1 holds a combination.
    bool holdsCombinations() const { return !m_list.empty(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<RankedCombination> m_list;
    int m_rows = kBlankRows;
    bool m_numbered = false; // positions stay once a list was shown
};

} // namespace vx
