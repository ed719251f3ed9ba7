#include "gui/common/CellDelegate.h"

#include "gui/common/WindowRoutines.h"

#include <QPainter>

namespace vx {

namespace {

// A cell's font changes only what it sets (bold, say); the rest is the
// grid's, whatever device the cell is painted on.
QFont cellFont(const QFont &cell, const QFont &grid)
{
    QFont font = cell.resolve(grid);
    font.setResolveMask(cell.resolveMask() | grid.resolveMask());
    return font;
}

} // namespace

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QVariant font = index.data(Qt::FontRole);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);

    painter->save();
    painter->setBrush(background.isValid() ? background.value<QBrush>() : QBrush(Qt::white));
    painter->setPen(foreground.isValid() ? foreground.value<QBrush>().color() : QColor(Qt::black));
    painter->setFont(font.isValid() ? cellFont(font.value<QFont>(), option.font) : option.font);
    const Qt::Alignment align = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft;
    ZellText(*painter, option.rect, align, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace vx
