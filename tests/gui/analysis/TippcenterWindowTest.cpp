/*
 * Qt Test suite for the Tipp-Center window TFTippcenter. Each test builds a fresh
 * WindowTestEnvironment, registers a FakeTicketEntry as the ticket-entry window and registers the
 * Tipp-Center window. It then loads draws and shows the window through WindowRouter, with a seeded
 * random index. Tests set each game row's type and method combos, press BStart to generate tips
 * and BSchein to transfer them. They then read the proposal labels, the generator's games, the
 * frequency grid and the messages the scripted dialogs collected. The fake entry records pages,
 * added pages and clicked panels, so transfer tests check exactly which fields each tip lands in.
 */
#include "FakeTicketEntry.h"
#include "StatistikTestSupport.h"

#include "analysis/TipGenerator.h"
#include "app/AppStores.h"
#include "common/Messages.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/DrawListModel.h"
#include "gui/analysis/StatisticsGridModel.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/Colours.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "settings/SettingsFile.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::FakeTicketEntry;

namespace {

// count consecutive numbers from first, e.g. numbersFrom(21, 10) gives 21..30.
std::vector<int> numbersFrom(int first, int count)
{
    std::vector<int> n(std::size_t(count), 0);
    std::iota(n.begin(), n.end(), first);
    return n;
}

// Like test::drawOf but with a chosen Plus 5 text; an empty one gives a draw whose Plus 5 history
// cell stays empty.
TGewZahlen drawOf(int day, const std::vector<int> &numbers, const QString &plus5)
{
    TGewZahlen r = test::drawOf(day, numbers);
    r.setPlus5Text(plus5);
    return r;
}

// Four draws: 1..20; 1..10 and 21..30 without Plus 5; 1..5 and 31..45;
// 41..60. Over all of them 1..5 are the favourites (3 times); over the last
// two 41..45 are (twice).
std::vector<TGewZahlen> fourDraws()
{
    // Over all four draws, 1..5 occur three times, 6..10 and 41..45 twice, 11..40 and 46..60 once,
    // and 61..70 never.
    std::vector<int> second = numbersFrom(1, 10);
    for (int n : numbersFrom(21, 10))
        second.push_back(n);
    std::vector<int> third = numbersFrom(1, 5);
    for (int n : numbersFrom(31, 15))
        third.push_back(n);
    return {drawOf(0, numbersFrom(1, 20), u"10000"_s), drawOf(1, second, QString()), drawOf(2, third, u"10002"_s),
            drawOf(3, numbersFrom(41, 20), u"10003"_s)};
}

// A game row to set up: ComboTyp item and ComboWie item.
struct GameChoice
{
    // Game row 1..kTipGames.
    int game;
    // ComboTyp index: 0 is "--", and item i ≥ 1 is type i + 1, e.g. 4 for type 5.
    int typeItem;
    // ComboWie index: 0 remainders only, 1 favourites, 3 by chance; -1 leaves no method chosen.
    int methodItem;
};

} // namespace

class TippcenterWindowTest : public QObject
{
    Q_OBJECT

private:
    // Fresh per test; cleanup resets it after clearing m_window.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    // Set by open or by followsASavedDraw; the named-child helpers search below it.
    TFTippcenter *m_window = nullptr;

    static void registerEntry()
    {
        // Stands a fake that records pages and clicked panels in for the ticket entry, in
        // open-or-restore mode.
        WindowRouter::instance().registerWindow(WindowId::Eingabe, u"TFEingabe"_s, WindowRouter::Mode::OpenOrRestore,
                                                [] { return new FakeTicketEntry; });
    }

    TFTippcenter *open(std::vector<TGewZahlen> draws = fourDraws())
    {
        // Draws are loaded before the window is shown, so creation sees the whole history.
        m_env->loadDraws(draws);
        m_window = qobject_cast<TFTippcenter *>(WindowRouter::instance().show(WindowId::Tippcenter));
        if (m_window)
            m_window->setRandomIndex(seededRandomIndex(4711));
        return m_window;
    }

    // Passes the caller's source location to test::child, so a missing child is reported where it
    // was asked for.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window, name, where);
    }

    QComboBox *typeBox(int g) const { return child<QComboBox>(u"ComboTyp"_s + QString::number(g)); }
    QComboBox *methodBox(int g) const { return child<QComboBox>(u"ComboWie"_s + QString::number(g)); }
    QToolButton *lockButton(int g) const { return child<QToolButton>(u"SpBut"_s + QString::number(g)); }
    QCheckBox *transferBox(int g) const { return child<QCheckBox>(u"CBokay"_s + QString::number(g)); }
    // Proposal label k of game g is named Platz(100g + k), e.g. Platz307 for game 3, place 7.
    QLabel *place(int g, int k) const { return child<QLabel>(u"Platz"_s + QString::number(100 * g + k)); }

    // For each listed game, in list order, the type is set before the method.
    void choose(std::initializer_list<GameChoice> choices) const
    {
        for (const GameChoice &c : choices) {
            typeBox(c.game)->setCurrentIndex(c.typeItem);
            methodBox(c.game)->setCurrentIndex(c.methodItem);
        }
    }

    void generate() const { child<QPushButton>(u"BStart"_s)->click(); }
    void transfer() const { child<QPushButton>(u"BSchein"_s)->click(); }

    // The numbers the proposal panels of a game show.
    std::vector<int> shownTip(int g) const
    {
        std::vector<int> tip;
        // Places are read in order and those with empty text are skipped.
        for (int k = 1; k <= kTipSlots; ++k)
            if (!place(g, k)->text().isEmpty())
                tip.push_back(place(g, k)->text().toInt());
        return tip;
    }

    FakeTicketEntry *entry() const
    {
        // Uses create instead of existing, so it also works before any transfer has opened the
        // window. transferFillsFreeFields relies on reaching the same instance before and after.
        return dynamic_cast<FakeTicketEntry *>(WindowRouter::instance().create(WindowId::Eingabe));
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : m_env->dialogs.messages) {
            // A message of any other kind gets an extra marked line, so comparing against plain
            // error texts fails on the wrong kind.
            if (m.kind != test::ScriptedDialogs::Message::Error)
                texts.append(u"not an error: "_s + m.text);
            texts.append(m.text);
        }
        return texts;
    }

    QAction *menuItem(const QString &caption) const
    {
        // Searches the items inside each top-level menu, not the top-level actions themselves.
        for (QAction *menu : m_window->menuBar()->actions())
            for (QAction *item : menu->menu()->actions())
                if (item->text() == caption)
                    return item;
        // Aborts the run when no item matches, so callers use the result without a null check.
        qFatal("no menu item %s", qPrintable(caption));
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        registerEntry();
        // Both registrations are repeated for every fresh environment.
        registerTippcenterWindow(m_env->stores);
    }

    void cleanup()
    {
        // Cleared first so no helper reaches a window of the environment being torn down.
        m_window = nullptr;
        m_env.reset();
    }

    void creationShowsTheWholeHistory()
    {
        QVERIFY(open());
        // Both models are checked for consistency for the rest of the test.
        QAbstractItemModelTester history(m_window->historyModel(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester frequencies(m_window->frequencyModel(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 - Tipp-Center"_s);
        QVERIFY(
            child<QLabel>(u"LText"_s)->text().startsWith(u"Der Varnaplex kann Ihnen Tipps für Ihren KENO-Schein"_s));

        // Period: the whole history.
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->count(), 4);
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentText(), u"03.01.2022"_s);
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->currentText(), u"06.01.2022"_s);
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->maxVisibleItems(), 24);
        QCOMPARE(m_window->periodStart(), 0);
        QCOMPARE(m_window->periodEnd(), 3);

        // History grid: the search grid's columns, one row per draw.
        QCOMPARE(child<QGroupBox>(u"Gr5"_s)->title(), u"4 Ausspielungen von 03.01.2022 bis 06.01.2022"_s);
        const QAbstractItemModel *g1 = child<QTableView>(u"G1"_s)->model();
        QCOMPARE(g1->rowCount(), 4);
        // Columns are the date, Plus 5, and the 20 drawn numbers, so column 21 carries header 20.
        QCOMPARE(g1->columnCount(), 22);
        QCOMPARE(g1->headerData(0, Qt::Horizontal).toString(), u"Datum"_s);
        QCOMPARE(g1->headerData(1, Qt::Horizontal).toString(), u"Plus 5"_s);
        QCOMPARE(g1->headerData(21, Qt::Horizontal).toString(), u"20"_s);
        QCOMPARE(g1->index(0, 1).data().toString(), u"10000"_s);
        QCOMPARE(g1->index(1, 0).data().toString(), u"04.01.2022"_s);
        QCOMPARE(g1->index(1, 1).data().toString(), QString()); // no Plus 5: that cell stays empty
        QCOMPARE(g1->index(1, 21).data().toString(), u"30"_s);  // the rest of the row is there
        // Row 3, column 2 is the first number of the fourth draw, 41.
        QCOMPARE(g1->index(3, 2).data(DrawListModel::RawValueRole).toInt(), 41);
        QCOMPARE(g1->index(2, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));

        // Frequencies of the whole history in their scatter colours, and the legend.
        const ScatterScale scale = computeScatterScale(4);
        // Expected classes come from the same scale function for 4 draws, so this checks the
        // mapping from frequency to class and colour, not the thresholds.
        const QAbstractItemModel *grid = m_window->frequencyModel();
        // Numbers 1, 6, 11, 45 and 70 cover the frequencies 3, 2, 1, 2 and 0 from fourDraws.
        for (const auto &[number, frequency] : {std::pair{1, 3}, {6, 2}, {11, 1}, {45, 2}, {70, 0}}) {
            QCOMPARE(StatisticsGridModel::numberCell(grid, number).data().toInt(), number);
            const QModelIndex value = StatisticsGridModel::valueCell(grid, number);
            QCOMPARE(value.data().toInt(), frequency);
            QCOMPARE(value.data(StatisticsGridModel::ScatterClassRole).toInt(), scale.classOf(frequency));
            QCOMPARE(value.data(Qt::BackgroundRole).value<QBrush>().color(),
                     toColor(scatterClassColours(scale.classOf(frequency)).background));
        }
        for (int i = 1; i <= 7; ++i) {
            auto *legend = child<QLabel>(u"PAbw"_s + QString::number(i));
            // PAbw i shows the band of class 7 - i, read from the scale's legend.
            QCOMPARE(legend->text(), scale.legend[std::size_t(7 - i)]);
            QCOMPARE(legend->size(), QSize(65, 18));
            QCOMPARE(legend->palette().color(QPalette::Window), toColor(scatterClassColours(7 - i).background));
        }
        QCOMPARE(child<QLabel>(u"LStreu"_s)->text(), u"Streuintervalle nach Standardabweichung"_s);

        // Game rows: nothing chosen but the lists' first entries, all open, no proposals.
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Tipps\ngenerieren"_s);
        QCOMPARE(child<QPushButton>(u"BSchein"_s)->text(), u"In Spielschein\nübertragen"_s);
        for (int g = 1; g <= kTipGames; ++g) {
            // Ten items: "--" and types 2..10.
            QCOMPARE(typeBox(g)->count(), 10);
            QCOMPARE(typeBox(g)->itemText(9), u"10"_s);
            QCOMPARE(typeBox(g)->currentText(), u"--"_s);
            QCOMPARE(typeBox(g)->property("tag").toInt(), g);
            QCOMPARE(methodBox(g)->count(), 4);
            QCOMPARE(methodBox(g)->currentText(), u"nur aus Restanten"_s);
            // Tag 1 with ImageIndex 1 marks an open game; lockButtonToggles shows 11 with 0 for a
            // locked one.
            QCOMPARE(lockButton(g)->property("tag").toInt(), 1);
            QCOMPARE(lockButton(g)->property("ImageIndex").toInt(), 1);
            QVERIFY(child<QLabel>(u"SpielLabel"_s + QString::number(g))->isHidden());
            QVERIFY(transferBox(g)->isHidden());
            QVERIFY(place(g, 1)->isHidden());
        }
        QCOMPARE(methodBox(1)->itemText(3), u"per Zufall"_s);
        QCOMPARE(child<QGroupBox>(u"Gr4"_s)->palette().color(QPalette::Window), QColor(196, 255, 210));
        // The area below the menu bar must be at least 655 pixels high.
        QVERIFY(m_window->height() - m_window->menuBar()->height() >= 655);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void typeChoiceShowsItsProposalPanels_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("panels");
        QTest::newRow("--") << 0 << 0;
        QTest::newRow("2") << 1 << 2;
        QTest::newRow("7") << 6 << 7;
        QTest::newRow("10") << 9 << 10;
    }

    void typeChoiceShowsItsProposalPanels()
    {
        QFETCH(int, item);
        QFETCH(int, panels);
        QVERIFY(open());
        // All ten panels are shown first, so each row also checks that a smaller type hides the
        // surplus and that "--" hides them all.
        typeBox(4)->setCurrentIndex(9);
        typeBox(4)->setCurrentIndex(item);
        // Item i maps to type i + 1, and "--" to type 0.
        QCOMPARE(m_window->generator().game(4).type, panels);
        for (int k = 1; k <= kTipSlots; ++k)
            QCOMPARE(!place(4, k)->isHidden(), k <= panels);
        QCOMPARE(!child<QLabel>(u"SpielLabel4"_s)->isHidden(), panels > 0);
        QCOMPARE(!transferBox(4)->isHidden(), panels > 0);
        // Game 3 was never touched, so its first place stays hidden.
        QVERIFY(place(3, 1)->isHidden()); // the other games stay as they are
    }

    void lockButtonToggles()
    {
        QVERIFY(open());
        // Each click flips the generator's lock and the button's tag/ImageIndex pair between 11/0
        // (locked) and 1/1 (open).
        lockButton(3)->click();
        QVERIFY(m_window->generator().game(3).locked);
        QCOMPARE(lockButton(3)->property("tag").toInt(), 11);
        QCOMPARE(lockButton(3)->property("ImageIndex").toInt(), 0);
        lockButton(3)->click();
        QVERIFY(!m_window->generator().game(3).locked);
        QCOMPARE(lockButton(3)->property("tag").toInt(), 1);
        QCOMPARE(lockButton(3)->property("ImageIndex").toInt(), 1);
    }

    void generatedGamesAreLockedUntilOpened()
    {
        QVERIFY(open());
        // Game 1: type 5 of the remainders, game 2: type 10 by chance, game 4: type 2 of the favourites.
        choose({{1, 4, 0}, {2, 9, 3}, {4, 1, 1}});
        generate();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        // Each formed game shows its whole tip, ticks its transfer box and locks itself (tag 11).
        for (int g : {1, 2, 4}) {
            const TipGame &game = m_window->generator().game(g);
            QCOMPARE(shownTip(g), game.tipNumbers());
            QCOMPARE(int(shownTip(g).size()), game.type);
            QVERIFY(transferBox(g)->isChecked());
            QCOMPARE(lockButton(g)->property("tag").toInt(), 11);
        }
        QCOMPARE(shownTip(4).front(), 1); // the favourite of the whole history
        // Game 3 kept "--": no tip and no lock.
        QVERIFY(!m_window->generator().game(3).holdsTip());
        QCOMPARE(lockButton(3)->property("tag").toInt(), 1);

        // Pressed again: every formed game is locked, nothing changes.
        const auto first = m_window->generator().games();
        // While every formed game is locked, a second press must keep each tip, including game 3's
        // empty one.
        generate();
        for (int g = 1; g <= kTipGames; ++g)
            QCOMPARE(m_window->generator().game(g).tip, first[std::size_t(g - 1)].tip);

        // Opening game 2 forms that one alone again.
        lockButton(2)->click();
        generate();
        // Game 2 gets a tip different from its first one and locks again, while games 1 and 4 keep
        // theirs.
        QVERIFY(m_window->generator().game(2).tip != first[1].tip);
        QCOMPARE(shownTip(2), m_window->generator().game(2).tipNumbers());
        QCOMPARE(lockButton(2)->property("tag").toInt(), 11);
        for (int g : {1, 4})
            QCOMPARE(m_window->generator().game(g).tip, first[std::size_t(g - 1)].tip);
    }

    void tipsAndColoursFollowTheChosenPeriod()
    {
        QVERIFY(open());
        // Game 1: type 2 from the favourites.
        choose({{1, 1, 1}});
        // Starting at the third draw limits the period to draws 2 and 3.
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(2);
        generate();
        // In the last two draws 41..45 were drawn twice: 41 is the first favourite.
        QVERIFY(m_window->generator().game(1).tipNumbers() == shownTip(1));
        QVERIFY(std::ranges::count(shownTip(1), 41) == 1);
        // Index n - 1 holds number n: 41 occurs twice in draws 2..3, and 11 not at all.
        QCOMPARE(m_window->frequencies()[40], 2);
        QCOMPARE(m_window->frequencies()[10], 0); // 11 was drawn in the first draw only
        // The legend follows the period too: PAbw1 shows the lowest band of the two-draw scale.
        QCOMPARE(child<QLabel>(u"PAbw1"_s)->text(), computeScatterScale(2).legend[6]);
        QCOMPARE(StatisticsGridModel::valueCell(m_window->frequencyModel(), 41).data().toInt(), 2);

        // A period of one draw is a period here.
        lockButton(1)->click();
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(3);
        generate();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QVERIFY(std::ranges::count(shownTip(1), 41) == 1);
    }

    void refusals()
    {
        QVERIFY(open());
        // A period that ends before it starts: nothing is formed or recounted.
        choose({{1, 3, 0}});
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(3);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(1);
        // Game 1 has type 4 of the remainders; frequencies are kept to show that the refused run
        // recounts nothing.
        const NumberTable before = m_window->frequencies();
        generate();
        // Exactly one message, of error kind, with the period refusal text.
        QCOMPARE(messageTexts(), QStringList{periodRefusalMessage()});
        QVERIFY(!m_window->generator().game(1).holdsTip());
        QCOMPARE(m_window->frequencies(), before);

        // A type without a method is reported; the other games are formed.
        m_env->dialogs.messages.clear();
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(3);
        // Game 2 gets type 4 but no method (index -1), and game 5 type 3 with method item 2, while
        // game 1 keeps type 4 from above.
        choose({{2, 3, -1}, {5, 2, 2}});
        generate();
        QCOMPARE(messageTexts(), QStringList{missingMethodMessage(2)});
        // Only game 2 is reported; games 1 and 5 are still formed with 4 and 3 numbers.
        QCOMPARE(m_window->generator().game(1).tipNumbers().size(), 4u);
        QCOMPARE(m_window->generator().game(5).tipNumbers().size(), 3u);
        QVERIFY(!m_window->generator().game(2).holdsTip());
        // The skipped game stays open.
        QCOMPARE(lockButton(2)->property("tag").toInt(), 1);
    }

    void nothingToTransfer()
    {
        QVERIFY(open());
        // No game holds a tip, so the transfer reports that and never creates the entry window.
        transfer();
        QCOMPARE(messageTexts(), QStringList{nothingToTransferMessage()});
        QVERIFY(!WindowRouter::instance().existing(WindowId::Eingabe));

        // Unticked, or set back to "--" (which hides the tick box): not passed on.
        choose({{1, 2, 3}, {2, 2, 3}});
        // Games 1 and 2 were set to type 3 by chance.
        generate();
        transferBox(1)->setChecked(false);
        typeBox(2)->setCurrentIndex(0);
        // One tip is excluded by its unticked box and the other by "--", so the same refusal comes
        // a second time.
        transfer();
        QCOMPARE(messageTexts(), (QStringList{nothingToTransferMessage(), nothingToTransferMessage()}));
        QVERIFY(!WindowRouter::instance().existing(WindowId::Eingabe));
        // Choosing the type again shows the kept tip, which is passed on again.
        typeBox(2)->setCurrentIndex(2);
        // Item 2 is type 3 again, so the tip kept through "--" is shown and lands in page 1, field
        // 1.
        QCOMPARE(shownTip(2), m_window->generator().game(2).tipNumbers());
        transfer();
        QCOMPARE(entry()->numbers(1, 1), m_window->generator().game(2).tipNumbers());
    }

    void transferFillsFreeFields_data()
    {
        QTest::addColumn<std::vector<std::vector<int>>>("usedFieldsPerPage");
        QTest::addColumn<std::vector<int>>("games");
        QTest::addColumn<int>("targetPage");
        QTest::addColumn<std::vector<int>>("targetFields");
        // The columns are the used fields of each existing page (the last one is the newest), the
        // games that get tips, and the target page and fields. Each game takes one field, in the
        // order the games are listed.
        QTest::newRow("a tip only in game 6, no page yet")
            << std::vector<std::vector<int>>{} << std::vector<int>{6} << 1 << std::vector<int>{1};
        // The newest page uses fields 1 and 3, so three tips fill its free fields 2, 4 and 5.
        QTest::newRow("free fields of the newest page") << std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {1, 3}}
                                                        << std::vector<int>{1, 2, 5} << 2 << std::vector<int>{2, 4, 5};
        // Page 1 leaves only fields 3 and 4 free, two for three tips, so a second page is added
        // and filled from field 1.
        QTest::newRow("fewer free fields than tips: new page")
            << std::vector<std::vector<int>>{{1, 2, 5, 6}} << std::vector<int>{1, 3, 4} << 2
            << std::vector<int>{1, 2, 3};
        QTest::newRow("an empty newest page: new page")
            << std::vector<std::vector<int>>{{}} << std::vector<int>{4} << 2 << std::vector<int>{1};
    }

    void transferFillsFreeFields()
    {
        QFETCH(std::vector<std::vector<int>>, usedFieldsPerPage);
        QFETCH(std::vector<int>, games);
        QFETCH(int, targetPage);
        QFETCH(std::vector<int>, targetFields);
        QVERIFY(open());
        // Pages are preloaded into the same instance the transfer will fill.
        FakeTicketEntry *fake = entry();
        for (const std::vector<int> &used : usedFieldsPerPage)
            fake->pages.push_back(FakeTicketEntry::pageWithFields(used));
        const std::vector<TScheinBool> pagesBefore = fake->pages;
        // Game g takes type item 2 + g % 3 (types 3..5) and method g % 4, so games differ.
        for (int g : games)
            choose({{g, 2 + g % 3, g % 4}});
        generate();
        transfer();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        QCOMPARE(fake->pageCount(), targetPage);
        // newPages counts only the pages the transfer added.
        QCOMPARE(fake->newPages, targetPage - int(pagesBefore.size()));
        QStringList panels;
        // Clicked panel names encode page, field and number as LZahl(1000p + 100f + n), e.g.
        // LZahl2417 for 17 in field 4 of page 2.
        for (std::size_t i = 0; i < games.size(); ++i) {
            const std::vector<int> tip = m_window->generator().game(games[i]).tipNumbers();
            QCOMPARE(fake->numbers(targetPage, targetFields[i]), tip);
            for (int n : tip)
                panels.append(u"LZahl"_s + QString::number(1000 * targetPage + 100 * targetFields[i] + n));
        }
        QCOMPARE(fake->clickedPanels, panels);
        // Every page other than the target keeps its fields.
        for (std::size_t p = 0; p < pagesBefore.size(); ++p)
            if (int(p) + 1 != targetPage)
                QVERIFY(fake->pages[p] == pagesBefore[p]); // other pages untouched
        QVERIFY(fake->isVisible());
    }

    void smallerTypeTransfersOnlyItsNumbers()
    {
        QVERIFY(open());
        // Type 10 by chance gives ten numbers.
        choose({{1, 9, 3}});
        generate();
        QCOMPARE(shownTip(1).size(), 10u);
        typeBox(1)->setCurrentIndex(3); // type 4
        QVERIFY(place(1, 5)->isHidden());
        // Unlocked so the next press forms a tip of the new type 4.
        lockButton(1)->click();
        generate();
        QCOMPARE(m_window->generator().game(1).tipNumbers().size(), 4u);
        transfer();
        QCOMPARE(entry()->numbers(1, 1), m_window->generator().game(1).tipNumbers());
        // Only the four tip numbers are clicked in the entry window.
        QCOMPARE(entry()->clickedPanels.size(), 4);
    }

    // A type changed after the tip was formed cuts the tip to the numbers
    // still shown, and exactly those are transferred.
    void typeChangeCutsTheTipToTheShownNumbers()
    {
        QVERIFY(open());
        choose({{1, 9, 3}});
        generate();
        const std::vector<int> ten = m_window->generator().game(1).tipNumbers();
        QCOMPARE(ten.size(), 10u);
        const std::vector<int> five(ten.begin(), ten.begin() + 5);
        typeBox(1)->setCurrentIndex(4); // type 5, the game stays locked
        QCOMPARE(shownTip(1), five);
        QCOMPARE(m_window->generator().game(1).tipNumbers(), five);
        transfer();
        QCOMPARE(entry()->numbers(1, 1), five);
        QCOMPARE(entry()->clickedPanels.size(), 5);

        // Back to type 10: the five numbers, and five empty places; "--" keeps the tip.
        typeBox(1)->setCurrentIndex(9);
        QCOMPARE(shownTip(1), five);
        // The tenth place is shown but empty, so shownTip still yields five numbers.
        QVERIFY(!place(1, 10)->isHidden());
        // Passing through "--" and back to type 5 keeps the cut tip.
        typeBox(1)->setCurrentIndex(0);
        typeBox(1)->setCurrentIndex(4);
        QCOMPARE(shownTip(1), five);
    }

    void presetsAtCreation_data()
    {
        QTest::addColumn<bool>("settingsPresent");
        QTest::addColumn<QList<int>>("typeItems");
        QTest::addColumn<QList<int>>("methodItems");
        // Expected combo positions for games 1..6: taken from the record where valid, and 0
        // otherwise.
        QTest::newRow("settings file present") << true << QList<int>{9, 0, 0, 3, 0, 1} << QList<int>{1, 0, 3, 0, 2, 0};
        QTest::newRow("no settings file") << false << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0};
    }

    void presetsAtCreation()
    {
        QFETCH(bool, settingsPresent);
        QFETCH(QList<int>, typeItems);
        QFETCH(QList<int>, methodItems);
        // Bytes that are no position of their list (255, 10, 4) are no presets.
        TEinstellungen record;
        // Invalid entries are 255 and 10 for the ten-item type list, and 4 and 255 for the
        // four-item method list.
        record.ComboTyp = {9, 255, 0, 3, 10, 1};
        record.ComboWie = {1, 4, 3, 255, 2, 0};
        // Without this the environment starts without a settings file, and every combo stays at
        // item 0.
        if (settingsPresent)
            m_env->startWithSettings(record);
        QVERIFY(open());
        for (int g = 1; g <= kTipGames; ++g) {
            QCOMPARE(typeBox(g)->currentIndex(), typeItems[g - 1]);
            QCOMPARE(methodBox(g)->currentIndex(), methodItems[g - 1]);
            // The change handler ran: type and panels agree with the combo.
            QCOMPARE(m_window->generator().game(g).type, tipTypeOfItem(typeItems[g - 1]));
            QCOMPARE(m_window->generator().game(g).method, methodItems[g - 1]);
            // Every type from 2 up shows place 2; "--" hides it.
            QCOMPARE(!place(g, 2)->isHidden(), typeItems[g - 1] > 0);
        }
    }

    void routingAndHelp()
    {
        QVERIFY(open());
        // Showing again returns the same window, and from a minimized state it is restored.
        QCOMPARE(WindowRouter::instance().show(WindowId::Tippcenter), m_window); // one window
        m_window->showMinimized();
        QCOMPARE(WindowRouter::instance().show(WindowId::Tippcenter), m_window);
        QVERIFY(!m_window->isMinimized());
        QCOMPARE(m_window->menuBar()->objectName(), u"MM1"_s);

        child<QAction>(u"BitBtn6"_s)->trigger();
        menuItem(u"&Hilfe benutzen"_s)->trigger();
        menuItem(u"&Inhalt"_s)->trigger();
        // BitBtn6 asked for help topic 1009, "&Hilfe benutzen" for 1010 and "&Inhalt" for 1001, in
        // that order; both topic pages exist as resources.
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1009, 1010, 1001}));
        QVERIFY(QFile::exists(u":/help/1009.html"_s));
        QVERIFY(QFile::exists(u":/help/1010.html"_s));
        // The &Gewinnauswertung item is present but disabled.
        QVERIFY(!menuItem(u"&Gewinnauswertung"_s)->isEnabled());
        child<QAction>(u"BCalc"_s)->trigger();
        QCOMPARE(m_env->services.calculatorStarts, 1);

        child<QAction>(u"BEingabe"_s)->trigger();
        QVERIFY(entry()->isVisible());
        entry()->hide();
        // &Neuer Spielschein brings the hidden entry window back without adding a page.
        menuItem(u"&Neuer Spielschein"_s)->trigger();
        QVERIFY(entry()->isVisible());
        QCOMPARE(entry()->newPages, 0); // only shown

        // &Beenden only hides the window; showing it again returns the same instance.
        menuItem(u"&Beenden"_s)->trigger();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(WindowRouter::instance().show(WindowId::Tippcenter), m_window); // only hidden
        child<QAction>(u"BitBtn7"_s)->trigger();
        QVERIFY(!m_window->isVisible());
    }

    void followsASavedDraw()
    {
        // The history goes to the data file so the main window loads it when shown.
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), fourDraws()));
        WindowRouter &router = WindowRouter::instance();
        router.registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                              [this] { return test::newMainWindow(m_env->stores); });
        auto *main = qobject_cast<TFAuswertung *>(router.create(WindowId::Auswertung));
        main->show();
        m_window = qobject_cast<TFTippcenter *>(router.show(WindowId::Tippcenter));
        QVERIFY(m_window);
        // Seed 1 instead of open's 4711, set before any generation.
        m_window->setRandomIndex(seededRandomIndex(1));
        // Starting at the second draw lets the test check that saving keeps the chosen start.
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(1);

        // Enters and saves a fifth draw, 51..70 with Plus 5 digits 55555, through the main
        // window's handlers.
        main->BNeuClick();
        for (int n : numbersFrom(51, 20))
            main->BLot50UrClick(n);
        main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"55555"_s);
        main->BSave1Click();
        // The failure text shows the first message if saving raised one.
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(m_env->dialogs.messages.value(0).text));

        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        auto *combo2 = child<QComboBox>(u"Combo2"_s);
        // The new draw, dated kFirstDay + 4, joins both combos. The end moves to it, the start
        // stays at 1, and the history grid and its title grow to five draws.
        QCOMPARE(combo1->count(), 5);
        QCOMPARE(combo1->itemText(4), u"07.01.2022"_s);
        QCOMPARE(combo1->currentIndex(), 1); // the chosen start stays
        QCOMPARE(combo2->count(), 5);
        QCOMPARE(combo2->currentText(), u"07.01.2022"_s);
        QCOMPARE(m_window->periodStart(), 1);
        QCOMPARE(m_window->periodEnd(), 4);
        QCOMPARE(m_window->historyModel()->rowCount(), 5);
        QCOMPARE(child<QGroupBox>(u"Gr5"_s)->title(), u"5 Ausspielungen von 03.01.2022 bis 07.01.2022"_s);

        // The new draw counts: 61..70 were drawn in it alone.
        choose({{1, 1, 1}});
        generate();
        // Number 70, at index 69, occurs only in the saved draw, so a count of 1 proves that draw
        // joined the period 1..4.
        QCOMPARE(m_window->frequencies()[69], 1);
    }
};

// Generates main for this suite, which runs as its own executable.
QTEST_MAIN(TippcenterWindowTest)
#include "TippcenterWindowTest.moc"
