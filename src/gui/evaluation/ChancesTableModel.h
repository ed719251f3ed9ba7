#pragma once

#include "evaluation/ExpectedReturn.h"

#include <QAbstractTableModel>

namespace vx {

// The chances of one game: a row per hit count, the best first, with its
// exact chance, "1 zu" that chance and the payout, then two highlighted
// rows, the expected payout of one play and that in percent of the stake.
class ChancesTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { HitsColumn, ProbabilityColumn, OddsColumn, PayoutColumn, ColumnCount };
    // The decimals of the chances and of the expected payout in euro.
    static constexpr int kProbabilityDecimals = 12;
    static constexpr int kExpectationDecimals = 4;

    ChancesTableModel(const QString &hitsHeader, QObject *parent = nullptr);

    void setExpectation(GameExpectation expectation);
    const GameExpectation &expectation() const { return m_expectation; }
    // The first of the two rows of the expectation.
    int expectationRow() const { return int(m_expectation.outcomes.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, int column) const;

    QString m_hitsHeader;
    GameExpectation m_expectation;
};

} // namespace vx
