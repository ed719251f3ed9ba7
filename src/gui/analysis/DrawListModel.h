#pragma once

#include "draws/DrawRecord.h"

#include <QAbstractTableModel>

#include <vector>

namespace vx {

// The draw history as a grid: one row per draw, oldest first, in the
// columns of the search grid ("Datum", "Plus 5", "1" .. "20"), text centred.
// A draw without a Plus 5 number leaves that cell empty.
class DrawListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The date as days since 30.12.1899, the Plus 5 text, or the number.
    static constexpr int RawValueRole = Qt::UserRole;

    explicit DrawListModel(QObject *parent = nullptr);

    void setDraws(std::vector<TGewZahlen> draws);
    const std::vector<TGewZahlen> &draws() const { return m_draws; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TGewZahlen> m_draws;
};

} // namespace vx
