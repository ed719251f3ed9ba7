#pragma once

#include "draws/NumberSet.h"
#include "tickets/TicketRecord.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace vx {

// The ticket grid G1: row 1 starts with "Plus 5 text | ja/nein", each used
// field has one row with its stake in euro, its type and its numbers.
// Numbers drawn in the single evaluated draw are marked green.
class TicketTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColPlus5 = 0, ColStake = 1, ColType = 2, ColFirstNumber = 3 };
    static constexpr int ColumnCount = 13;
    static constexpr int RawValueRole = Qt::UserRole;

    explicit TicketTableModel(QObject *parent = nullptr);

    void setTicket(const TSchein &ticket);
    // The numbers of the single evaluated draw; empty: none is marked.
    void setDrawnNumbers(const NumberSet &drawn);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static int columnWidth(int column);

private:
    QList<QStringList> m_rows; // row texts, column 0 .. 12
    NumberSet m_drawn;
};

} // namespace vx
