#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

class QFont;
class QPainter;
class QRect;

namespace vx {

// True when a top-level window with this object name exists (also while hidden).
bool FormOffen(const QString &name);

// Open or restore: sets an existing window's state to normal (restored from
// minimised or maximised), creates it otherwise;
// then shows it and brings it to the front. At most one instance exists.
template <typename Window, typename Factory>
Window *FensterZeigen(const QString &name, Window *&reference, Factory create)
{
    if (!reference || !FormOffen(name)) {
        reference = create();
        reference->setObjectName(name);
    } else if (reference->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        reference->showNormal(); // its state becomes normal
    }
    reference->show();
    reference->raise();
    reference->activateWindow();
    return reference;
}

// Draws a cell's text: fills the rectangle with the painter's brush, then
// draws the text 2 pixels below the top, 2 in from the left (left), centred
// (centre) or 3 in from the right (right), clipped to the rectangle.
void ZellText(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text);

} // namespace vx
