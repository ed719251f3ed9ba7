#pragma once

namespace vx {

// The embedded web engine will not start its sandbox for the root user: it
// ends the whole process instead. Run as root, the program starts the
// engine with the sandbox switched off, as the engine's documentation
// describes (QTWEBENGINE_DISABLE_SANDBOX); a setting made outside stays.
// Call before the application object exists.
void prepareWebEngineStart();

bool runsAsRoot();

} // namespace vx
