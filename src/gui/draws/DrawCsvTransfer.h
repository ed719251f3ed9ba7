#pragma once

class QWidget;

namespace vx {

class DrawHistoryStore;

// The draw history in and out as text, one draw a line
// ("dd.mm.yyyy;n1;…;n20;plus5"), as the command-line tool reads and writes it.

// Asks for a text file, reads and checks every draw in it, and replaces the
// history after a question. A fault shows how many draws were good before it
// and changes nothing. Returns true when the history was replaced.
bool importDrawsFromCsv(QWidget *parent, DrawHistoryStore &store);

// Asks for a file name and writes every stored draw there.
// Returns true when the file was written.
bool exportDrawsToCsv(QWidget *parent, const DrawHistoryStore &store);

} // namespace vx
