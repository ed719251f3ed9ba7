#pragma once

class QTableView;

namespace vx {

// Our grids: one text line per row of the given height, the program's cell
// drawing, no selection and no editing.
void setUpGrid(QTableView *grid, int rowHeight);
// Sets a column's width, but never narrower than its header text: the
// widths were chosen for a narrower font than most systems have.
void setGridColumnWidth(QTableView *grid, int column, int width);

} // namespace vx
