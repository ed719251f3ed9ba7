#pragma once

#include <QString>

class QWidget;

namespace vx {

// Opens the snapshots of the history views' grids, each in a picture window
// of its own named "FAbbild" + n, where n counts the snapshots it opened.
// The views that share one opener share the count.
class SnapshotWindows
{
public:
    // Schnappschuss: takes the grid's picture with the red mark at
    // (width - a, height - b) and shows it with the given caption, room for
    // the whole picture, and owner as its parent.
    QWidget *Schnappschuss(QWidget *grid, const QString &caption, int a, int b, QWidget *owner);

    int opened() const { return m_opened; }

private:
    int m_opened = 0;
};

} // namespace vx
