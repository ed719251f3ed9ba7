#pragma once

#include "evaluation/Balance.h"

#include <QAbstractTableModel>

namespace vx {

// The grids of the balance window. Each holds the balance it shows.

// A row per draw: date, stakes, KENO and Plus 5 winnings, all winnings and
// the running balance.
class BalanceDrawModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { DateColumn, StakeColumn, KenoColumn, Plus5Column, WinningsColumn, BalanceColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setBalance(const BalanceResult &result);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<BalanceDraw> m_draws;
};

// Two rows, what happened and what was to be expected: stakes, winnings,
// balance and the return in percent.
class BalanceTotalsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Row { SeenRow, ExpectedRow, RowCount };
    enum Column { CaptionColumn, StakeColumn, WinningsColumn, BalanceColumn, ReturnColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setBalance(const BalanceResult &result);
    // Only the captions.
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, int column) const;

    BalanceResult m_totals; // without its draws
    bool m_shown = false;
};

// A row per type played and hit count: the plays seen with that many hits
// against the plays expected.
class HitTallyModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { TypeColumn, HitsColumn, SeenColumn, ExpectedColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setBalance(const BalanceResult &result);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        int type = 0;
        int hits = 0;
        qint64 seen = 0;
        Fraction expected;
    };
    std::vector<Row> m_rows;
};

} // namespace vx
