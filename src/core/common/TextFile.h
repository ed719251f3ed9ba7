#pragma once

#include <QByteArrayView>
#include <QString>

namespace vx {

// The text of a text file the user hands over. A byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE (the mark itself is no part of the text);
// without one the bytes are UTF-8 when they are valid UTF-8, and otherwise
// text of the single-byte code page older files were written in (Latin-1).
// Bytes that do not fit the chosen encoding (half a UTF-16 character, a
// lone surrogate) become U+FFFD; nothing is ever refused.
QString decodeTextFile(QByteArrayView bytes);

} // namespace vx
