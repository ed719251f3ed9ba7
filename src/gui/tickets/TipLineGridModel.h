#pragma once

#include "tickets/TipLineImport.h"

#include <QAbstractTableModel>

namespace vx {

// The grid G1 of the tip-line import: column 0 the line number ("  Reihe"),
// columns 1 to 10 the cells of each line as read, one row per line.
class TipLineGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColLine = 0, ColFirstCell = 1 };
    static constexpr int ColumnCount = 1 + kTipLineColumns;
    // Column 0: the line number as an int; columns 1..10: the cell's text.
    static constexpr int RawValueRole = Qt::UserRole;

    explicit TipLineGridModel(QObject *parent = nullptr);

    void setLines(QList<TipLine> lines);
    // Empties every cell of columns 1..10; the lines and their numbers stay.
    void clearCells();
    const QList<TipLine> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TipLine> m_lines;
};

} // namespace vx
