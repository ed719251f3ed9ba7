#pragma once

#include <QString>

namespace vx {

// Every abandoned action ends its message with "\n\nIch breche erst einmal ab.".
QString withAbortNote(const QString &message);

// The refusal of an evaluation period that ends before it starts, lies
// outside the history or (in the statistics) does not span two draws.
QString periodRefusalMessage();

// The refusal of a computation for which the system would not start a thread.
QString threadRefusalMessage();

} // namespace vx
