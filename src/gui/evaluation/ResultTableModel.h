#pragma once

#include "evaluation/TicketEvaluation.h"

#include <QAbstractTableModel>

#include <vector>

namespace vx {

// The result grid GA1 of one evaluated ticket. Texts come from the engine;
// the Plus 5 and Gewinn cells are coloured by their classes.
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int RawValueRole = Qt::UserRole;
    static constexpr int ClassRole = Qt::UserRole + 1;

    explicit ResultTableModel(QObject *parent = nullptr);
    void setRows(std::vector<ResultRow> rows);
    const std::vector<ResultRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int cellClass(const ResultRow &row, int column) const;
    std::vector<ResultRow> m_rows;
};

} // namespace vx
