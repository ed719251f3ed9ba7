#include "gui/common/WindowRoutines.h"

#include "common/Routines.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace vx {

bool FormOffen(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->objectName() == name)
            return true;
    return false;
}

void ZellText(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text)
{
    const int w = painter.fontMetrics().horizontalAdvance(text);
    int x = rect.left() + 2;
    if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - w) / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() + 1 - w - 3;
    painter.save();
    painter.fillRect(rect, painter.brush());
    painter.setClipRect(rect);
    painter.drawText(QPoint(x, rect.top() + 2 + painter.fontMetrics().ascent()), text);
    painter.restore();
}

} // namespace vx
