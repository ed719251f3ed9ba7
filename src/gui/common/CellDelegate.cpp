#include "gui/common/CellDelegate.h"

#include "gui/common/WindowRoutines.h"

#include <QPainter>

namespace vx {

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QVariant font = index.data(Qt::FontRole);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);

    painter->save();
    painter->setBrush(background.isValid() ? background.value<QBrush>() : QBrush(Qt::white));
    painter->setPen(foreground.isValid() ? foreground.value<QBrush>().color() : QColor(Qt::black));
    painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
    const Qt::Alignment align = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft;
    ZellText(*painter, option.rect, align, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace vx
