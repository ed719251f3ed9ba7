#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QTableView;
class QToolBar;

namespace vx {

// What the two draw history views share.

// The bar of picture buttons with their captions beside the picture.
QToolBar *addViewToolbar(QMainWindow *window);
QAction *addCaptionButton(QToolBar *toolbar, const QString &name, const QString &pictureName, const QString &caption);
// F1 opens the views' help topic.
void addViewHelpKey(QMainWindow *window);

// A history grid: the program's cell drawing, fixed row height, the
// date column wide enough for dd.mm.yyyy and the other columns as given.
void setUpHistoryGrid(QTableView *grid, int rowHeight, int dateWidth, int cellWidth);
// The width that shows the grid's columns without a horizontal scroll bar.
int fullGridWidth(const QTableView *grid);

} // namespace vx
