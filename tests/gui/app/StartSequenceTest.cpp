/*
 * Exercises the program's start through startApplication, giving each case its own XDG_DATA_HOME
 * below a temporary home. The cases cover a first start that installs starter files, toolbar
 * routing via WindowRouter, an existing empty folder and a silent update check. They also cover a
 * second start on a folder already in use, and the cross-fade helper. init creates a fresh
 * ScriptedDialogs for each case. cleanup deletes it, clears the router and deletes the started
 * windows, so nothing carries over into the next case. Each case sets the data folder before it
 * starts the program.
 */
#include "gui/app/StartSequence.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "gui/app/TFStart.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/support/ScriptedDialogs.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

class StartSequenceTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // Recreated for every case, so messages holds only what the current case recorded.
    test::ScriptedDialogs *m_dialogs = nullptr;
    StartedWindows m_windows;

    void pointUserDataAt(const QString &path) { qputenv("XDG_DATA_HOME", path.toLocal8Bit()); }

private Q_SLOTS:
    void init()
    {
        m_dialogs = new test::ScriptedDialogs;
    }
    void cleanup()
    {
        delete m_dialogs;
        WindowRouter::instance().clear();
        delete m_windows.main;
        delete m_windows.start;
        // Reset so that a case which never starts the program does not delete the previous case's
        // pointers a second time.
        m_windows = {};
    }

    void firstStartInstallsTheStarterDataAndFadesIn()
    {
        const QString base = m_home.path() + u"/first"_s;
        pointUserDataAt(base);
        m_windows = startApplication(0);
        const StartedWindows &windows = m_windows;
        const QString folder = base + u"/Varnaplex/"_s;
        QCOMPARE(dataFolder(), folder);
        // 1457 is also the number of entries Combo1 must list below.
        QCOMPARE(QFileInfo(folder + u"KenoZahlen.tpp"_s).size(), qint64(1457 * 40));
        QCOMPARE(QFileInfo(folder + u"Demo.qtk"_s).size(), qint64(79));
        QVERIFY(QFileInfo(folder + u"KenoZahlen.tpp"_s).isWritable());
        QCOMPARE(windows.start->windowTitle(), u"Varnaplex 2.7.1.0"_s);

        auto *combo1 = windows.main->findChild<QComboBox *>(u"Combo1"_s);
        QCOMPARE(combo1->count(), 1457);
        QCOMPARE(combo1->currentText(), u"29.12.2025"_s);
        // The main window exists but is held at opacity 0. The click on Weiter must bring it to
        // full opacity, hide the start window and disable the button.
        QCOMPARE(windows.main->windowOpacity(), 0.0);
        QVERIFY(windows.start->initializationDone());
        QPushButton *weiter = windows.start->continueButton();
        QVERIFY(weiter->isVisible() && weiter->isEnabled());

        weiter->click();
        QCOMPARE(windows.main->windowOpacity(), 1.0);
        QVERIFY(!windows.start->isVisible());
        QVERIFY(!weiter->isEnabled());
        // A first start must not show any message box.
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void toolbarsReachTheRegisteredWindows()
    {
        pointUserDataAt(m_home.path() + u"/routing"_s);
        m_windows = startApplication(0);
        auto *analyse = m_windows.main->findChild<QAction *>(u"BSysTest"_s);
        QVERIFY(analyse->isEnabled());
        analyse->trigger();
        QWidget *window = WindowRouter::instance().existing(WindowId::Analyse);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), u"Varnaplex 2.7.1.0 - Analyse"_s);
        // A second trigger must reuse the existing window, not create another.
        analyse->trigger(); // open or restore: still the one window
        QCOMPARE(WindowRouter::instance().existing(WindowId::Analyse), window);
        // "Drucken" opens the print window, created on first use.
        auto *druck = m_windows.main->findChild<QAction *>(u"BDruck"_s);
        QVERIFY(druck->isEnabled());
        druck->trigger();
        QWidget *print = WindowRouter::instance().existing(WindowId::Druck);
        QVERIFY(print && print->isVisible());
        // Unlike the analysis window, the print window's title has no suffix.
        QCOMPARE(print->windowTitle(), u"Varnaplex 2.7.1.0"_s);

        // "Eigene eingeben" opens ticket entry, created on first use.
        auto *eigene = m_windows.main->findChild<QPushButton *>(u"BEigene"_s);
        QVERIFY(eigene->isEnabled());
        eigene->click();
        QWidget *entry = WindowRouter::instance().existing(WindowId::Eingabe);
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->windowTitle(), u"Varnaplex 2.7.1.0 - Spielschein-Eingabe"_s);
        // The BEigene button and the BEingabe toolbar action must reach the same entry window.
        m_windows.main->findChild<QAction *>(u"BEingabe"_s)->trigger();
        QCOMPARE(WindowRouter::instance().existing(WindowId::Eingabe), entry);
    }

    void existingEmptyFolderStartsWithAnEmptyHistory()
    {
        const QString base = m_home.path() + u"/empty"_s;
        QVERIFY(QDir().mkpath(base + u"/Varnaplex"_s));
        pointUserDataAt(base);
        m_windows = startApplication(0);
        const StartedWindows &windows = m_windows;
        // An existing folder is used as it is. No starter files are copied and the history combo
        // stays empty, yet the start can still be finished.
        QVERIFY(!QFileInfo::exists(dataFolder() + u"KenoZahlen.tpp"_s));
        QCOMPARE(windows.main->findChild<QComboBox *>(u"Combo1"_s)->count(), 0);
        QVERIFY(windows.start->continueButton()->isEnabled());
    }

    // The start checks what the settings ask for, without a word; the update
    // window shows what came of it.
    void theStartChecksForUpdatesSilently()
    {
        const QString base = m_home.path() + u"/updates"_s;
        QVERIFY(QDir().mkpath(base + u"/Varnaplex"_s));
        // Settings written before the start, with Updates and Gewinnreihen set to 1, are what make
        // the start run an update check.
        TEinstellungen record;
        record.Gewinnreihen = 1;
        record.Updates = 1;
        QVERIFY(EinstellungenSchreiben(base + u"/Varnaplex/Einstellungen.vxo"_s, record));
        pointUserDataAt(base);
        // Lives until the end of the case, across both the start and the wait below.
        test::ScriptedServices services; // without a connection
        m_windows = startApplication(0);
        // The check is still running when startApplication returns; QTRY_VERIFY then waits for it
        // to finish.
        QVERIFY(m_windows.updates->checkRunning());
        QTRY_VERIFY(!m_windows.updates->checkRunning());

        QWidget *update = WindowRouter::instance().existing(WindowId::Update);
        QVERIFY(update);
        QCOMPARE(update->findChild<QLabel *>(u"LCB1"_s)->text(), u"Keine Internetverbindung"_s);
        // isVisibleTo checks that the panel would be shown within the update window, whether or
        // not that window is on screen.
        QVERIFY(update->findChild<QLabel *>(u"Panel4"_s)->isVisibleTo(update));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void secondStartOnTheFolderEndsAndCallsTheRunningProgram()
    {
        pointUserDataAt(m_home.path() + u"/twice"_s);
        m_windows = startApplication(0);
        // The first program is taken past its start screen, then another window takes focus, so
        // the return of the running program to the front can be observed.
        m_windows.start->continueButton()->click();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        // Top-level widget count before the second start; it must stay the same, so the second
        // start opens no window of its own.
        const int windows = QApplication::topLevelWidgets().size();

        const StartedWindows second = startApplication(0);
        QVERIFY(second.alreadyRunning);
        QVERIFY(!second.start && !second.main);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.first().kind, test::ScriptedDialogs::Message::Information);
        QCOMPARE(m_dialogs->messages.first().text,
                 u"Varnaplex läuft bereits mit diesem Datenordner:\n"_s + QDir::toNativeSeparators(dataFolder())
                     + u"\n\nEin zweites Programm würde beim Speichern überschreiben, was das erste gespeichert "
                       u"hat. Ich hole das laufende Programm nach vorn.\n\nIch breche erst einmal ab."_s);
        // The running program comes to the front and keeps its folder.
        QTRY_VERIFY(m_windows.main->isActiveWindow());
        // The first program still holds the folder's lock after the second start has given up.
        QVERIFY(m_windows.lock && m_windows.lock->isTaken());
        // The program ends there, with its own exit code.
        QCOMPARE(runApplication(*qobject_cast<QApplication *>(QCoreApplication::instance())), kAlreadyRunningExitCode);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void crossFadeTakes255StepsBothWays()
    {
        QWidget a, b;
        a.show();
        int pauses = 0;
        // The callback runs once per step, with step counting from 1 to 255, after that step's
        // opacities are set.
        crossFade(&a, &b, [&](int step) {
            ++pauses;
            QCOMPARE(step, pauses);
            // Each step moves both windows by 1/255, in opposite directions.
            QVERIFY(qAbs(b.windowOpacity() - step / 255.0) < 0.01);
            QVERIFY(qAbs(a.windowOpacity() - (255 - step) / 255.0) < 0.01);
            QVERIFY(b.isVisible());
        });
        QCOMPARE(pauses, 255);
        // After the last step b is fully opaque, and a has been hidden rather than just faded to
        // zero.
        QCOMPARE(b.windowOpacity(), 1.0);
        QVERIFY(!a.isVisible());
    }
};

QTEST_MAIN(StartSequenceTest)
#include "StartSequenceTest.moc"
