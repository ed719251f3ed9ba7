#include "gui/app/StartSequence.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "common/Messages.h"
#include "gui/analysis/TFAnalyse.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFRueckblick.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/app/InstanceChannel.h"
#include "gui/app/StarterData.h"
#include "gui/app/TFStart.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/draws/DrawWindows.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/evaluation/TFBilanz.h"
#include "gui/evaluation/TFGewinnchancen.h"
#include "gui/printing/TFDruck.h"
#include "gui/results/TFGewinnzahlen.h"
#include "gui/results/TFQlinks.h"
#include "gui/results/TFUpdate.h"
#include "gui/settings/TFInfo.h"
#include "gui/settings/TFKal.h"
#include "gui/settings/TFNueberK.h"
#include "gui/settings/TFOptionen.h"
#include "gui/tickets/TFEingabe.h"
#include "gui/tickets/TFcopy.h"

#include <QApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

QString alreadyRunningMessage(const QString &folder)
{
    return withAbortNote(
        u"%1 läuft bereits mit diesem Datenordner:\n%2\n\nEin zweites Programm würde beim Speichern "
        u"überschreiben, was das erste gespeichert hat. Ich hole das laufende Programm nach vorn."_s.arg(
            productName(), QDir::toNativeSeparators(folder)));
}

// Restores a minimised window (a maximised one stays so) and brings it to
// the front, as far as the window system lets a program do that.
void bringToFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void registerWindows(AppStores &stores, UpdateService &updates)
{
    registerStatisticsWindows(stores);
    registerAnalyseWindow(stores);
    registerTippcenterWindow(stores);
    registerTicketEntryWindow();
    registerCopyWindow();
    registerPrintWindow(stores);
    registerCaptureWindow(stores);
    registerQuickLinksWindow(stores);
    registerUpdateWindow(stores, updates);
    registerDrawWindows(stores); // the picture window and the draw history views
    registerOptionsWindow(stores);
    registerNueberKWindow();
    registerCalendarWindow();
    registerInfoWindow();
    registerGewinnchancenWindow(stores);
    registerBilanzWindow(stores);
    registerRueckblickWindow(stores);
}

void startUpdateCheck(UpdateService &updates, const Settings &settings)
{
    updates.startCheck({settings.exists() && settings.record().Gewinnreihen != 0,
                        settings.exists() && settings.record().Updates != 0});
}

StartedWindows startApplication(int fadeStepMs)
{
    StartedWindows windows;
    windows.start = new TFStart;
    windows.start->setFadeStepMs(fadeStepMs);
    windows.start->show();
    QApplication::processEvents();

    // Fixing the folders belongs to the start window's creation.
    const bool firstStart = initFolders();
    // Each program rewrites the history file from what it read at its
    // start: a second one on the folder would lose the first one's draws.
    windows.lock = std::make_unique<InstanceLock>(dataFolder());
    InstanceChannel *channel = nullptr;
    switch (windows.lock->take()) {
    case InstanceLock::Outcome::HeldElsewhere: {
        delete windows.start; // it stays on top, over the message
        windows.start = nullptr;
        windows.lock.reset();
        windows.alreadyRunning = true;
        dialogs().information(nullptr, alreadyRunningMessage(dataFolder()));
        InstanceChannel(dataFolder()).callRunningInstance();
        return windows;
    }
    case InstanceLock::Outcome::Taken:
        channel = new InstanceChannel(dataFolder(), windows.start);
        channel->listen();
        break;
    case InstanceLock::Outcome::NotPossible: // nothing can be saved there either
        break;
    }
    // A new data folder gets what an installer would put there.
    if (firstStart) {
        QString error;
        if (!installStarterData(dataFolder(), &error))
            dialogs().error(windows.start, error);
    }

    QApplication::setApplicationName(productName());
    windows.stores = std::make_unique<AppStores>();
    AppStores &stores = *windows.stores;
    windows.updates = std::make_unique<UpdateService>(stores.draws, stores.settings, updateSystem());
    registerWindows(stores, *windows.updates);

    windows.main = new TFAuswertung(stores);
    windows.start->showContinueButton(windows.main);
    WindowRouter::instance().registerExisting(WindowId::Auswertung, windows.main);
    // The windows that live for the whole run, in their fixed order.
    for (WindowId id : {WindowId::Optionen, WindowId::Chart1, WindowId::NueberK, WindowId::Kal, WindowId::Update,
                        WindowId::Gewinnzahlen, WindowId::Qlinks, WindowId::Copy, WindowId::Abbild, WindowId::Detail2,
                        WindowId::Detail1})
        WindowRouter::instance().create(id);
    startUpdateCheck(*windows.updates, stores.settings);
    // Shown once every start window exists (showing it fills the date lists
    // the others follow), but invisible until the fade.
    windows.main->setWindowOpacity(0.0);
    windows.main->show();
    windows.start->raise();
    windows.start->setInitializationDone(true);
    // A later start on the folder brings this run to the front: the start
    // window until "Weiter" faded the main window in, the main window then.
    if (channel)
        QObject::connect(channel, &InstanceChannel::frontRequested, windows.main,
                         [start = windows.start, main = windows.main] {
                             bringToFront(start->isVisible() ? static_cast<QWidget *>(start) : main);
                         });
    return windows;
}

int runApplication(QApplication &app)
{
    // The windows live to the end; the lock is freed when this returns.
    StartedWindows windows = startApplication();
    if (windows.alreadyRunning)
        return kAlreadyRunningExitCode;
    const int exitCode = app.exec();
    // The windows go before the stores they show.
    WindowRouter::instance().clear();
    delete windows.main;
    delete windows.start;
    return exitCode;
}

} // namespace vx
