#pragma once

#include <QString>

class QTableView;

namespace vx {

// Our grids: one text line per row of the given height, the program's cell
// drawing, no selection and no editing.
void setUpGrid(QTableView *grid, int rowHeight);
// Sets a column's width, but never narrower than its header text nor than
// the widest text the column holds (given as a sample, drawn bold): the
// widths were chosen for a narrower font than most systems have.
void setGridColumnWidth(QTableView *grid, int column, int width, const QString &widestCell = {});

} // namespace vx
