#pragma once

#include "analysis/NumberStatistics.h"

#include <QAbstractTableModel>

class QTableView;

#include <array>

namespace vx {

// The 7 × 10 number grid of the statistics window. Each of the 70 slots is
// a pair of cells, one above the other: the number placed there (bold, on
// light green) and its value, coloured by scatter class. Rows 0, 2, .. 12
// hold the numbers, rows 1, 3, .. 13 the values; slot s (1..70) sits in
// pair row (s - 1) / 10, column (s - 1) % 10.
class StatisticsGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int Columns = 10;
    static constexpr int SlotRows = 7;
    static constexpr int SlotCount = Columns * SlotRows;

    static constexpr int RawValueRole = Qt::UserRole;         // the number or the value, as int
    static constexpr int ScatterClassRole = Qt::UserRole + 1; // value cells: 0..6, or kNeutralColours
    static constexpr int SlotRole = Qt::UserRole + 2;         // 1..70

    explicit StatisticsGridModel(QObject *parent = nullptr);

    // Every number in its own slot with value 0 and the standard colours.
    void reset();
    void setSlots(const std::array<StatisticsSlot, SlotCount> &slots);
    static int slotOf(const QModelIndex &index) { return index.row() / 2 * Columns + index.column() + 1; }
    static bool isValueCell(const QModelIndex &index) { return index.row() % 2 == 1; }
    static QModelIndex numberCell(const QAbstractItemModel *model, int slot);
    static QModelIndex valueCell(const QAbstractItemModel *model, int slot);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::array<StatisticsSlot, SlotCount> m_slots{};
};

// Background of the number cells.
QColor numberCellColour();

// The view of such a grid, of a fixed size: no headers, frame, focus or
// scroll bars; columns columnWidth wide (wider where the font needs it),
// number rows numberRowHeight and value rows valueRowHeight high.
QTableView *createNumberGridView(StatisticsGridModel *model, const QString &name, int columnWidth, int numberRowHeight,
                                 int valueRowHeight, QWidget *parent);

} // namespace vx
