#pragma once

#include <QStyledItemDelegate>

namespace vx {

// Draws the cells of our grids as the program always has: the background
// from Qt::BackgroundRole (white by default), the text in the colour of
// Qt::ForegroundRole and the font of Qt::FontRole, placed with ZellText
// by Qt::TextAlignmentRole.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace vx
