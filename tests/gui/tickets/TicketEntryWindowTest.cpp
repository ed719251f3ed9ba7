/*
 * Tests of TFEingabe, the ticket entry window whose tab pages each hold six fields of boxes for
 * numbers, types and stakes. Boxes are clicked with real mouse clicks at the centres that
 * TicketFieldBox::boxRect gives, or ticked through the window's slots. The tests compare the
 * page's ticket arrays and box shades, the messages and folders the scripted dialogs recorded, and
 * the bytes saved. Later tests reach the window from the tip centre through the WindowRouter and
 * hand a saved ticket to the main window for evaluation. Each test gets a fresh environment, and
 * cleanup deletes the window before it.
 */
#include "gui/tickets/TFEingabe.h"

#include "analysis/TipGenerator.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/ResultTableModel.h"
#include "gui/evaluation/TFrFrame2.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "gui/tickets/TicketFieldBox.h"
#include "support/TestSupport.h"
#include "tickets/TicketFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// kFirstTypeItem is type 2, so three items on is type 5.
constexpr int kType5 = kFirstTypeItem + 3;
constexpr int kStake2 = kFirstStakeItem + 1; // "2 €"

} // namespace

class TicketEntryWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFEingabe> m_window;

    // Looks up the tab TabE<page> first and then the child inside it; both lookups report at the
    // caller's line.
    template <typename T>
    T *pageChild(int page, const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(test::child<QWidget>(m_window.get(), u"TabE"_s + QString::number(page), where), name,
                              where);
    }

    // A real mouse click on a box, as the player makes it.
    void click(int page, int field, int item)
    {
        // Goes through the widget's own mouse handling, as a player's click does.
        TicketFieldBox *box = m_window->fieldBox(page, field);
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, TicketFieldBox::boxRect(item).center());
    }

    void openWindow()
    {
        m_window = std::make_unique<TFEingabe>();
        m_window->show();
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        m_window.reset();
        m_env.reset();
    }

    void newPagesHoldSixFields()
    {
        openWindow();
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 - Spielschein-Eingabe"_s);
        // A new window has no pages until BNeu is clicked; each click adds a page and makes it the
        // current tab.
        QCOMPARE(m_window->pageCount(), 0);
        QVERIFY(m_window->width() >= 961);
        m_window->findChild<QPushButton *>(u"BNeu"_s)->click();
        m_window->findChild<QPushButton *>(u"BNeu"_s)->click();
        QCOMPARE(m_window->pageCount(), 2);
        auto *pages = m_window->findChild<QTabWidget *>(u"PC1"_s);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(1), u"Schein2"_s);
        QCOMPARE(pages->currentWidget()->objectName(), u"TabE2"_s);
        for (int f = 1; f <= 6; ++f) {
            TicketFieldBox *box = m_window->fieldBox(2, f);
            QVERIFY(box);
            QCOMPARE(box->title(), u"Spiel "_s + QString::number(f));
            // Fields sit 157 pixels apart starting at x 10, so field 6 starts at x 795 and is 152
            // wide.
            QCOMPARE(box->geometry(), QRect((f - 1) * 157 + 10, 20, 152, 300));
        }
        QVERIFY(pageChild<QWidget>(2, u"frE2"_s));
        // The Tag property holds the number of the page the save button belongs to.
        QCOMPARE(pageChild<QPushButton>(2, u"BSave"_s)->property("Tag").toInt(), 2);
        QCOMPARE(pageChild<QPushButton>(2, u"BSave"_s)->text(), u"Spielschein\nspeichern"_s);
        // The boxes of the paper ticket: 7 below 2, the stakes in a row.
        QCOMPARE(TicketFieldBox::boxRect(1), QRect(3, 15, 20, 18));
        // Box 70 is in column 6 and row 9 of a grid that steps 21 pixels across and 19 down: x
        // 129, y 186.
        QCOMPARE(TicketFieldBox::boxRect(70), QRect(21 * 6 + 3, 19 * 9 + 15, 20, 18));
        QCOMPARE(TicketFieldBox::boxRect(kFirstTypeItem + 5).left(), TicketFieldBox::boxRect(kFirstTypeItem).left());
        QCOMPARE(TicketFieldBox::boxRect(kFirstStakeItem + 3), QRect(115, 275, 32, 18));
    }

    void clicksAndTheTipPathTickTheSameWay()
    {
        openWindow();
        m_window->BNeuClick();
        click(1, 2, 17);
        click(1, 2, 18);
        m_window->tickNumber(1, 2, 19); // the path the tip generator takes
        const EntryPage &page = m_window->page(1);
        // Index 1 is field 2. Three ticked numbers set its type to 3, and Z[1][16] is number 17.
        QCOMPARE(page.ticket.Anz[1], 3);
        QCOMPARE(page.ticket.typ[1], 3);
        for (int n : {17, 18, 19})
            QCOMPARE(page.shade(2, n), BoxShade::Chosen);
        QVERIFY(page.fieldHoldsNumbers(2) && !page.fieldHoldsNumbers(1));
        QCOMPARE(m_window->pageTicket(1).Z[1][16], std::uint8_t(1));

        // The hand over every box, the arrow between them.
        TicketFieldBox *box = m_window->fieldBox(1, 2);
        QTest::mouseMove(box, TicketFieldBox::boxRect(kStake2).center());
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        // The point (148, 250) lies between boxes.
        QTest::mouseMove(box, QPoint(148, 250));
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    }

    void savedPageIsTheTicketFile()
    {
        openWindow();
        m_window->BNeuClick();
        const QString path = m_env->folder.file(u"Mein Schein"_s);
        // An empty page is refused before the file dialog opens.
        pageChild<QPushButton>(1, u"BSave"_s)->click(); // nothing filled in
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Es wurde kein Tippfeld vollständig ausgefüllt.\n\nIch breche erst einmal ab."_s);
        QVERIFY(m_env->dialogs.fileDialogFolders.isEmpty());

        // Ticked from 5 down to 1, the numbers are saved in ascending order from offset 0.
        for (int n : {5, 4, 3, 2, 1})
            click(1, 1, n);
        click(1, 1, kStake2);
        QTest::keyClicks(pageChild<QLineEdit>(1, u"EPlus5"_s), u"12a3b45x6"_s); // digits only, five at most
        QCOMPARE(pageChild<QLineEdit>(1, u"EPlus5"_s)->text(), u"12345"_s);
        pageChild<QCheckBox>(1, u"cbMitspiel"_s)->setChecked(true);
        m_env->dialogs.nextFileNames({path});
        pageChild<QPushButton>(1, u"BSave"_s)->click();
        // No new message, so the save went through.
        QCOMPARE(m_env->dialogs.messages.size(), 1);

        test::Bytes expected(79);
        // Numbers 1..5 from offset 0; type 5 at 60, set by the five ticks though no type box was
        // clicked; stake code 2 at 66; the EPlus5 text at 72; and the ticked check box as 1 at 78.
        // The dialog added ".qtk".
        expected.raw(0, {1, 2, 3, 4, 5}).u8(60, 5).u8(66, 2).text(72, "12345").u8(78, 1);
        QCOMPARE(test::readBytes(path + u".qtk"_s), expected.bytes());
        QCOMPARE(m_window->page(1).ticket.Anz[0], 5); // the page keeps its contents
        QCOMPARE(m_window->findChild<QTabWidget *>(u"PC1"_s)->tabText(0), u"Schein1"_s);
    }

    void aFieldOfOneNumberIsNotSaved()
    {
        openWindow();
        m_window->BNeuClick();
        for (int n : {1, 2, 3})
            click(1, 1, n);
        click(1, 1, kStake2);
        // Field 2: 10 and 11 ticked, 11 ticked off again, a stake chosen.
        click(1, 2, 10);
        click(1, 2, 11);
        click(1, 2, 11);
        click(1, 2, kStake2);
        // Ticking 11 twice leaves one number, so field 2's type is 1.
        QCOMPARE(m_window->page(1).ticket.typ[1], 1);
        const QString path = m_env->folder.file(u"Eins.qtk"_s);
        m_env->dialogs.nextFileNames({path});
        pageChild<QPushButton>(1, u"BSave"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Im Tipp-Feld 2 ist nur eine Zahl gewählt. Ein Tippfeld braucht 2 bis 10 Zahlen."
                 u"\n\nIch breche erst einmal ab."_s);
        QVERIFY(m_env->dialogs.fileDialogFolders.isEmpty()); // refused before the file dialog
        QVERIFY(!QFile::exists(path));

        // A second number makes the field a KENO-Typ 2, and the ticket is saved.
        click(1, 2, 12);
        // The refused save never opened its dialog, so this save takes the path queued above.
        pageChild<QPushButton>(1, u"BSave"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        TSchein saved;
        // usedFields index 1 is field 2, which now holds 10 and 12.
        QVERIFY(ScheinLesen(path, saved));
        QCOMPARE(usedFields(saved).size(), 2);
        QCOMPARE(usedFields(saved)[1].type, 2);
        QCOMPARE(usedFields(saved)[1].numbers, (QList<int>{10, 12}));
    }

    void openedFilesBecomeNewPages()
    {
        TSchein ticket;
        // Field 2 (index 1) is type 4 at stake code 2, with its numbers 1..4 at Z positions
        // 10..13, the same layout the saved bytes show.
        ticket.kenotyp[1] = 4;
        ticket.einsatz[1] = 2;
        for (int i = 0; i < 4; ++i)
            ticket.Z[std::size_t(10 + i)] = std::uint8_t(i + 1);
        const QString path = m_env->folder.file(u"Zwei.qtk"_s);
        QVERIFY(ScheinSchreiben(path, ticket));
        const QString folderInstead = m_env->folder.file(u"Ordner.qtk"_s);
        QVERIFY(QDir().mkdir(folderInstead));

        openWindow();
        m_env->dialogs.nextFileNames({folderInstead});
        m_window->BOpen2Click();
        // A folder named like a ticket file cannot be read: one message and no page.
        QCOMPARE(m_env->dialogs.messages.size(), 1); // not read: no page
        QCOMPARE(m_window->pageCount(), 0);
        // The same file opened twice makes two pages, each tab named after the file.
        for (int twice = 0; twice < 2; ++twice) {
            m_env->dialogs.nextFileNames({path});
            m_window->findChild<QPushButton *>(u"BOpen2"_s)->click();
        }
        QCOMPARE(m_window->pageCount(), 2);
        QCOMPARE(m_window->findChild<QTabWidget *>(u"PC1"_s)->tabText(1), u"Zwei.qtk"_s);
        const EntryPage &page = m_window->page(2);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(page.shade(2, n), BoxShade::Chosen);
        QCOMPARE(page.shade(2, kFirstTypeItem + 2), BoxShade::Chosen); // type 4
        QCOMPARE(page.shade(2, kStake2), BoxShade::Chosen);
        // Pages opened from a file get a different save caption from new pages.
        QCOMPARE(pageChild<QPushButton>(2, u"BSave"_s)->text(), u"Schein\nspeichern..."_s);
        QCOMPARE(m_env->dialogs.fileDialogFolders.first(), dataFolder());
    }

    // "Schein" typed in the dialog writes Schein.qtk: the dialog asks about
    // that file, and "Nein" leaves it as it was.
    void savingAsksBeforeReplacingTheFileReallyWritten()
    {
        const QString older = m_env->folder.file(u"Schein.qtk"_s);
        // The older file is 79 bytes of 7, so any write to it shows.
        QVERIFY(test::writeBytes(older, QByteArray(79, '\x07')));
        openWindow();
        m_window->BNeuClick();
        for (int n : {1, 2})
            click(1, 1, n);
        click(1, 1, kStake2);

        m_env->dialogs.nextFileNames({m_env->folder.file(u"Schein"_s)});
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        // The dialog double completes "Schein" to Schein.qtk and asks, since that file exists.
        // Answering No cancels the dialog, so BSaveClick returns false and the page stays unsaved.
        QVERIFY(!m_window->BSaveClick(1));
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text, test::ScriptedDialogs::replaceQuestion(older));
        QCOMPARE(test::readBytes(older), QByteArray(79, '\x07'));
        QVERIFY(!m_window->isPageSaved(1));

        m_env->dialogs.nextFileNames({m_env->folder.file(u"Schein"_s)});
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        QVERIFY(m_window->BSaveClick(1));
        QCOMPARE(test::readBytes(older), test::Bytes(79).raw(0, {1, 2}).u8(60, 2).u8(66, 2).bytes());
        QVERIFY(!QFile::exists(m_env->folder.file(u"Schein"_s)));
    }

    // A page counts as unsaved once it differs from what it was opened with
    // or last saved as; undoing a change undoes that.
    void pagesKnowWhetherTheyChangedSinceOpenedOrSaved()
    {
        const QString opened = m_env->folder.file(u"Alt.qtk"_s); // 8 and 9 in field 1 at 1 €
        QVERIFY(test::writeBytes(opened, test::Bytes(79).raw(0, {8, 9}).u8(60, 2).u8(66, 1).bytes()));

        openWindow();
        m_window->BNeuClick();
        m_env->dialogs.nextFileNames({opened});
        m_window->BOpen2Click();
        // An empty new page and a freshly opened file both count as saved.
        QVERIFY(!m_window->hasUnsavedPages()); // an empty page and an opened file
        click(1, 1, 5);
        QVERIFY(!m_window->isPageSaved(1) && m_window->isPageSaved(2));
        click(1, 1, 5);
        QVERIFY(!m_window->hasUnsavedPages());
        pageChild<QCheckBox>(2, u"cbMitspiel"_s)->setChecked(true);
        QVERIFY(!m_window->isPageSaved(2));
        pageChild<QCheckBox>(2, u"cbMitspiel"_s)->setChecked(false);
        QTest::keyClicks(pageChild<QLineEdit>(2, u"EPlus5"_s), u"4"_s);
        QVERIFY(m_window->hasUnsavedPages());
        // EPlus5 ends as "44321", so the page is still changed.
        QTest::keyClicks(pageChild<QLineEdit>(2, u"EPlus5"_s), u"4321"_s);

        // Saving both: the first through its dialog, a cancelled dialog stops.
        for (int item : {1, 2, kStake2})
            click(1, 1, item);
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Eins"_s)});
        // Page 1 saves through the queued name. Page 2's dialog finds the queue empty and is
        // cancelled, which stops the run with page 2 current and the window still open.
        QVERIFY(!m_window->saveUnsavedPages());
        QVERIFY(m_window->isPageSaved(1) && !m_window->isPageSaved(2));
        QCOMPARE(m_window->findChild<QTabWidget *>(u"PC1"_s)->currentIndex(), 1);
        QVERIFY(m_window->isVisible());
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Zwei"_s)});
        // Only page 2 is left unsaved, and it takes the second name.
        QVERIFY(m_window->saveUnsavedPages());
        QVERIFY(!m_window->hasUnsavedPages());
        QVERIFY(QFile::exists(m_env->folder.file(u"Eins.qtk"_s)) && QFile::exists(m_env->folder.file(u"Zwei.qtk"_s)));
        // Both files are new, so nothing was asked.
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void savedTicketIsEvaluatedInTheMainWindow()
    {
        // Draw 0 holds 1..20.
        std::vector<TGewZahlen> draws(1);
        for (int i = 0; i < 20; ++i)
            draws[0].GZ[std::size_t(i)] = std::uint8_t(i + 1);
        draws[0].datum = 44564.0;
        // The draw history is written to the temporary data folder before the main window is made
        // over the stores.
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), draws));
        const std::unique_ptr<TFAuswertung> main(test::newMainWindow(m_env->stores));
        main->show();

        openWindow();
        m_window->BNeuClick();
        for (int n : {1, 2, 3, 4, 5})
            click(1, 1, n);
        // Numbers 1 to 5 as type 5 at stake code 2; all five are in draw 0.
        click(1, 1, kType5);
        click(1, 1, kStake2);
        const QString path = m_env->folder.file(u"Fünf.qtk"_s);
        m_env->dialogs.nextFileNames({path});
        m_window->BSaveClick(1);
        QVERIFY(m_env->dialogs.messages.isEmpty());

        main->SpielscheinOeffnen(path);
        main->BAuswertenClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        auto *frame = main->findChild<TFrFrame2 *>(u"frA1"_s);
        QVERIFY(frame);
        QCOMPARE(frame->model()->index(0, 5).data().toString(), u"200"_s); // five of five at 2 €
    }

    void tipGeneratorFillsFreeFieldsThroughTheClickPath()
    {
        std::vector<TGewZahlen> draws(3);
        for (int d = 0; d < 3; ++d) {
            for (int i = 0; i < 20; ++i)
                draws[std::size_t(d)].GZ[std::size_t(i)] = std::uint8_t(1 + 3 * d + i);
            draws[std::size_t(d)].datum = 44564.0 + d;
        }
        m_env->loadDraws(draws);
        registerTicketEntryWindow();
        registerTippcenterWindow(m_env->stores);
        auto *tips = qobject_cast<TFTippcenter *>(WindowRouter::instance().show(WindowId::Tippcenter));
        QVERIFY(tips);
        // A seeded index makes the random picks the same on every run.
        tips->setRandomIndex(seededRandomIndex(7));
        const auto choose = [tips](int game, int typeItem, int methodItem) {
            tips->findChild<QComboBox *>(u"ComboTyp"_s + QString::number(game))->setCurrentIndex(typeItem);
            tips->findChild<QComboBox *>(u"ComboWie"_s + QString::number(game))->setCurrentIndex(methodItem);
        };
        choose(1, 4, 3); // five numbers at random
        choose(6, 1, 0); // two of the remainders
        // BStart makes the tips, and BSchein hands them to the entry window, which the router
        // opens.
        tips->BStartClick();
        tips->BScheinClick();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        auto *entry = qobject_cast<TFEingabe *>(WindowRouter::instance().existing(WindowId::Eingabe));
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->pageCount(), 1);
        const EntryPage &page = entry->page(1);
        // The five-number tip went to field 1 and the two-number tip to field 2; field 3 stays
        // free.
        QCOMPARE(page.ticket.Anz[0], 5);
        QCOMPARE(page.ticket.typ[0], 5);
        QCOMPARE(page.ticket.Anz[1], 2);
        QCOMPARE(page.ticket.typ[1], 2);
        QVERIFY(!page.fieldHoldsNumbers(3));
        for (int n = 1; n <= 70; ++n)
            if (page.ticket.Z[0][std::size_t(n - 1)])
                QCOMPARE(page.shade(1, n), BoxShade::Chosen); // shown as a click shows it

        // Again: the two tips go into the next free fields of the same page.
        tips->BScheinClick();
        QCOMPARE(entry->pageCount(), 1);
        // Fields 3 and 4 take the second pair.
        QCOMPARE(entry->page(1).ticket.Anz[2], 5);
        QCOMPARE(entry->page(1).ticket.Anz[3], 2);
        // Two tips, two free fields: still the same page; then a new one.
        tips->BScheinClick();
        QCOMPARE(entry->pageCount(), 1);
        // The fourth call finds all six fields of page 1 used and starts page 2 with the
        // five-number tip.
        tips->BScheinClick();
        QCOMPARE(entry->pageCount(), 2);
        QCOMPARE(entry->page(2).ticket.Anz[0], 5);
    }

    void menuAndToolbarRoute()
    {
        openWindow();
        QVERIFY(m_window->findChild<QAction *>(u"BOpen"_s)->isEnabled());
        QMenu *datei = m_window->menuBar()->actions().first()->menu();
        datei->actions().first()->trigger(); // "&Neuer Spielschein"
        QCOMPARE(m_window->pageCount(), 1);
        m_window->findChild<QAction *>(u"BitBtn2"_s)->trigger();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1008});
        // The help page for that context is among the resources.
        QVERIFY(QFile::exists(u":/help/1008.html"_s));
        m_window->findChild<QAction *>(u"BitBtn7"_s)->trigger();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->pageCount(), 1); // closing only hides: the pages stay
    }
};

QTEST_MAIN(TicketEntryWindowTest)
#include "TicketEntryWindowTest.moc"
