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

int TextBreite(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

namespace {

QString indent(const QString &text, double factor, int width, const QFont &font)
{
    const double target = nearest(width * factor);
    const int count = int(nearest((target - TextBreite(font, text)) / (2.0 * TextBreite(font, u" "_s))));
    return QString(qMax(count, 0), u' ') + text;
}

} // namespace

QString ZahlEinruecken(int value, int width, const QFont &font)
{
    return indent(QString::number(value), 0.8, width, font);
}

QString TextEinruecken(const QString &text, int width, const QFont &font)
{
    return indent(text, 0.7, width, font);
}

} // namespace vx
