#include "app/AppState.h"
#include "app/Folders.h"
#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/DrawListModel.h"
#include "gui/analysis/TFAnalyse.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/NumberField.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/results/TFUpdate.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "results/UpdateServer.h"
#include "settings/IniFile.h"
#include "settings/SettingsKeys.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;
using vx::test::CannedResponse;
using vx::test::LocalHttpServer;
using Message = vx::test::ScriptedDialogs::Message;
using Answer = vx::UserDialogs::Answer;

namespace {

constexpr int kWaitMs = 15000;
const QString kHistoryPath = u"downloads/KenoZahlen.tpp"_s;
const QString kVersionPath = u"downloads/verinfos.vxe"_s;
const QString kInstallerPath = u"downloads/vxupdate.exe"_s;

QByteArray versionRecord(const char *version)
{
    return Bytes(24).text(8, version);
}

// The server's history: 103 draws that differ from the local 100 at every place.
QByteArray serverHistory()
{
    return test::dailyHistoryBytes(103, 5);
}

enum class Server { Plain, SelfSignedTls, NobodyListens };

// What runs when "Abbrechen" is clicked.
enum class Stopped { DrawFetch, VersionFetch, InstallerDownload };

} // namespace

Q_DECLARE_METATYPE(CannedResponse)
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Stopped)

class UpdateWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TFAuswertung> m_main;
    std::unique_ptr<TFUpdate> m_window;

    QString historyFile() const { return m_env->folder.file(u"KenoZahlen.tpp"_s); }

    // 100 local draws, in the file and in memory.
    void localHistory()
    {
        QVERIFY(test::writeBytes(historyFile(), test::dailyHistoryBytes(100)));
        QVERIFY(appState().drawStore.load(historyFile()));
    }

    // The main window loads the local history itself and is found by the router.
    void openMainWindow()
    {
        QVERIFY(test::writeBytes(historyFile(), test::dailyHistoryBytes(100)));
        m_main = std::make_unique<TFAuswertung>();
        WindowRouter::instance().registerExisting(WindowId::Auswertung, m_main.get());
        m_main->show();
    }

    void settings(bool draws, bool version)
    {
        appState().EinstellungenVorhanden = true;
        appState().settings.Gewinnreihen = draws ? 1 : 0;
        appState().settings.Updates = version ? 1 : 0;
    }

    void serve(Server kind = Server::Plain)
    {
        m_server = kind == Server::SelfSignedTls ? LocalHttpServer::withSelfSignedCertificate()
                                                 : std::make_unique<LocalHttpServer>();
        const QUrl base = m_server->base(kind == Server::SelfSignedTls ? u"https"_s : u"http"_s);
        if (kind == Server::NobodyListens)
            m_server->stopListening();
        QVERIFY(IniFile(m_env->folder.file(u"Einstellungen.vxo"_s)).write(settingskeys::Basisadresse, base.toString()));
    }

    void openWindow()
    {
        m_window = std::make_unique<TFUpdate>();
        m_window->setStallTimeout(300);
    }

    // The update window opens and merges the server's three newer draws.
    void mergeServerHistoryOnOpening()
    {
        settings(true, false);
        serve();
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
        m_env->services.connected = true;
        openWindow();
        waitForCheck();
        QCOMPARE(status(), u"Aktualisiert"_s);
    }

    void waitForCheck() { QTRY_VERIFY_WITH_TIMEOUT(!m_window->checkRunning(), kWaitMs); }

    void manualCheck()
    {
        waitForCheck();
        button(u"BAbfrage"_s)->click();
        QVERIFY(m_window->checkRunning());
        waitForCheck();
    }

    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QString status() const { return child<QLabel>(u"LCB1"_s)->text(); }
    QColor statusColour() const { return child<QFrame>(u"PCB1"_s)->palette().color(QPalette::Window); }
    bool shown(const QString &name) const { return child<QWidget>(name)->isVisibleTo(m_window.get()); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : m_env->dialogs.messages)
            texts.append(m.text);
        return texts;
    }
    QString dataFolderText() const { return QDir::toNativeSeparators(dataFolder()); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        m_window.reset();
        WindowRouter::instance().clear();
        m_main.reset();
        m_server.reset();
        m_env.reset();
    }

    void layoutTextsAndHelp()
    {
        registerUpdateWindow();
        QVERIFY(WindowRouter::instance().isAvailable(WindowId::Update));
        QVERIFY(qobject_cast<TFUpdate *>(WindowRouter::instance().create(WindowId::Update)));
        WindowRouter::instance().clear();

        openWindow();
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
        for (QAction *entry : entries)
            entry->trigger();
        auto *f1 = m_window->findChild<QShortcut *>();
        QVERIFY(f1);
        QCOMPARE(f1->key(), QKeySequence(QKeySequence::HelpContents));
        Q_EMIT f1->activated();
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1001, 1017, 1011}));

        button(u"BitBtn8"_s)->click();
        QVERIFY(!m_window->isVisible());
    }

    void checkBoxesFollowTheSettings_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("version");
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
        appState().EinstellungenVorhanden = present;
        appState().settings.Gewinnreihen = std::uint8_t(draws);
        appState().settings.Updates = std::uint8_t(version);
        openWindow();
        QCOMPARE(child<QCheckBox>(u"CB1"_s)->isChecked(), present && draws == 1);
        QCOMPARE(child<QCheckBox>(u"CB3"_s)->isChecked(), present && version == 1);
        // What the options window calls for each change of its boxes.
        m_window->setDrawCheck(!(present && draws == 1));
        m_window->setVersionCheck(!(present && version == 1));
        QCOMPARE(child<QCheckBox>(u"CB1"_s)->isChecked(), !(present && draws == 1));
        QCOMPARE(child<QCheckBox>(u"CB3"_s)->isChecked(), !(present && version == 1));
    }

    void theStartDoesNotWaitForTheServer()
    {
        localHistory();
        settings(true, true);
        serve();
        m_server->answer(kHistoryPath, {200, {}, {}, true, -1}); // never answers
        m_server->answer(kVersionPath, {200, {}, {}, true, -1});
        m_env->services.connected = true;
        openWindow();
        // The window is there; its check has not even asked yet.
        QVERIFY(m_window->checkRunning());
        QCOMPARE(m_server->totalRequests(), 0);
        waitForCheck();
        QCOMPARE(m_server->requests(kHistoryPath), 1);
        QCOMPARE(m_server->requests(kVersionPath), 1);
        QCOMPARE(status(), u"Zeitüberschreitung"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QVERIFY(child<QLabel>(u"POnl"_s)->text().isEmpty());
        QVERIFY(m_env->dialogs.messages.isEmpty()); // the start-up check stays silent
        QCOMPARE(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
    }

    // A server that sends a byte now and then keeps restarting the stall
    // time-out; the total time-out ends the fetch, and the check goes on.
    void aTrickleEndsTheCheckAtTheTotalTimeOut()
    {
        localHistory();
        settings(true, true);
        serve();
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1, false, 100});
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        m_env->services.connected = true;
        openWindow();
        m_window->setStallTimeout(kWaitMs);
        m_window->setTotalTimeout(500);
        waitForCheck();

        QCOMPARE(status(), u"Zeitüberschreitung"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        const QString reason = child<QFrame>(u"PCB1"_s)->toolTip();
        QVERIFY2(reason.startsWith(u"Zeitüberschreitung: Die Datei kam nicht innerhalb von"_s), qPrintable(reason));
        QCOMPARE(m_server->requests(kVersionPath), 1);
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), u"2.8.0.0"_s);
        QVERIFY(button(u"BAbfrage"_s)->isEnabled());
        QVERIFY(!QFileInfo::exists(downloadFolder() + u"KenoZahlen.tpp"_s));
        QVERIFY(!QFileInfo::exists(downloadFolder() + probeFileName()));
        QCOMPARE(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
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
        settings(stopped == Stopped::DrawFetch, true);
        serve();
        const CannedResponse silent{200, {}, {}, true, -1};
        m_server->answer(kHistoryPath, silent);
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        if (stopped == Stopped::VersionFetch)
            m_server->answer(kVersionPath, silent);
        m_server->answer(kInstallerPath, silent);
        m_env->services.connected = stopped == Stopped::InstallerDownload; // the start offers the installer
        openWindow();
        m_window->setStallTimeout(10 * kWaitMs); // only the click ends the wait
        QPushButton *abbrechen = button(u"BAbbrechen"_s);
        QVERIFY(!abbrechen->isEnabled()); // nothing asked yet
        waitForCheck();
        QVERIFY(!abbrechen->isEnabled());

        m_env->services.connected = true;
        QSignalSpy installerFinished(m_window.get(), &TFUpdate::installerDownloadFinished);
        QString path = kInstallerPath;
        QString file = m_env->folder.file(u"update.exe"_s);
        if (stopped == Stopped::InstallerDownload) {
            QVERIFY(shown(u"Panel6"_s));
            button(u"BDown"_s)->click();
        } else {
            button(u"BAbfrage"_s)->click();
            const bool draws = stopped == Stopped::DrawFetch;
            path = draws ? kHistoryPath : kVersionPath;
            file = draws ? downloadFolder() + u"KenoZahlen.tpp"_s : m_env->folder.file(u"verinfos.vxe"_s);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(path), 1, kWaitMs);
        QVERIFY(abbrechen->isEnabled());
        QVERIFY(!button(u"BAbfrage"_s)->isEnabled());
        abbrechen->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->checkRunning() && !m_window->installerDownloadRunning(), kWaitMs);

        QCOMPARE(status(), u"Abgebrochen"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QVERIFY(m_env->dialogs.messages.isEmpty()); // the user knows why
        QVERIFY(!abbrechen->isEnabled());
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(downloadFolder() + probeFileName()));
        QCOMPARE(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
        if (stopped == Stopped::InstallerDownload) {
            QCOMPARE(installerFinished.count(), 1);
            QCOMPARE(installerFinished.first().first().toBool(), false);
            QVERIFY(!shown(u"PInst"_s));
        } else {
            // The rest of the check does not run and shows as not done.
            QCOMPARE(m_server->requests(kVersionPath), stopped == Stopped::VersionFetch ? 1 : 0);
            QVERIFY(shown(u"Panel4"_s));
        }
        // "Abfrage starten" runs a check again.
        QVERIFY(button(u"BDown"_s)->isEnabled());
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        manualCheck();
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), u"2.8.0.0"_s);
    }

    void withoutAConnection()
    {
        settings(true, true);
        openWindow();
        waitForCheck();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(status(), u"Keine Internetverbindung"_s);
        QCOMPARE(statusColour(), TFUpdate::failureColour());
        QVERIFY(shown(u"Panel4"_s));

        manualCheck();
        QCOMPARE(messageTexts(), QStringList{u"Für die Aktualisierung muss eine Verbindung zum Internet bestehen."_s});
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Information);
        QCOMPARE(status(), u"Keine Internetverbindung"_s);
    }

    void withBothChecksOffNothingIsFetched()
    {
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

    // The status panel says what happened, in a few words that fit it; its
    // tool tip gives the reason in full.
    void drawMerge_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("shown");
        QByteArray badRecord = serverHistory();
        badRecord[101 * 40 + 16 + 5] = 71;
        QTest::newRow("100 local, 103 on the server")
            << Server::Plain << CannedResponse{200, serverHistory(), {}, false, -1} << true << u"Aktualisiert"_s;
        QTest::newRow("same size") << Server::Plain
                                   << CannedResponse{200, test::dailyHistoryBytes(100, 5), {}, false, -1} << false
                                   << u"Nichts aktuelleres online"_s;
        QTest::newRow("bad new record") << Server::Plain << CannedResponse{200, badRecord, {}, false, -1} << false
                                        << u"Fehlerhafte Ziehungen"_s;
        QTest::newRow("3 bytes") << Server::Plain << CannedResponse{200, "abc", {}, false, -1} << false
                                 << u"Antwort unbrauchbar"_s;
        QTest::newRow("404 with a long body")
            << Server::Plain << CannedResponse{404, test::dailyHistoryBytes(103, 5), {}, false, -1} << false
            << u"Antwort unbrauchbar"_s;
        QTest::newRow("never answers") << Server::Plain << CannedResponse{200, {}, {}, true, -1} << false
                                       << u"Zeitüberschreitung"_s;
        QTest::newRow("nobody listens") << Server::NobodyListens << CannedResponse{200, serverHistory(), {}, false, -1}
                                        << false << u"Server nicht erreichbar"_s;
        QTest::newRow("self-signed TLS") << Server::SelfSignedTls << CannedResponse{200, serverHistory(), {}, false, -1}
                                         << false << u"Antwort unbrauchbar"_s;
    }

    void drawMerge()
    {
        QFETCH(Server, server);
        QFETCH(CannedResponse, response);
        QFETCH(bool, merged);
        QFETCH(QString, shown);
        if (server == Server::SelfSignedTls && !QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        openMainWindow();
        settings(true, false);
        serve(server);
        m_server->answer(kHistoryPath, response);
        m_env->services.connected = true;
        openWindow();
        waitForCheck();

        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(status(), shown);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const auto *label = child<QLabel>(u"LCB1"_s);
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
        QCOMPARE(statusColour(), merged ? TFUpdate::successColour() : TFUpdate::failureColour());
        const QByteArray local = test::dailyHistoryBytes(100);
        // The first 100 local draws are written back unchanged, whatever the server holds there.
        const QByteArray expected = merged ? local + serverHistory().mid(local.size()) : local;
        QCOMPARE(test::readBytes(historyFile()), expected);
        QCOMPARE(encodeDraws(appState().history.draws), expected);
        auto *drawDates = m_main->findChild<QComboBox *>(u"Combo1"_s);
        QCOMPARE(drawDates->count(), merged ? 103 : 100);
        QCOMPARE(drawDates->currentText(), merged ? u"15.04.2022"_s : u"12.04.2022"_s);
        QCOMPARE(m_main->findChild<QComboBox *>(u"Combo2"_s)->count(), drawDates->count());
        // The downloaded copy lies in the folder only this user may enter.
        if (server == Server::Plain && response.status == 200 && !response.silent)
            QCOMPARE(test::fileMode(downloadFolder()), 0700);
    }

    void theOtherWindowsFollowAMerge()
    {
        openMainWindow();
        registerStatisticsWindows();
        registerAnalyseWindow();
        registerTippcenterWindow();
        WindowRouter &router = WindowRouter::instance();
        for (WindowId id : {WindowId::Statistik1, WindowId::Analyse, WindowId::Tippcenter})
            QVERIFY(router.create(id));
        mergeServerHistoryOnOpening();

        auto *statistics = qobject_cast<TFStatistik1 *>(router.existing(WindowId::Statistik1));
        QCOMPARE(statistics->findChild<QComboBox *>(u"Co2"_s)->count(), 103);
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
        m_main->BNeuClick();
        for (int n = 51; n <= 70; ++n)
            m_main->BLot50UrClick(n);
        m_main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"54321"_s);
        mergeServerHistoryOnOpening();

        // The three new draws go before the new draw, which follows them.
        auto *drawDates = m_main->findChild<QComboBox *>(u"Combo1"_s);
        QCOMPARE(drawDates->count(), 104);
        QCOMPARE(drawDates->currentIndex(), 103);
        QCOMPARE(drawDates->currentText(), u"16.04.2022"_s);
        QCOMPARE(drawDates->itemText(102), u"15.04.2022"_s);
        QVERIFY(m_main->newDrawPending());
        QCOMPARE(m_main->numberField()->markedCount(), 20);
        QCOMPARE(m_main->findChild<QLineEdit *>(u"Edit1"_s)->text(), u"54321"_s);
        QVERIFY(m_main->newDrawHasNumbers());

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
        QTest::newRow("the same version")
            << CannedResponse{200, versionRecord("2.7.1.0"), {}, false, -1} << u"2.7.1.0"_s << false;
        // Any other version is offered, an older one too.
        QTest::newRow("an older version")
            << CannedResponse{200, versionRecord("2.6.0.0"), {}, false, -1} << u"2.6.0.0"_s << true;
        QTest::newRow("two records: the second counts")
            << CannedResponse{200, versionRecord("2.7.1.0") + versionRecord("2.8.0.0"), {}, false, -1} << u"2.8.0.0"_s
            << true;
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
        waitForCheck(); // without a connection
        m_env->services.connected = true;
        manualCheck();

        QCOMPARE(child<QLabel>(u"PAkt"_s)->text(), u"2.7.1.0"_s);
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), offered);
        QCOMPARE(shown(u"Panel6"_s), panel6);
        QVERIFY(!shown(u"Panel4"_s));
        QCOMPARE(m_server->requests(kVersionPath), 1);
        if (offered.isEmpty()) {
            QCOMPARE(messageTexts(), QStringList{u"Die Aktualisierung hat leider nicht geklappt.\n"_s});
        } else {
            QVERIFY(m_env->dialogs.messages.isEmpty());
            QCOMPARE(test::readBytes(m_env->folder.file(u"verinfos.vxe"_s)), response.body);
        }
    }

    void eachVersionCheckDecidesAnew()
    {
        settings(false, true);
        serve();
        m_env->services.connected = true;
        m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
        openWindow();
        waitForCheck();
        QVERIFY(shown(u"Panel6"_s));
        // A failed check keeps what the last one showed.
        m_server->answer(kVersionPath, {500, "kaputt", {}, false, -1});
        manualCheck();
        QVERIFY(shown(u"Panel6"_s));
        QCOMPARE(child<QLabel>(u"POnl"_s)->text(), u"2.8.0.0"_s);
        m_server->answer(kVersionPath, {200, versionRecord("2.7.1.0"), {}, false, -1});
        manualCheck();
        QVERIFY(!shown(u"Panel6"_s));
    }

    void installerDownload_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<QString>("message");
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
        const QString leftover = m_env->folder.file(u"vxupdate.exe"_s);
        const QString installer = m_env->folder.file(u"update.exe"_s);
        QVERIFY(test::writeBytes(leftover, "alt"));
        openWindow();
        waitForCheck();
        QVERIFY(shown(u"Panel6"_s));

        m_env->services.connected = connected;
        QSignalSpy finished(m_window.get(), &TFUpdate::installerDownloadFinished);
        button(u"BDown"_s)->click();
        if (connected)
            QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        const bool downloaded = message.isEmpty();
        QCOMPARE(shown(u"PInst"_s), downloaded);
        QCOMPARE(QFileInfo::exists(installer), downloaded);
        QCOMPARE(QFileInfo::exists(leftover), !connected);
        if (downloaded) {
            QCOMPARE(test::readBytes(installer), response.body);
            QCOMPARE(test::fileMode(installer), 0700); // for this user alone
            QCOMPARE(m_server->requests(kInstallerPath), 1);
        }
    }

    void installation_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("starts");
        QTest::newRow("yes") << Answer::Yes << true;
        QTest::newRow("no") << Answer::No << true;
        QTest::newRow("cancel") << Answer::Cancel << true;
        QTest::newRow("yes, but it does not start") << Answer::Yes << false;
    }

    void installation()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, starts);
        openWindow();
        waitForCheck();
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
        if (answer != Answer::Yes) {
            expected.append(u"Installation wurde auf Ihren Wunsch abgebrochen. Sie können das Update manuell durch "
                            u"Doppelklick auf die Datei \"update.exe\" im Verzeichnis "_s
                            + folder + u" starten.\n\nZuvor muss das Programm geschlossen werden."_s);
            QCOMPARE(messageTexts(), expected);
            QVERIFY(started.isEmpty());
            QCOMPARE(m_env->services.programEnds, 0);
            return;
        }
        QVERIFY(!started.isEmpty());
        QCOMPARE(started.first().program, m_env->folder.file(u"update.exe"_s));
        QCOMPARE(started.first().folder, dataFolder());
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
        // The clean-up script runs from the download folder; then the program ends.
        QCOMPARE(started.size(), 2);
        QCOMPARE(started.at(1).program, u"/bin/sh"_s);
        QCOMPARE(started.at(1).folder, downloadFolder());
        const QString script = started.at(1).arguments.value(0);
        QVERIFY(script.startsWith(downloadFolder() + u"uis"_s) && script.endsWith(u".sh"_s));
        const QString text = QString::fromUtf8(test::readBytes(script));
        QVERIFY(text.contains(u"while kill -0 "_s + QString::number(QCoreApplication::applicationPid())));
        QVERIFY(text.contains(u"rm -f -- '"_s + script + u"'\n"_s));
        QVERIFY(!text.contains(u"update.exe"_s)); // kept for a start by hand
        QCOMPARE(m_env->services.programEnds, 1);
    }

    void aDownloadFolderOfAnotherUserIsNotUsed()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give the folder to another user");
        localHistory();
        settings(true, false);
        serve();
        m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
        m_env->services.connected = true;
        QVERIFY(QDir().mkpath(downloadFolder()));
        QCOMPARE(::chown(QFile::encodeName(downloadFolder()).constData(), 65534, 65534), 0);
        openWindow();
        waitForCheck();
        QCOMPARE(status(), u"Lokaler Dateifehler"_s);
        QVERIFY(child<QFrame>(u"PCB1"_s)->toolTip().contains(u"anderen Benutzer"_s));
        QCOMPARE(m_server->totalRequests(), 0);
        QCOMPARE(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
    }
};

QTEST_MAIN(UpdateWindowTest)
#include "UpdateWindowTest.moc"
