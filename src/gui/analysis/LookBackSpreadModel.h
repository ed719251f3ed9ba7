#pragma once

#include "analysis/LookBack.h"

#include <QAbstractTableModel>

#include <optional>

namespace vx {

// How the final balances of a look back spread: a row each for the mean,
// the lowest, the highest and the 10th and 90th percentile, a column for
// the method and one for tips drawn at random.
class LookBackSpreadModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Row { MeanRow, LowestRow, HighestRow, Percentile10Row, Percentile90Row, RowCount };
    enum Column { CaptionColumn, MethodColumn, RandomColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    // The spreads of a finished run, headed by the method's name.
    void setSpreads(const QString &methodName, const BalanceSpread &method, const BalanceSpread &random);
    // Only the captions.
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_methodName;
    std::optional<BalanceSpread> m_method;
    std::optional<BalanceSpread> m_random;
};

} // namespace vx
