#pragma once

#include "app/AppConstants.h"
#include "app/AppState.h"
#include "app/Folders.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/NamedChild.h" // window tests look up their widgets by name
#include "gui/support/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QTest>

namespace vx::test {

// What every window test runs in: an empty global state, a temporary data
// folder, scripted dialogs and services. On the way out the windows the
// router made are deleted and the state is emptied again.
struct WindowTestEnvironment
{
    TempDataFolder folder;
    ScriptedDialogs dialogs;
    ScriptedServices services;

    WindowTestEnvironment() { resetAppState(); }
    ~WindowTestEnvironment()
    {
        WindowRouter::instance().clear();
        resetAppState();
    }
    // The settings file an earlier run saved with this record, read as at
    // start.
    void startWithSettings(const TEinstellungen &record)
    {
        QVERIFY(EinstellungenSchreiben(dataFilePath(settingsFileName()), record));
        QVERIFY(appState().settings.load());
    }

    WindowTestEnvironment(const WindowTestEnvironment &) = delete;
    WindowTestEnvironment &operator=(const WindowTestEnvironment &) = delete;
};

} // namespace vx::test
