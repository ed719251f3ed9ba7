/*
 * Takes a marked picture of a grid and shows it in a new picture window, numbering each window's
 * object name by a running count shared by every view that holds this opener.
 */
#include "gui/draws/SnapshotWindows.h"

#include "gui/draws/TFAbbild.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

QWidget *SnapshotWindows::Schnappschuss(QWidget *grid, const QString &caption, int a, int b, QWidget *owner)
{
    const QImage picture = gridPicture(grid, a, b);
    auto *window = new TFAbbild(owner);
    window->setObjectName(u"FAbbild"_s + QString::number(++m_opened));
    window->setWindowTitle(caption);
    window->setPicture(picture);
    window->resize(grid->width(), grid->height() + TFAbbild::kBarsHeight);
    window->show();
    return window;
}

} // namespace vx
