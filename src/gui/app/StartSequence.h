#pragma once

class QApplication;

namespace vx {

class TFAuswertung;
class TFStart;

// The windows of a run, created in the program's fixed order.
struct StartedWindows
{
    TFStart *start = nullptr;
    TFAuswertung *main = nullptr;
};

// Registers the windows the toolbars and menus route to.
void registerWindows();

// Start sequence: start window, folders (and the starter data on a first
// start), the main window (which loads everything), then the windows that
// live for the whole run; "Weiter" fades the main window in.
StartedWindows startApplication(int fadeStepMs = 5);

// Runs the program until the main window closes.
int runApplication(QApplication &app);

} // namespace vx
