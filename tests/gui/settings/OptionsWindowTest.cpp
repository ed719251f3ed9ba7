/*
 * Qt Test cases that drive the options window, TFOptionen, on a fresh WindowTestEnvironment for
 * every test. That environment supplies a data folder, scripted dialogs that hand out file names
 * and answers and record each message, and the shared stores. A test first writes any ticket files
 * it needs and puts their paths into a settings record. startWith then starts the environment with
 * that record and builds the window on the store's settings. After that the test works the
 * window's controls or calls its click handlers directly. The checks cover the listed entries
 * against the record's ticket slots, the ten-slot limit, saving and reloading presets, transfer to
 * the tip centre, the question asked on close, modality through WindowRouter, and how changes
 * reach the update and balance windows.
 */
#include "analysis/TipGenerator.h"
#include "app/AppStores.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "tickets/TicketFile.h"

#include "gui/analysis/TFTippcenter.h"
#include "gui/common/SystemServices.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/TFBilanz.h"
#include "gui/results/TFUpdate.h"
#include "gui/settings/TFOptionen.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "platform/UpdateService.h"
#include "support/DrawFixtures.h"
#include "support/TicketFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using Message = vx::test::ScriptedDialogs::Message;

// init and cleanup run around every test slot below, so each test starts with a new environment
// and no options window.
class OptionsWindowTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in init and dropped in cleanup; it holds the folder, the dialogs and the stores
    // that the window and the checks read.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    // Built by startWith, or directly by a test, on m_env's settings store; cleanup resets it
    // before m_env, so the window never outlives that store.
    std::unique_ptr<TFOptionen> m_window;

    // The caller's source location is passed on to test::child, so a failed lookup is tied to the
    // test's line rather than to this helper.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }

    // A ticket file in the data folder; "missing" names one that is not written.
    QString ticketFile(const QString &name, bool write = true) const
    {
        // Files get the .qtk suffix; the list shows them by bare name, which is why the tests
        // compare against "Alpha" and not the path.
        const QString path = m_env->folder.file(name + u".qtk"_s);
        if (write) {
            // QVERIFY returns from the function it is in. The lambda called on the spot gives it a
            // void function, so a failed write ends only the lambda, is still recorded as a
            // failure, and the path is still returned.
            [&] { QVERIFY(ScheinSchreiben(path, test::oneLineTicket())); }();
        }
        return path;
    }

    // The settings the main window read at start.
    void startWith(const QStringList &slots)
    {
        // Begins from a default record. Every path must get a slot index of 0 or more, otherwise
        // the test stops before any window exists.
        TEinstellungen record;
        for (const QString &path : slots)
            QVERIFY(addTicketSlot(record, path).index >= 0);
        // The store holds the record before the window is constructed, so the list already shows
        // these slots right after startWith returns.
        m_env->startWithSettings(record);
        m_window = std::make_unique<TFOptionen>(m_env->stores.settings);
        m_window->show();
    }

    QStringList listed() const
    {
        // Rows are read in display order, which the tests expect to follow the slot order.
        QStringList names;
        auto *l1 = child<QListWidget>(u"l1"_s);
        for (int i = 0; i < l1->count(); ++i)
            names.append(l1->item(i)->text());
        return names;
    }

    void activate(QWidget *window) const
    {
        // setActiveWindow only makes a request and activation arrives through events, so
        // QTRY_VERIFY polls until the window reports itself active and fails on timeout.
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
    }

    // Another window takes the focus and gives it back, as a dialog does.
    void leaveAndComeBack() const
    {
        // A temporary top-level widget takes the activation first. The options window therefore
        // loses it and regains it, and the widget is destroyed when this function returns.
        QWidget other;
        other.show();
        activate(&other);
        activate(m_window.get());
    }

    void mark(int row) const
    {
        // Both the current row and the selection are set, since one can exist without the other;
        // removingWithoutAMarkedEntryIsRefused clears both to get the refusal.
        auto *l1 = child<QListWidget>(u"l1"_s);
        l1->setCurrentRow(row);
        l1->item(row)->setSelected(true);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        // The window goes first because it refers to the settings store inside m_env.
        m_window.reset();
        m_env.reset();
    }

    void removingMovesTheLaterSlotsUp()
    {
        // Three slots. Removing the middle one moves Gamma from slot 3 to slot 2 in both the list
        // and the record. The second removal, by direct call, proves that shift, and neither
        // removal shows a dialog.
        const QString a = ticketFile(u"Alpha"_s), b = ticketFile(u"Beta"_s), c = ticketFile(u"Gamma"_s);
        startWith({a, b, c});
        QCOMPARE(listed(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
        mark(1);
        // A real button click here, and the handler called directly below, both reach the same
        // removal.
        child<QPushButton>(u"BDel"_s)->click();
        QCOMPARE(listed(), (QStringList{u"Alpha"_s, u"Gamma"_s}));
        QCOMPARE(ticketSlotPaths(m_env->stores.settings.record()), (QStringList{a, c}));
        // Gamma followed its slot: removing it now empties slot 2, not slot 3.
        mark(1);
        m_window->BDelClick();
        QCOMPARE(ticketSlotPaths(m_env->stores.settings.record()), QStringList{a});
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void removingWithoutAMarkedEntryIsRefused()
    {
        startWith({});
        // The first removal runs on an empty list and gives the first message. One file is then
        // added with CBOpen cleared, and with both the selection and the current row cleared the
        // second removal gives the other message. The entry stays listed.
        m_window->BDelClick();
        const QString a = ticketFile(u"Alpha"_s);
        child<QCheckBox>(u"CBOpen"_s)->setChecked(false);
        m_env->dialogs.nextFileNames({a});
        m_window->BHinzuClick();
        child<QListWidget>(u"l1"_s)->clearSelection();
        child<QListWidget>(u"l1"_s)->setCurrentRow(-1);
        m_window->BDelClick();
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QCOMPARE(m_env->dialogs.messages[0].text, u"Es gibt nichts zu löschen."_s);
        QCOMPARE(m_env->dialogs.messages[1].text,
                 u"Es wurde kein Listeneintrag markiert.\n\nIch breche erst einmal ab."_s);
        QCOMPARE(listed(), QStringList{u"Alpha"_s});
    }

    void aMissingFileKeepsItsSlot()
    {
        // Ten slots, the fourth file gone from the disk: nine entries, and no room.
        QStringList slots;
        // Passing i != 4 leaves T4.qtk unwritten, yet its path still fills slot 4. All ten slots
        // are then taken, so the list shows nine, and adding an eleventh file only brings an error
        // dialog.
        for (int i = 1; i <= 10; ++i)
            slots.append(ticketFile(u"T"_s + QString::number(i), i != 4));
        startWith(slots);
        QCOMPARE(listed().size(), 9);
        QVERIFY(!listed().contains(u"T4"_s));
        m_env->dialogs.nextFileNames({ticketFile(u"Neu"_s)});
        m_window->BHinzuClick();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, Message::Error);
        QVERIFY(m_env->dialogs.messages[0].text.startsWith(u"Die Datei-Liste kann maximal 10 Einträge umfassen."_s));
        QCOMPARE(listed().size(), 9);

        // One removed, one added: the new file takes slot 10 and is listed last.
        mark(0);
        m_window->BDelClick();
        const QString added = ticketFile(u"Neu"_s);
        child<QCheckBox>(u"CBOpen"_s)->setChecked(false);
        m_env->dialogs.nextFileNames({added});
        m_window->BHinzuClick();
        QCOMPARE(ticketSlotPath(m_env->stores.settings.record(), 9), added);
        QCOMPARE(listed().last(), u"Neu"_s);
    }

    void anAddedFileOpensInTheMainWindowAtOnce()
    {
        // A main window is registered and created first so its PC1 tabs can be counted. As the
        // options window starts, an added file opens a tab; with CBOpen cleared, the next file is
        // listed but opens nothing.
        WindowRouter::instance().registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                                                [this] { return test::newMainWindow(m_env->stores); });
        QWidget *main = WindowRouter::instance().create(WindowId::Auswertung);
        auto *tabs = main->findChild<QTabWidget *>(u"PC1"_s);
        const int before = tabs->count();
        startWith({});
        m_env->dialogs.nextFileNames({ticketFile(u"Alpha"_s)});
        m_window->BHinzuClick();
        QCOMPARE(tabs->count(), before + 1);
        child<QCheckBox>(u"CBOpen"_s)->setChecked(false);
        m_env->dialogs.nextFileNames({ticketFile(u"Beta"_s)});
        m_window->BHinzuClick();
        QCOMPARE(tabs->count(), before + 1);
        QCOMPARE(listed(), (QStringList{u"Alpha"_s, u"Beta"_s}));
    }

    void savedPresetsComeBackAndOnlyThoseAreTransferred()
    {
        registerTippcenterWindow(m_env->stores);
        startWith({});
        // The record keeps combo indexes, zero-based per game. ComboTyp3 showing "5" is stored as
        // ComboTyp[2] == 4, and ComboWie2 index 3 as ComboWie[1] == 3. Gewinnreihen was never
        // touched and stays 0.
        child<QComboBox>(u"ComboTyp3"_s)->setCurrentText(u"5"_s);
        child<QComboBox>(u"ComboWie2"_s)->setCurrentIndex(3);
        child<QCheckBox>(u"CBUpdates"_s)->setChecked(true);
        m_window->BSaveClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        TEinstellungen stored;
        QVERIFY(EinstellungenLesen(m_env->folder.file(u"Einstellungen.vxo"_s), stored));
        QCOMPARE(int(stored.ComboTyp[2]), 4);
        QCOMPARE(int(stored.ComboWie[1]), 3);
        QCOMPARE(int(stored.Updates), 1);
        QCOMPARE(int(stored.Gewinnreihen), 0);

        // A later start shows what was saved.
        m_window.reset();
        QVERIFY(m_env->stores.settings.load());
        m_window = std::make_unique<TFOptionen>(m_env->stores.settings);
        QCOMPARE(child<QComboBox>(u"ComboTyp3"_s)->currentText(), u"5"_s);
        QCOMPARE(child<QComboBox>(u"ComboWie2"_s)->currentIndex(), 3);
        QVERIFY(child<QCheckBox>(u"CBUpdates"_s)->isChecked());

        // An unsaved change stays out of the tip generator.
        child<QComboBox>(u"ComboTyp3"_s)->setCurrentText(u"9"_s);
        m_window->BTransferClick();
        QWidget *tips = WindowRouter::instance().existing(WindowId::Tippcenter);
        QVERIFY(tips);
        QVERIFY(!tips->isVisible());
        QCOMPARE(tips->findChild<QComboBox *>(u"ComboTyp3"_s)->currentText(), u"5"_s);
        QCOMPARE(tips->findChild<QComboBox *>(u"ComboWie2"_s)->currentIndex(), 3);
    }

    // The presets reach the games they give a type; the other games keep
    // their choices and tips, and a game whose type changes keeps only the
    // numbers its new type shows.
    void transferLeavesTheOtherGamesAlone()
    {
        registerTippcenterWindow(m_env->stores);
        // Two draws are loaded and the random index is seeded with 7, so BStartClick gives the
        // same tips on every run: ten numbers for game 1 (type 10) and three for game 2 (type 3).
        m_env->loadDraws({test::steppedDraw(0), test::steppedDraw(1)});
        startWith({});
        auto *tips = qobject_cast<TFTippcenter *>(WindowRouter::instance().show(WindowId::Tippcenter));
        QVERIFY(tips);
        tips->setRandomIndex(seededRandomIndex(7));
        const auto tipBox = [tips](const QString &name) { return tips->findChild<QComboBox *>(name); };
        tipBox(u"ComboTyp1"_s)->setCurrentIndex(9); // type 10
        tipBox(u"ComboWie1"_s)->setCurrentIndex(3);
        tipBox(u"ComboTyp2"_s)->setCurrentIndex(2); // type 3
        tipBox(u"ComboWie2"_s)->setCurrentIndex(3);
        tips->BStartClick();
        const std::vector<int> ten = tips->generator().game(1).tipNumbers();
        const std::vector<int> three = tips->generator().game(2).tipNumbers();
        QCOMPARE(ten.size(), 10u);

        // Presets: game 1 of type 5 from the favourites, the others "--".
        child<QComboBox>(u"ComboTyp1"_s)->setCurrentIndex(4);
        child<QComboBox>(u"ComboWie1"_s)->setCurrentIndex(1);
        m_window->BSaveClick();
        m_window->BTransferClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(tipBox(u"ComboTyp1"_s)->currentText(), u"5"_s);
        QCOMPARE(tipBox(u"ComboWie1"_s)->currentIndex(), 1);
        QCOMPARE(tips->generator().game(1).tipNumbers(), std::vector<int>(ten.begin(), ten.begin() + 5));
        QCOMPARE(tipBox(u"ComboTyp2"_s)->currentText(), u"3"_s);
        QCOMPARE(tipBox(u"ComboWie2"_s)->currentIndex(), 3);
        QCOMPARE(tips->generator().game(2).tipNumbers(), three);
    }

    // The window's own dialogs take the focus away and give it back: the
    // question survives that, and Abbrechen, until the change is saved.
    void closingAsksUntilTheChangeIsSaved()
    {
        startWith({});
        // The window counts itself changed as soon as a control has the focus, before any value
        // moves; QTRY waits for that. With Cancel, close returns false and the window stays
        // visible.
        activate(m_window.get());
        child<QComboBox>(u"ComboTyp1"_s)->setFocus();
        QTRY_VERIFY(m_window->isChanged());
        child<QComboBox>(u"ComboTyp1"_s)->setCurrentIndex(3);
        const QString question = u"Die Einstellungen sind noch nicht gespeichert. Vor dem Schließen speichern?"_s;
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Cancel);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text, question);

        // Another window and back, as around every dialog: still changed.
        leaveAndComeBack();
        QVERIFY(m_window->isChanged());
        // Yes saves before closing, and the record in the file now holds ComboTyp[0] == 3, the
        // index that was chosen.
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        QVERIFY(m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QCOMPARE(m_env->dialogs.messages[1].text, question);
        TEinstellungen stored;
        QVERIFY(EinstellungenLesen(m_env->folder.file(u"Einstellungen.vxo"_s), stored));
        QCOMPARE(int(stored.ComboTyp[0]), 3);

        // After the save a close asks nothing, so the message count stays at 2.
        m_window->show();
        activate(m_window.get());
        QVERIFY(m_window->close()); // saved: nothing to ask
        QCOMPARE(m_env->dialogs.messages.size(), 2);
    }

    // A file added through the file dialog is a change; Nein discards it:
    // the list and the record are as last saved, and the next close is quiet.
    void anAddedFileIsAskedAboutAndNeinDiscardsIt()
    {
        const QString alpha = ticketFile(u"Alpha"_s);
        startWith({alpha});
        const QString settingsFile = m_env->folder.file(u"Einstellungen.vxo"_s);
        // The file's bytes and a copy of the record are taken before the add. After No, both must
        // match these copies exactly, and the list falls back to Alpha alone.
        const QByteArray atStart = test::readBytes(settingsFile);
        activate(m_window.get());
        child<QCheckBox>(u"CBOpen"_s)->setChecked(false);
        const TEinstellungen before = m_env->stores.settings.record();
        m_env->dialogs.nextFileNames({ticketFile(u"Beta"_s)});
        // A real mouse click on BHinzu, followed by the focus round trip that a file dialog would
        // cause.
        QTest::mouseClick(child<QPushButton>(u"BHinzu"_s), Qt::LeftButton);
        leaveAndComeBack(); // the file dialog's focus coming back
        QCOMPARE(listed(), (QStringList{u"Alpha"_s, u"Beta"_s}));
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        QVERIFY(m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(listed(), QStringList{u"Alpha"_s});
        QVERIFY(m_env->stores.settings.record() == before);
        QCOMPARE(test::readBytes(settingsFile), atStart);

        // The discard leaves nothing pending, so this close asks no question.
        m_window->show();
        activate(m_window.get());
        QVERIFY(m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 1);

        // Removing an entry is a change too; a save that fails keeps it.
        m_window->show();
        mark(0);
        m_window->BDelClick();
        // A directory now stands where the settings file was, so the save chosen with Yes fails.
        // close returns false, the question and the write error make three messages, and the
        // change survives.
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(QDir(m_env->folder.path()).mkdir(u"Einstellungen.vxo"_s));
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        QVERIFY(!m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 3); // the question and the write error
        QVERIFY(m_window->isChanged());
    }

    void modalFromTheMainWindowOnly()
    {
        // Opened with the main window as its parent, the options window is application modal.
        // Asked for from another widget, the router returns the same instance, now non-modal and
        // still visible.
        registerOptionsWindow(m_env->stores);
        WindowRouter::instance().registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                                                [this] { return test::newMainWindow(m_env->stores); });
        QWidget *main = WindowRouter::instance().create(WindowId::Auswertung);
        QWidget other;
        QWidget *options = WindowRouter::instance().show(WindowId::Optionen, main);
        QCOMPARE(options->windowModality(), Qt::ApplicationModal);
        QVERIFY(options->isVisible());
        QCOMPARE(WindowRouter::instance().show(WindowId::Optionen, &other), options);
        QCOMPARE(options->windowModality(), Qt::NonModal);
        QVERIFY(options->isVisible());
    }

    // The clicks change the record in memory, which the update window's
    // boxes follow: made later, it copies them; "Nein" on closing takes
    // both back to what was saved.
    void checkBoxesFollowInTheUpdateWindow()
    {
        // The service lives on this test's stack, and the update window is built from it through
        // the router.
        UpdateService updates(m_env->stores.draws, m_env->stores.settings, updateSystem());
        registerUpdateWindow(m_env->stores, updates);
        startWith({});
        activate(m_window.get());
        // Clicking CBGewinnreihen changes only the record in memory. An update window created
        // afterwards copies it (CB1 checked, CB3 not), and the two later clicks show that its
        // boxes then follow live.
        child<QCheckBox>(u"CBGewinnreihen"_s)->click();
        QWidget *update = WindowRouter::instance().create(WindowId::Update);
        auto *cb1 = update->findChild<QCheckBox *>(u"CB1"_s);
        auto *cb3 = update->findChild<QCheckBox *>(u"CB3"_s);
        QVERIFY(cb1 && cb3);
        QVERIFY(cb1->isChecked() && !cb3->isChecked());
        child<QCheckBox>(u"CBGewinnreihen"_s)->click();
        child<QCheckBox>(u"CBUpdates"_s)->click();
        QVERIFY(!cb1->isChecked());
        QVERIFY(cb3->isChecked());

        // The focus makes the window count as changed, and the click sets Gewinnreihen again. No
        // then restores the saved record, so both boxes clear and Updates is 0.
        child<QCheckBox>(u"CBGewinnreihen"_s)->setFocus();
        QTRY_VERIFY(m_window->isChanged());
        child<QCheckBox>(u"CBGewinnreihen"_s)->click();
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        QVERIFY(m_window->close());
        QVERIFY(!cb1->isChecked() && !cb3->isChecked());
        QCOMPARE(m_env->stores.settings.record().Updates, 0);
        WindowRouter::instance().clear(); // the window goes before the service it shows
    }

    // The balance's Plus 5 stake is set here: a save reaches an open balance
    // window at once and the next run through the settings' INI part.
    void thePlus5StakeReachesTheBalanceAndTheNextRun()
    {
        registerBilanzWindow(m_env->stores);
        // The balance window exists before the options window, and both begin at 75 cents, which
        // the spin box shows as 0.75 euros.
        auto *balance = qobject_cast<TFBilanz *>(WindowRouter::instance().create(WindowId::Bilanz));
        QVERIFY(balance);
        QCOMPARE(balance->plus5StakeCents(), 75);
        startWith({});
        auto *stake = child<QDoubleSpinBox>(u"SEPlus5Einsatz"_s);
        QCOMPARE(stake->value(), 0.75);

        stake->setValue(1.25);
        // A value change alone marks the window changed, with no focus needed. After the save the
        // open balance reads 125 cents at once, and a new Settings object, standing for the next
        // run, reads 125 as well.
        QVERIFY(m_window->isChanged());
        m_window->BSaveClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(balance->plus5StakeCents(), 125);
        Settings nextRun;
        QCOMPARE(nextRun.plus5StakeCents(), 125);
    }

    // Saved without a settings file at start, the presets reach a tip
    // generator made afterwards, and a second run's options window.
    void aFirstSaveReachesTheWindowsMadeLater()
    {
        registerTippcenterWindow(m_env->stores);
        // Loading without a settings file still succeeds while exists() stays false, and the
        // window then starts with index 0.
        QVERIFY(m_env->stores.settings.load());
        QVERIFY(!m_env->stores.settings.exists());
        m_window = std::make_unique<TFOptionen>(m_env->stores.settings);
        QCOMPARE(child<QComboBox>(u"ComboTyp2"_s)->currentIndex(), 0);
        QSignalSpy changed(&m_env->stores.settings, &Settings::changed);
        // Index 6 is type 7. The spy sees two emissions, one for the presets and one for the save,
        // and the last one carries only Saved. The tip centre created afterwards shows 7, and a
        // freshly loaded Settings gives a second options window 7.
        child<QComboBox>(u"ComboTyp2"_s)->setCurrentIndex(6);
        child<QComboBox>(u"ComboWie2"_s)->setCurrentIndex(2);
        m_window->BSaveClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(changed.size(), 2); // the presets, then the save
        QCOMPARE(changed.last().at(0).value<Settings::Changes>(), Settings::Changes(Settings::Change::Saved));

        QWidget *tips = WindowRouter::instance().create(WindowId::Tippcenter);
        QCOMPARE(tips->findChild<QComboBox *>(u"ComboTyp2"_s)->currentText(), u"7"_s);
        QCOMPARE(tips->findChild<QComboBox *>(u"ComboWie2"_s)->currentIndex(), 2);
        Settings nextRun;
        QVERIFY(nextRun.load());
        TFOptionen again(nextRun);
        QCOMPARE(test::child<QComboBox>(&again, u"ComboTyp2"_s)->currentText(), u"7"_s);
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "OptionsWindowTest.moc"
