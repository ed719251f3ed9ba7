#pragma once

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "draws/DrawHistory.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/NamedChild.h" // window tests look up their widgets by name
#include "gui/support/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <QTest>

namespace vx::test {

// What every window test runs in: empty stores, a temporary data folder,
// scripted dialogs and services. On the way out the windows the router
// made are deleted before the stores they show.
struct WindowTestEnvironment
{
    TempDataFolder folder;
    ScriptedDialogs dialogs;
    ScriptedServices services;
    AppStores stores;

    WindowTestEnvironment() = default;
    ~WindowTestEnvironment() { WindowRouter::instance().clear(); }
    // Makes the draws the history file of the data folder and loads the
    // draw store from it, as the start does.
    void loadDraws(const std::vector<TGewZahlen> &draws)
    {
        QVERIFY(writeDrawHistory(dataFilePath(historyFileName()), draws));
        QVERIFY(stores.draws.load(dataFilePath(historyFileName())));
    }
    // The settings file an earlier run saved with this record, read as at
    // start.
    void startWithSettings(const TEinstellungen &record)
    {
        QVERIFY(EinstellungenSchreiben(dataFilePath(settingsFileName()), record));
        QVERIFY(stores.settings.load());
    }

    WindowTestEnvironment(const WindowTestEnvironment &) = delete;
    WindowTestEnvironment &operator=(const WindowTestEnvironment &) = delete;
};

} // namespace vx::test
