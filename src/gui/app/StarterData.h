#pragma once

#include <QString>

namespace vx {

// What an installer puts into a new data folder: the starter history
// "KenoZahlen.tpp" (the real draws since 2022) and the demo ticket
// "Demo.qtk". Files already there are never replaced. Returns false with
// the reason if a file could not be written.
bool installStarterData(const QString &dataFolder, QString *errorString = nullptr);

} // namespace vx
