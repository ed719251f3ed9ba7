#pragma once

#include <QStringList>

namespace vx {

// The argument that makes the program check, in a child process of its
// own, that the embedded web engine starts and renders a page. The main
// program asks before it makes its first web view, so that an engine that
// cannot start never takes it down.
bool isWebEngineProbe(const QStringList &arguments);
QStringList webEngineProbeArguments();

// Loads an empty page in a web page without a window and returns 0 once it
// has loaded; anything else means the engine cannot be used here.
int runWebEngineProbe();

} // namespace vx
