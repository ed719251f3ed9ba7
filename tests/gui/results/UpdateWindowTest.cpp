/*
 * Drives the update window (TFUpdate) and its UpdateService against a local HTTP server that
 * serves canned answers for the draw history, the version record and the installer. Each test gets
 * a fresh WindowTestEnvironment from init(). It then writes settings and the server's base address
 * into the data folder, and only after that builds the service and the window. Checks and
 * downloads run asynchronously, so the helpers poll checkRunning() or busy() until they end.
 * Results are read from named child widgets, the scripted dialogs' messages and the environment's
 * recorded help contexts and started programs; cleanup() destroys the window before the service it
 * holds a reference to.
 */
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/DrawListModel.h"
#include "gui/analysis/TFAnalyse.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/app/StartSequence.h"
#include "gui/common/NumberField.h"
#include "gui/common/SystemServices.h"
#include "gui/common/WindowRouter.h"
#include "gui/results/TFUpdate.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "platform/UpdateService.h"
#include "results/UpdateStatus.h"
#include "settings/IniFile.h"
#include "settings/SettingsKeys.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;
using vx::test::CannedResponse;
using vx::test::LocalHttpServer;
using Message = vx::test::ScriptedDialogs::Message;
using Answer = vx::UserDialogs::Answer;

namespace {

// Upper bound for every QTRY poll. abbrechenStopsTheRunningDownload also multiplies it by 10
// (150000) to get a stall timeout that the test never reaches.
constexpr int kWaitMs = 15000;
// Server paths the service requests; m_server->requests(path) counts the hits on each, so tests
// can assert that a fetch happened, or did not.
const QString kHistoryPath = u"downloads/KenoZahlen.tpp"_s;
const QString kVersionPath = u"downloads/verinfos.vxe"_s;
const QString kInstallerPath = u"downloads/vxupdate.exe"_s;

// Builds the served version record: a 24-byte buffer with the version text at offset 8.
// versionCheck's "damaged" row writes a single byte 16 at that offset instead, and then no version
// is shown.
QByteArray versionRecord(const char *version)
{
    return Bytes(24).text(8, version);
}

// The server's history: 103 draws that differ from the local 100 at every place.
QByteArray serverHistory()
{
    // The merge takes only the draws beyond the local count: 103 served minus 100 local gives the
    // "3 neue Ziehungen übernommen" of drawResult. Its "same size" row serves 100 differing draws
    // and nothing is merged.
    return test::dailyHistoryBytes(103, 5);
}

// What runs when "Abbrechen" is clicked.
enum class Stopped { DrawFetch, VersionFetch, InstallerDownload };

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these types in the data-driven tests.
Q_DECLARE_METATYPE(CannedResponse)
Q_DECLARE_METATYPE(Stopped)

class UpdateWindowTest : public QObject
{
    Q_OBJECT

private:
    // cleanup() resets these in a fixed order, not the declaration order.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TFAuswertung> m_main;
    std::unique_ptr<UpdateService> m_updates;
    std::unique_ptr<TFUpdate> m_window;

    QString historyFile() const { return m_env->folder.file(u"KenoZahlen.tpp"_s); }

    // 100 local draws, in the file and in memory.
    void localHistory()
    {
        // Writes the file and also loads it into the draw store, so memory and disk both hold the
        // same 100 draws before the service reads either.
        QVERIFY(test::writeBytes(historyFile(), test::dailyHistoryBytes(100)));
        QVERIFY(m_env->stores.draws.load(historyFile()));
    }

    // The main window loads the local history itself and is found by the router.
    void openMainWindow()
    {
        // Only writes the file; unlike localHistory() the store is not loaded here, because the
        // main window does that itself.
        QVERIFY(test::writeBytes(historyFile(), test::dailyHistoryBytes(100)));
        m_main.reset(test::newMainWindow(m_env->stores));
        // Registering the window lets merges reach it through the router. cleanup() clears the
        // router before resetting m_main.
        WindowRouter::instance().registerExisting(WindowId::Auswertung, m_main.get());
        m_main->show();
    }

    // Maps the two flags onto the record's Gewinnreihen and Updates fields (1 or 0);
    // checkBoxesFollowTheSettings shows CB1 follows the first and CB3 the second.
    void settings(bool draws, bool version)
    {
        TEinstellungen record;
        record.Gewinnreihen = draws ? 1 : 0;
        record.Updates = version ? 1 : 0;
        m_env->startWithSettings(record);
    }

    // Every test here calls this before openWindow(). It writes the new server's base URL under
    // Basisadresse in Einstellungen.vxo, so the service's requests go to this server.
    void serve()
    {
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(IniFile(m_env->folder.file(u"Einstellungen.vxo"_s))
                    .write(settingskeys::Basisadresse, m_server->base().toString()));
    }

    // The run's update service and its window, as the start makes them.
    void openWindow()
    {
        m_updates = std::make_unique<UpdateService>(m_env->stores.draws, m_env->stores.settings, updateSystem());
        // A short stall limit, so a response that never answers ends the check as
        // "Zeitüberschreitung" well inside kWaitMs (see theStartCheckShowsSilently).
        m_updates->setStallTimeout(300);
        m_window = std::make_unique<TFUpdate>(m_env->stores.settings, *m_updates);
    }

    // The start's silent check.
    void startCheck()
    {
        // The check is asynchronous: it must still be running right after the call, and callers
        // use waitForCheck() to see its outcome.
        startUpdateCheck(*m_updates, m_env->stores.settings);
        QVERIFY(m_updates->checkRunning());
    }

    // The start's check merges the server's three newer draws.
    void mergeServerHistoryAtStart()
    {
        // Draws on, version off. The connection is set before openWindow(), and the start check
        // must end "Aktualisiert", so the merge tests can rely on 103 draws afterwards.
        settings(true, false);
        serve();
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
        m_env->services.connected = true;
        openWindow();
        startCheck();
        waitForCheck();
        QCOMPARE(status(), u"Aktualisiert"_s);
    }

    void waitForCheck() { QTRY_VERIFY_WITH_TIMEOUT(!m_updates->checkRunning(), kWaitMs); }

    void manualCheck()
    {
        // Waits for any earlier check first, because a click during a running check starts nothing
        // (theStartCheckShowsSilently). The QVERIFY after the click then proves this click began a
        // new check.
        waitForCheck();
        button(u"BAbfrage"_s)->click();
        QVERIFY(m_updates->checkRunning());
        waitForCheck();
    }

    // Looks a child up by object name under the update window, passing the caller's source
    // location on to test::child.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    // LCB1 is the status text and PCB1's Window palette colour the status colour. shown() uses
    // isVisibleTo, so it answers correctly even while the window itself is hidden.
    QString status() const { return child<QLabel>(u"LCB1"_s)->text(); }
    QColor statusColour() const { return child<QFrame>(u"PCB1"_s)->palette().color(QPalette::Window); }
    bool shown(const QString &name) const { return child<QWidget>(name)->isVisibleTo(m_window.get()); }
    // Texts of all scripted dialogs so far, in the order they were raised, for whole-list
    // comparisons.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : m_env->dialogs.messages)
            texts.append(m.text);
        return texts;
    }
    // Messages show the data folder with native separators, so expected texts are built the same
    // way.
    QString dataFolderText() const { return QDir::toNativeSeparators(dataFolder()); }

private Q_SLOTS:
    // Runs before every test function and every data row, so no settings, files, server answers or
    // recorded dialogs carry over.
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        // The window goes first because it was built with a reference to *m_updates. The router is
        // cleared before m_main, which it had registered, is destroyed. The environment goes last,
        // since the service and the windows use its stores.
        m_window.reset();
        WindowRouter::instance().clear();
        m_main.reset();
        m_updates.reset();
        m_server.reset();
        m_env.reset();
    }

    void layoutTextsAndHelp()
    {
        openWindow();
        // Checks the router's factory for WindowId::Update yields a TFUpdate. It then clears the
        // router so that instance does not stay registered; the rest of the test inspects
        // m_window.
        registerUpdateWindow(m_env->stores, *m_updates);
        QVERIFY(qobject_cast<TFUpdate *>(WindowRouter::instance().create(WindowId::Update)));
        WindowRouter::instance().clear();

        m_window->show();
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 - Updates"_s);
        QCOMPARE(child<QLabel>(u"Label1"_s)->text(),
                 u"Aktualisieren Sie hier Gewinnzahlen und Gewinnquoten oder prüfen Sie, ob eine neue "
                 u"Programmversion verfügbar ist."_s);
        QVERIFY(child<QLabel>(u"Label1"_s)->font().bold());
        QCOMPARE(child<QGroupBox>(u"GR1"_s)->title(), u"Wählen Sie..."_s);
        QCOMPARE(child<QCheckBox>(u"CB1"_s)->text(), u"Gewinnzahlen aktualisieren"_s);
        QCOMPARE(child<QCheckBox>(u"CB3"_s)->text(), u"Prüfen, ob neuere\nProgrammversion verfügbar ist"_s);
        QCOMPARE(button(u"BAbfrage"_s)->text(), u"Abfrage\nstarten"_s);
        QCOMPARE(button(u"BAbbrechen"_s)->text(), u"Abbrechen"_s);
        QCOMPARE(child<QGroupBox>(u"GroupBox1"_s)->title(), u"Programmversion"_s);
        QCOMPARE(child<QLabel>(u"PAkt"_s)->text(), u"2.7.1.0"_s);
        QVERIFY(child<QLabel>(u"POnl"_s)->text().isEmpty());
        QVERIFY(child<QLabel>(u"POnl"_s)->font().bold());
        QCOMPARE(child<QLabel>(u"Panel4"_s)->text(), u"nicht geprüft"_s);
        QCOMPARE(child<QLabel>(u"Label4"_s)->text(),
                 u"Wenn die Update-Prüfung positiv verläuft, dann wird hier ein Download- und ein Installations- "
                 u"Button eingeblendet."_s);
        QCOMPARE(button(u"BDown"_s)->text(), u"Download"_s);
        QCOMPARE(button(u"BitBtn2"_s)->text(), u"Installieren"_s);
        QCOMPARE(button(u"BitBtn8"_s)->text(), u"Schließen"_s);
        // Before any check, the version text, the download panel and the install panel are hidden
        // and only Panel5 shows.
        for (const QString &name : {u"Panel4"_s, u"Panel6"_s, u"PInst"_s})
            QVERIFY2(!shown(name), qPrintable(name));
        QVERIFY(shown(u"Panel5"_s));

        // "Hilfe": the contents and "Hilfe benutzen" (the capture window's topic); F1 the window's own.
        QMenu *hilfe = m_window->menuBar()->findChild<QMenu *>();
        QVERIFY(hilfe);
        QCOMPARE(hilfe->title(), u"&Hilfe"_s);
        const QList<QAction *> entries = hilfe->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), u"&Inhalt"_s);
        QCOMPARE(entries.at(1)->text(), u"&Hilfe benutzen"_s);
        // Each trigger and the F1 shortcut record one help context, so the expected list holds
        // three ids in firing order: "Inhalt", "Hilfe benutzen", then F1.
        for (QAction *entry : entries)
            entry->trigger();
        auto *f1 = m_window->findChild<QShortcut *>();
        QVERIFY(f1);
        QCOMPARE(f1->key(), QKeySequence(QKeySequence::HelpContents));
        Q_EMIT f1->activated();
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1001, 1017, 1011}));

        // "Schließen" only hides the window; m_window still owns it until cleanup.
        button(u"BitBtn8"_s)->click();
        QVERIFY(!m_window->isVisible());
    }

    void checkBoxesFollowTheSettings_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("version");
        // The draws/version columns are ignored when present is false: with no settings file both
        // boxes start unchecked.
        QTest::newRow("no settings file") << false << 1 << 1;
        QTest::newRow("draws") << true << 1 << 0;
        QTest::newRow("version") << true << 0 << 1;
        QTest::newRow("both") << true << 1 << 1;
    }

    void checkBoxesFollowTheSettings()
    {
        QFETCH(bool, present);
        QFETCH(int, draws);
        QFETCH(int, version);
        if (present)
            settings(draws == 1, version == 1);
        openWindow();
        QCOMPARE(child<QCheckBox>(u"CB1"_s)->isChecked(), present && draws == 1);
        QCOMPARE(child<QCheckBox>(u"CB3"_s)->isChecked(), present && version == 1);
        // What the options window's boxes change in the record.
        m_env->stores.settings.setStartChecks(!(present && draws == 1), !(present && version == 1));
        QCOMPARE(child<QCheckBox>(u"CB1"_s)->isChecked(), !(present && draws == 1));
        QCOMPARE(child<QCheckBox>(u"CB3"_s)->isChecked(), !(present && version == 1));
    }

    // The start's check shows in the window while it runs and when it is
    // done, without a word: the window opens later.
    void theStartCheckShowsSilently()
    {
        localHistory();
        settings(true, true);
        serve();
        // The last field makes the server never answer, so only the 300 stall limit from
        // openWindow() ends the check.
        m_server->answer(kHistoryPath, {200, {}, {}, true, -1}); // never answers
        m_server->answer(kVersionPath, {200, {}, {}, true, -1});
        m_env->services.connected = true;
        openWindow();
        startCheck();
        QCOMPARE(status(), u"Abfrage läuft …"_s);
        // While running, the panel keeps the neutral button colour; only a finished check sets the
        // failure or success colour.
        QCOMPARE(statusColour(), m_window->palette().color(QPalette::Button));
        QVERIFY(!button(u"BAbfrage"_s)->isEnabled());
        QVERIFY(!button(u"BDown"_s)->isEnabled());
        // Ignored while the start check runs, which the request count of 1 below confirms.
        button(u"BAbfrage"_s)->click(); // one check at a time
        waitForCheck();

        QCOMPARE(m_server->requests(kHistoryPath), 1);
        QCOMPARE(status(), u"Zeitüberschreitung"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QVERIFY2(child<QFrame>(u"PCB1"_s)->toolTip().startsWith(u"Zeitüberschreitung"_s),
                 qPrintable(child<QFrame>(u"PCB1"_s)->toolTip()));
        QVERIFY(child<QLabel>(u"POnl"_s)->text().isEmpty());
        QVERIFY(!shown(u"Panel4"_s));
        // The start check reports only through the panel, status text and tool tip, never a
        // dialog.
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QVERIFY(button(u"BAbfrage"_s)->isEnabled());
        QVERIFY(button(u"BDown"_s)->isEnabled());
        QVERIFY(!button(u"BAbbrechen"_s)->isEnabled());
    }

    // The status panel is made wide enough for each of its texts.
    void everyStatusTextFitsThePanel()
    {
        openWindow();
        m_window->show();
        // The label needs its laid-out width, so the window must be exposed before contentsRect()
        // is measured.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const auto *label = child<QLabel>(u"LCB1"_s);
        for (const QString &text : updateStatusTexts())
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(), qPrintable(text));
    }

    void abbrechenStopsTheRunningDownload_data()
    {
        QTest::addColumn<Stopped>("stopped");
        QTest::newRow("draw fetch") << Stopped::DrawFetch;
        QTest::newRow("version fetch") << Stopped::VersionFetch;
        QTest::newRow("installer download") << Stopped::InstallerDownload;
    }

    void abbrechenStopsTheRunningDownload()
    {
        QFETCH(Stopped, stopped);
        localHistory();
        // The draw fetch is enabled only for the row that stops it. In the other rows the manual
        // check goes straight to the version fetch, or the installer is the download in flight.
        settings(stopped == Stopped::DrawFetch, true);
        serve();
        const CannedResponse silent{200, {}, {}, true, -1};
        m_server->answer(kHistoryPath, silent);
        // A second answer for the same path replaces the first, so only the VersionFetch row gets
        // a silent version server.
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        if (stopped == Stopped::VersionFetch)
            m_server->answer(kVersionPath, silent);
        m_server->answer(kInstallerPath, silent);
        m_env->services.connected = stopped == Stopped::InstallerDownload; // the start offers the installer
        openWindow();
        m_updates->setStallTimeout(10 * kWaitMs); // only the click ends the wait
        QPushButton *abbrechen = button(u"BAbbrechen"_s);
        QVERIFY(!abbrechen->isEnabled());
        startCheck();
        // The silent start check leaves Abbrechen disabled throughout; it is enabled only by the
        // download clicked below.
        QVERIFY(!abbrechen->isEnabled()); // nothing asked yet
        waitForCheck();
        QVERIFY(!abbrechen->isEnabled());

        m_env->services.connected = true;
        QString path = kInstallerPath;
        if (stopped == Stopped::InstallerDownload) {
            QVERIFY(shown(u"Panel6"_s));
            button(u"BDown"_s)->click();
        } else {
            button(u"BAbfrage"_s)->click();
            path = stopped == Stopped::DrawFetch ? kHistoryPath : kVersionPath;
        }
        // Waits until the server has actually received the request, so the click below cancels a
        // download in progress rather than one not yet started.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(path), 1, kWaitMs);
        QVERIFY(abbrechen->isEnabled());
        QVERIFY(!button(u"BAbfrage"_s)->isEnabled());
        QVERIFY(!button(u"BDown"_s)->isEnabled());
        QCOMPARE(m_window->cursor().shape(), Qt::BusyCursor);
        abbrechen->click();
        // Cancelling is asynchronous too; busy() covers both checks and the installer download.
        QTRY_VERIFY_WITH_TIMEOUT(!m_updates->busy(), kWaitMs);

        QCOMPARE(status(), u"Abgebrochen"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QCOMPARE(child<QFrame>(u"PCB1"_s)->toolTip(), downloadCancelledText());
        QVERIFY(m_env->dialogs.messages.isEmpty()); // the user knows why
        QVERIFY(!abbrechen->isEnabled());
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
        // A cancelled installer download leaves no install panel; a cancelled check leaves the
        // version "nicht geprüft".
        if (stopped == Stopped::InstallerDownload)
            QVERIFY(!shown(u"PInst"_s));
        else
            QVERIFY(shown(u"Panel4"_s)); // the version shows as not checked
        // "Abfrage starten" runs a check again.
        QVERIFY(button(u"BDown"_s)->isEnabled());
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        manualCheck();
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), u"2.8.0.0"_s);
    }

    void withoutAConnection()
    {
        // No server and no connection: the environment starts disconnected.
        settings(true, true);
        openWindow();
        startCheck();
        waitForCheck();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(status(), u"Keine Internetverbindung"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QVERIFY(shown(u"Panel4"_s));

        // The manual check, unlike the start check, raises one Information dialog about the
        // missing connection.
        manualCheck();
        QCOMPARE(messageTexts(), QStringList{u"Für die Aktualisierung muss eine Verbindung zum Internet bestehen."_s});
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Information);
        QCOMPARE(status(), u"Keine Internetverbindung"_s);
        // The start's next check (a later one not by the button) stays silent again.
        startCheck();
        waitForCheck();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
    }

    void withBothChecksOffNothingIsFetched()
    {
        // No settings are written, so both checks are off, as in the "no settings file" row. The
        // manual check then touches the server not at all and leaves the status empty in the
        // neutral colour.
        serve();
        m_env->services.connected = true;
        openWindow();
        manualCheck();
        QVERIFY(shown(u"Panel4"_s));
        QVERIFY(status().isEmpty());
        QCOMPARE(statusColour(), m_window->palette().color(QPalette::Button));
        QCOMPARE(m_server->totalRequests(), 0);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // What the draw fetch came to shows in the status panel, in its colour,
    // the reason in its tool tip; the main window follows a merge.
    void drawResult_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        // Only the merge row gets the success colour; "same size" shows its text in the failure
        // colour with the same text as its reason.
        QTest::newRow("100 local, 103 on the server")
            << serverHistory() << true << u"Aktualisiert"_s << u"3 neue Ziehungen übernommen"_s;
        QTest::newRow("same size") << test::dailyHistoryBytes(100, 5) << false << u"Nichts aktuelleres online"_s
                                   << u"Nichts aktuelleres online"_s;
    }

    void drawResult()
    {
        QFETCH(QByteArray, served);
        QFETCH(bool, merged);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        // Opened before the settings and the service, so the merge must reach an already open main
        // window through the router.
        openMainWindow();
        settings(true, false);
        serve();
        m_server->answer(kHistoryPath, {200, served, {}, false, -1});
        m_env->services.connected = true;
        openWindow();
        manualCheck();

        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(status(), shown);
        QCOMPARE(statusColour(), merged ? TFUpdate::successColour() : TFUpdate::failureColour());
        QCOMPARE(child<QFrame>(u"PCB1"_s)->toolTip(), reason);
        auto *drawDates = m_main->findChild<QComboBox *>(u"Combo1"_s);
        // Both date combos follow the store: 103 entries after a merge, the last selected
        // (15.04.2022, three days after the local 12.04.2022).
        QCOMPARE(drawDates->count(), merged ? 103 : 100);
        QCOMPARE(drawDates->currentText(), merged ? u"15.04.2022"_s : u"12.04.2022"_s);
        QCOMPARE(m_main->findChild<QComboBox *>(u"Combo2"_s)->count(), drawDates->count());
    }

    void theOtherWindowsFollowAMerge()
    {
        openMainWindow();
        registerStatisticsWindows(m_env->stores);
        registerAnalyseWindow(m_env->stores);
        registerTippcenterWindow(m_env->stores);
        WindowRouter &router = WindowRouter::instance();
        // These windows exist before the merge, so their combos and period ends must be refreshed
        // by it, not built from the merged store.
        for (WindowId id : {WindowId::Statistik1, WindowId::Analyse, WindowId::Tippcenter})
            QVERIFY(router.create(id));
        mergeServerHistoryAtStart();

        auto *statistics = qobject_cast<TFStatistik1 *>(router.existing(WindowId::Statistik1));
        QCOMPARE(statistics->findChild<QComboBox *>(u"Co2"_s)->count(), 103);
        // 102 is the zero-based index of the last of the 103 draws.
        QCOMPARE(statistics->periodEnd(), 102);
        auto *analysis = qobject_cast<TFAnalyse *>(router.existing(WindowId::Analyse));
        QCOMPARE(analysis->findChild<QComboBox *>(u"Combo2"_s)->count(), 103);
        QCOMPARE(analysis->endIndex(), 102);
        auto *tips = qobject_cast<TFTippcenter *>(router.existing(WindowId::Tippcenter));
        auto *tipsTo = tips->findChild<QComboBox *>(u"Combo2"_s);
        QCOMPARE(tipsTo->count(), 103);
        QCOMPARE(tipsTo->currentText(), u"15.04.2022"_s);
        QCOMPARE(tips->historyModel()->rowCount(), 103);
    }

    void aMergeKeepsTheNewDrawBeingEnteredWithItsMarks()
    {
        openMainWindow();
        // Starts a new, unsaved draw and marks the 20 numbers 51 to 70 on it, with a Plus 5 entry
        // in Edit1.
        m_main->BNeuClick();
        for (int n = 51; n <= 70; ++n)
            m_main->BLot50UrClick(n);
        m_main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"54321"_s);
        mergeServerHistoryAtStart();

        // The three new draws go before the new draw, which follows them.
        auto *drawDates = m_main->findChild<QComboBox *>(u"Combo1"_s);
        // 103 merged draws plus the pending one give 104. The pending draw stays last and
        // selected, dated one day after the newest merged draw.
        QCOMPARE(drawDates->count(), 104);
        QCOMPARE(drawDates->currentIndex(), 103);
        QCOMPARE(drawDates->currentText(), u"16.04.2022"_s);
        QCOMPARE(drawDates->itemText(102), u"15.04.2022"_s);
        QVERIFY(m_main->newDrawPending());
        QCOMPARE(m_main->numberField()->markedCount(), 20);
        QCOMPARE(m_main->findChild<QLineEdit *>(u"Edit1"_s)->text(), u"54321"_s);
        QVERIFY(m_main->newDrawHasNumbers());

        // Saving after the merge must write all 104 draws, with the pending one and its Plus 5
        // text last.
        m_main->BSave1Click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyFile(), saved));
        QCOMPARE(saved.size(), 104);
        QCOMPARE(dateText(saved.draws.back().datum), u"16.04.2022"_s);
        QCOMPARE(saved.draws.back().plus5Text(), u"54321"_s);
    }

    void versionCheck_data()
    {
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("panel6");
        // The same version is shown but offers no download; any other version, an older one too,
        // shows Panel6.
        QTest::newRow("the same version")
            << CannedResponse{200, versionRecord("2.7.1.0"), {}, false, -1} << u"2.7.1.0"_s << false;
        // Any other version is offered, an older one too.
        QTest::newRow("an older version")
            << CannedResponse{200, versionRecord("2.6.0.0"), {}, false, -1} << u"2.6.0.0"_s << true;
        // A 404 with a 2000-byte body and an unparsable record both show no version and raise the
        // failure dialog.
        QTest::newRow("missing") << CannedResponse{404, QByteArray(2000, 'x'), {}, false, -1} << QString() << false;
        QTest::newRow("damaged") << CannedResponse{200, Bytes(24).u8(8, 16).bytes(), {}, false, -1} << QString()
                                 << false;
    }

    void versionCheck()
    {
        QFETCH(CannedResponse, response);
        QFETCH(QString, offered);
        QFETCH(bool, panel6);
        settings(false, true);
        serve();
        m_server->answer(kVersionPath, response);
        openWindow();
        startCheck();
        // The first check runs without a connection and leaves Panel4 ("nicht geprüft") showing.
        // The connected manual check must hide it whatever the result.
        waitForCheck(); // without a connection
        QVERIFY(shown(u"Panel4"_s));
        m_env->services.connected = true;
        manualCheck();

        QCOMPARE(child<QLabel>(u"PAkt"_s)->text(), u"2.7.1.0"_s);
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), offered);
        QCOMPARE(shown(u"Panel6"_s), panel6);
        QVERIFY(!shown(u"Panel4"_s));
        if (offered.isEmpty()) {
            QCOMPARE(messageTexts(), QStringList{u"Die Aktualisierung hat leider nicht geklappt.\n"_s});
            // The tool tip gives the reason, while the dialog text is the same for every failure.
            QVERIFY(!child<QLabel>(u"POnl"_s)->toolTip().isEmpty()); // why
        } else {
            QVERIFY(m_env->dialogs.messages.isEmpty());
        }
    }

    void eachVersionCheckDecidesAnew()
    {
        settings(false, true);
        serve();
        m_env->services.connected = true;
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        openWindow();
        startCheck();
        waitForCheck();
        QVERIFY(shown(u"Panel6"_s));
        // A failed check keeps what the last one showed.
        m_server->answer(kVersionPath, {500, "kaputt", {}, false, -1});
        manualCheck();
        QVERIFY(shown(u"Panel6"_s));
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), u"2.8.0.0"_s);
        // A successful check of the same version takes the offer back and clears the reason tool
        // tip.
        m_server->answer(kVersionPath, {200, versionRecord("2.7.1.0"), {}, false, -1});
        manualCheck();
        QVERIFY(!shown(u"Panel6"_s));
        QVERIFY(child<QLabel>(u"POnl"_s)->toolTip().isEmpty());
    }

    void installerDownload_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<QString>("message");
        // The script body stands in for the installer file; only its arrival as update.exe in the
        // data folder is checked.
        QTest::newRow("downloaded") << true << CannedResponse{200, "#!/bin/sh\nexit 0\n", {}, false, -1} << QString();
        QTest::newRow("missing") << true << CannedResponse{404, QByteArray(3000, 'x'), {}, false, -1}
                                 << u"Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal."_s;
        QTest::newRow("no connection")
            << false << CannedResponse{200, "#!/bin/sh\nexit 0\n", {}, false, -1}
            << u"Für den Download der Installations-Datei muss eine Verbindung zum Internet bestehen.\n\n"
               u"Ich breche ab."_s;
    }

    void installerDownload()
    {
        QFETCH(bool, connected);
        QFETCH(CannedResponse, response);
        QFETCH(QString, message);
        settings(false, true);
        serve();
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        m_server->answer(kInstallerPath, response);
        m_env->services.connected = true;
        openWindow();
        startCheck();
        waitForCheck();
        QVERIFY(shown(u"Panel6"_s));

        // The start check has already offered 2.8.0.0. The connection flag is now set per row, so
        // the "no connection" row fails before any request.
        m_env->services.connected = connected;
        button(u"BDown"_s)->click();
        // The download starts only when connected, and both buttons are disabled only while it
        // runs; without a connection the dialog comes at once.
        QCOMPARE(m_updates->installerDownloadRunning(), connected);
        QCOMPARE(button(u"BDown"_s)->isEnabled(), !connected);
        QCOMPARE(button(u"BAbfrage"_s)->isEnabled(), !connected);
        QTRY_VERIFY_WITH_TIMEOUT(!m_updates->busy(), kWaitMs);
        QCOMPARE(messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(shown(u"PInst"_s), message.isEmpty());
        // update.exe appears in the data folder only on success; the 404 row must not leave a file
        // behind.
        QCOMPARE(QFileInfo::exists(m_env->folder.file(u"update.exe"_s)), message.isEmpty());
        QCOMPARE(m_server->requests(kInstallerPath), connected ? 1 : 0);
        QVERIFY(button(u"BDown"_s)->isEnabled());
        QVERIFY(button(u"BAbfrage"_s)->isEnabled());
    }

    void installation_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("starts");
        QTest::newRow("yes") << Answer::Yes << true;
        // "No" and "Cancel" both count as declining and lead to the same cancellation message.
        QTest::newRow("no") << Answer::No << true;
        QTest::newRow("cancel") << Answer::Cancel << true;
        QTest::newRow("yes, but it does not start") << Answer::Yes << false;
    }

    void installation()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, starts);
        openWindow();
        // Scripts whether programs launched through the environment's services start, and answers
        // the next question dialog.
        m_env->services.programsStart = starts;
        m_env->dialogs.nextAnswer(answer);
        button(u"BitBtn2"_s)->click();

        const QString folder = dataFolderText();
        QStringList expected{u"Um die Installation durchführen zu können, muss das Programm jetzt geschlossen "
                             u"werden. Das Update wird gestartet und ersetzt die Programm-Datei. Wenn etwas schief "
                             u"läuft, bitte das Update manuell durch Doppelklick auf die Datei \"update.exe\" im "
                             u"Verzeichnis "_s
                             + folder + u" starten.\n\nSoll fortgefahren werden?"_s};
        const auto &started = m_env->services.startedPrograms;
        // Declining starts nothing and ends nothing, and adds only the cancellation hint with the
        // folder path.
        if (answer != Answer::Yes) {
            expected.append(u"Installation wurde auf Ihren Wunsch abgebrochen. Sie können das Update manuell durch "
                            u"Doppelklick auf die Datei \"update.exe\" im Verzeichnis "_s
                            + folder + u" starten.\n\nZuvor muss das Programm geschlossen werden."_s);
            QCOMPARE(messageTexts(), expected);
            QVERIFY(started.isEmpty());
            QCOMPARE(m_env->services.programEnds, 0);
            return;
        }
        // The system's own services start the installer (and the clean-up script).
        QVERIFY(!started.isEmpty());
        QCOMPARE(started.first().program, m_env->folder.file(u"update.exe"_s));
        // If update.exe does not start, only that one launch is attempted and the program does not
        // end; the user gets the manual instructions instead.
        if (!starts) {
            expected.append(u"Update konnte nicht gestartet werden. Bitte schließen Sie Varnaplex und starten Sie "
                            u"das Update manuell durch Doppelklick auf die Datei \"update.exe\" im Verzeichnis "_s
                            + folder + u'.');
            QCOMPARE(messageTexts(), expected);
            QCOMPARE(started.size(), 1);
            QCOMPARE(m_env->services.programEnds, 0);
            return;
        }
        QCOMPARE(messageTexts(), expected);
        // On success the installer is followed by a /bin/sh launch, and the program ends exactly
        // once.
        QCOMPARE(started.size(), 2);
        QCOMPARE(started.at(1).program, u"/bin/sh"_s);
        QCOMPARE(m_env->services.programEnds, 1);
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(UpdateWindowTest)
#include "UpdateWindowTest.moc"
