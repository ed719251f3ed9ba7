#pragma once

#include "app/AppStores.h"
#include "app/InstanceLock.h"
#include "platform/UpdateService.h"

#include <memory>

class QApplication;

namespace vx {

class TFAuswertung;
class TFStart;

// The windows of a run, created in the program's fixed order.
struct StartedWindows
{
    // The data the windows share; made before the first window, it goes
    // after the last.
    std::unique_ptr<AppStores> stores;
    TFStart *start = nullptr;
    TFAuswertung *main = nullptr;
    // The data folder's lock, held for the whole run (not taken where the
    // folder can hold no lock file).
    std::unique_ptr<InstanceLock> lock;
    // The online update of the run: the update window shows it, and the
    // start runs its silent check.
    std::unique_ptr<UpdateService> updates;
    // Another program runs on the data folder: no window was made, and the
    // other program was called to the front.
    bool alreadyRunning = false;
};

// The exit code of a start refused because another program runs on the
// data folder.
inline constexpr int kAlreadyRunningExitCode = 2;

// Registers the windows the toolbars and menus route to.
void registerWindows(AppStores &stores, UpdateService &updates);

// The start's silent update check, with the choices of the settings record
// ("Gewinnzahlen", "Programm-Updates"; none without a settings file); its
// answers arrive while the program runs and show in the update window.
void startUpdateCheck(UpdateService &updates, const Settings &settings);

// Start sequence: start window, folders and their lock (and the starter
// data on a first start), the main window (which loads everything), then
// the windows that live for the whole run, and the silent update check;
// "Weiter" fades the main window in. While another program holds the data folder, the start says so,
// calls that program to the front and ends without windows.
StartedWindows startApplication(int fadeStepMs = 5);

// Runs the program until the main window closes.
int runApplication(QApplication &app);

} // namespace vx
