#include "gui/analysis/StatisticsGridModel.h"

#include "gui/common/Colours.h"
#include "gui/common/GridSetup.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace vx {

QColor numberCellColour()
{
    return QColor(199, 253, 138);
}

StatisticsGridModel::StatisticsGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    reset();
}

void StatisticsGridModel::reset()
{
    std::array<StatisticsSlot, SlotCount> slots{};
    for (int s = 1; s <= SlotCount; ++s)
        slots[std::size_t(s - 1)] = StatisticsSlot{s, 0, kNeutralColours};
    setSlots(slots);
}

void StatisticsGridModel::setSlots(const std::array<StatisticsSlot, SlotCount> &slots)
{
    m_slots = slots;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

QModelIndex StatisticsGridModel::numberCell(const QAbstractItemModel *model, int slot)
{
    return model->index((slot - 1) / Columns * 2, (slot - 1) % Columns);
}

QModelIndex StatisticsGridModel::valueCell(const QAbstractItemModel *model, int slot)
{
    return model->index((slot - 1) / Columns * 2 + 1, (slot - 1) % Columns);
}

int StatisticsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SlotRows * 2;
}

int StatisticsGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant StatisticsGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int s = slotOf(index);
    const StatisticsSlot &slot = m_slots[std::size_t(s - 1)];
    const bool value = isValueCell(index);
    const bool neutral = slot.colourClass == kNeutralColours;
    switch (role) {
    case Qt::DisplayRole: return QString::number(value ? slot.value : slot.number);
    case RawValueRole: return value ? slot.value : slot.number;
    case ScatterClassRole: return value ? QVariant(slot.colourClass) : QVariant();
    case SlotRole: return s;
    case Qt::BackgroundRole:
        if (!value)
            return QBrush(numberCellColour());
        return QBrush(neutral ? QGuiApplication::palette().color(QPalette::Button)
                              : toColor(scatterClassColours(slot.colourClass).background));
    case Qt::ForegroundRole:
        if (!value)
            return QBrush(Qt::black);
        return QBrush(neutral ? QGuiApplication::palette().color(QPalette::WindowText)
                              : toColor(scatterClassColours(slot.colourClass).text));
    case Qt::FontRole: {
        QFont font = QGuiApplication::font();
        font.setBold(!value);
        return font;
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    default: return {};
    }
}

QTableView *createNumberGridView(StatisticsGridModel *model, const QString &name, int columnWidth, int numberRowHeight,
                                 int valueRowHeight, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    setUpGrid(view, valueRowHeight);
    for (int r = 0; r < model->rowCount(); r += 2)
        view->verticalHeader()->resizeSection(r, numberRowHeight);
    view->horizontalHeader()->hide();
    view->setFrameStyle(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFocusPolicy(Qt::NoFocus);
    for (int c = 0; c < StatisticsGridModel::Columns; ++c)
        setGridColumnWidth(view, c, columnWidth);
    view->setFixedSize(view->horizontalHeader()->length(), view->verticalHeader()->length());
    return view;
}

} // namespace vx
