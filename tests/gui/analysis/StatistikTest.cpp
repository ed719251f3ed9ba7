/*
 * Qt Test suite for the statistics window TFStatistik1. Each test loads draws into a fresh
 * StatisticsTestEnvironment and opens the window through WindowRouter. It then drives the view
 * radio buttons, the period combos Co1/Co2 and the BSort button, and reads the window's labels and
 * its StatisticsGridModel cells. verifySlot is the shared check for one grid slot: the shown
 * number, the value, the scatter class and the colours that follow from that class. Creation
 * already fills frequencies and colours; after that the tests set view and period first and click
 * BSort last. Loading a new history resets the combos without recomputing.
 */
#include "FakeTicketEntry.h"
#include "StatistikTestSupport.h"
#include "analysis/AnalysisSupport.h"
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "gui/analysis/ScatterLegend.h"
#include "gui/analysis/StatisticsGridModel.h"
#include "gui/analysis/TFChart1.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/Colours.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"

#include "draws/HistoryCsv.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::child;

namespace {

// 100 draws with one number in each scatter class and one never drawn:
// T0..T5 = 44, 39, 34, 23, 18, 13.
NumberTable classFixtureFrequencies()
{
    // Number n's frequency sits at index n - 1. The totals are 191 for 1..8, 11 × 30 for 9..19 and
    // 51 × 29 for 20..70, 2000 in all. That is the 20 numbers of each of 100 draws, which
    // drawsWithFrequencies requires.
    NumberTable f{};
    // Numbers 1..8 hit every legend band: 50 lies above 43, 40 in 39 - 43, 36 in 34 - 38, 25 in 23
    // - 33, 20 in 18 - 22, 15 in 13 - 17, and 5 and 0 below 13.
    const int heads[] = {50, 40, 36, 25, 20, 15, 5, 0};
    for (int n = 1; n <= 8; ++n)
        f[std::size_t(n - 1)] = heads[n - 1];
    // The other 62 numbers fall in the middle band 23 - 33; eleven of them get 30 instead of 29 so
    // the total reaches exactly 2000.
    for (int n = 9; n <= 70; ++n)
        f[std::size_t(n - 1)] = n <= 19 ? 30 : 29;
    return f;
}

// Three draws: 1..20, 11..30, 21..40. Frequencies 1 (1..10, 31..40),
// 2 (11..30), 0 (41..70); absences 2 (1..10), 1 (11..20), 0 (21..40), 3 (41..70).
std::vector<TGewZahlen> overlappingDraws()
{
    return {test::drawOf(0, test::run20(1)), test::drawOf(1, test::run20(11)), test::drawOf(2, test::run20(21))};
}

// Expected state of one grid slot, compared by verifySlot.
struct SlotCheck
{
    // Grid position 1..70 in reading order, whatever the current sort.
    int slot;
    // Number the slot's number cell must show.
    int number;
    // Frequency or absence count the slot's value cell must show.
    int value;
    // Expected ScatterClassRole; kNeutralColours means the value cell uses the palette's button
    // and window-text colours instead of a class pair.
    int colourClass;
};

} // namespace

// Registers the list type so QTest::addColumn and QFETCH can carry it through threeOrders' data
// table.
Q_DECLARE_METATYPE(QList<SlotCheck>)

class StatistikTest : public QObject
{
    Q_OBJECT

private:
    // Created anew in init and destroyed in cleanup, so every test starts from a fresh environment
    // and an empty message list.
    std::unique_ptr<test::StatisticsTestEnvironment> m_env;

    TFStatistik1 *openStatistics()
    {
        // qobject_cast yields null if the router returns anything other than a TFStatistik1; tests
        // check that with QVERIFY.
        return qobject_cast<TFStatistik1 *>(WindowRouter::instance().show(WindowId::Statistik1));
    }

    static QString text(QWidget *w, const QString &label) { return child<QLabel>(w, label)->text(); }

    static void chooseView(TFStatistik1 *w, int view)
    {
        // Buttons are taken in findChildren order: 0 sorts by number, 1 by frequency descending, 2
        // by absence descending, matching the headers expected in threeOrders.
        child<QGroupBox>(w, u"RG1"_s)->findChildren<QRadioButton *>().at(view)->click();
    }

    static void choosePeriod(TFStatistik1 *w, int from, int to)
    {
        // Indexes count draws from the oldest; -1 clears the selection, as the empty-history row
        // uses.
        child<QComboBox>(w, u"Co1"_s)->setCurrentIndex(from);
        child<QComboBox>(w, u"Co2"_s)->setCurrentIndex(to);
    }

    static QVariant cell(TFStatistik1 *w, int slot, bool valueCell, int role = Qt::DisplayRole)
    {
        const QAbstractItemModel *m = child<QTableView>(w, u"GZahlen"_s)->model();
        // Lets callers name a slot instead of a row and column; StatisticsGridModel resolves it to
        // the number cell or the value cell.
        const QModelIndex i
            = valueCell ? StatisticsGridModel::valueCell(m, slot) : StatisticsGridModel::numberCell(m, slot);
        return i.data(role);
    }

    static void verifySlot(TFStatistik1 *w, const SlotCheck &c)
    {
        QCOMPARE(cell(w, c.slot, false).toString(), QString::number(c.number));
        QCOMPARE(cell(w, c.slot, true).toString(), QString::number(c.value));
        QCOMPARE(cell(w, c.slot, true, StatisticsGridModel::ScatterClassRole).toInt(), c.colourClass);
        const QColor background = cell(w, c.slot, true, Qt::BackgroundRole).value<QBrush>().color();
        const QColor font = cell(w, c.slot, true, Qt::ForegroundRole).value<QBrush>().color();
        // Neutral value cells follow the application palette; classed cells take the background
        // and text colour pair of their scatter class.
        if (c.colourClass == kNeutralColours) {
            QCOMPARE(background, QGuiApplication::palette().color(QPalette::Button));
            QCOMPARE(font, QGuiApplication::palette().color(QPalette::WindowText));
        } else {
            QCOMPARE(background, toColor(scatterClassColours(c.colourClass).background));
            QCOMPARE(font, toColor(scatterClassColours(c.colourClass).text));
        }
        // Number cells keep a fixed light green background and a bold font in every view, while
        // value cells are never bold.
        QCOMPARE(cell(w, c.slot, false, Qt::BackgroundRole).value<QBrush>().color(), QColor(199, 253, 138));
        QVERIFY(cell(w, c.slot, false, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!cell(w, c.slot, true, Qt::FontRole).value<QFont>().bold());
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::StatisticsTestEnvironment>(); }

    void cleanup() { m_env.reset(); }

    void creationColoursTheNumbersInOrderWithoutRearranging()
    {
        // The built history is counted back over the whole period 0..99 to prove it reproduces the
        // target table before the window sees it.
        m_env->loadDraws(test::drawsWithFrequencies(classFixtureFrequencies(), 100));
        QCOMPARE(countFrequencies(m_env->stores.draws.draws(), 0, 99), classFixtureFrequencies());
        TFStatistik1 *w = openStatistics();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Varnaplex 2.7.1.0 - Gewinnreihen-Statistik"_s);
        QCOMPARE(w->objectName(), u"TFStatistik1"_s);
        // One start date per draw. The defaults span the whole history, from kFirstDay to the
        // 100th draw at kFirstDay + 99.
        QCOMPARE(child<QComboBox>(w, u"Co1"_s)->count(), 100);
        QCOMPARE(child<QComboBox>(w, u"Co1"_s)->currentText(), u"03.01.2022"_s);
        QCOMPARE(child<QComboBox>(w, u"Co2"_s)->currentText(), dateText(test::kFirstDay + 99));
        QCOMPARE(w->periodStart(), 0);
        QCOMPARE(w->periodEnd(), 99);
        QCOMPARE(child<QPushButton>(w, u"BSort"_s)->text(), u"Auswertung\nstarten"_s);
        QCOMPARE(child<QPushButton>(w, u"BCharts"_s)->text(), u"Charts\nanzeigen"_s);
        const auto items = child<QGroupBox>(w, u"RG1"_s)->findChildren<QRadioButton *>();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2]->text(), u"...meist ausgeblieben "_s);
        QVERIFY(items[0]->isChecked());
        QCOMPARE(child<QGroupBox>(w, u"Gr3"_s)->title(), u"Streuintervalle nach Standardabweichung"_s);

        // Frequencies and colours, but no header, no summary, no rearranging.
        QCOMPARE(text(w, u"PTop1"_s), QString());
        QCOMPARE(text(w, u"Label1"_s), QString());
        // P matches 2000 hits over 70 numbers = 28.57, rounded to one decimal with a German comma.
        QCOMPARE(text(w, u"Panel1"_s), u"P = 28,6"_s);
        // Classes for numbers 1..9 follow the bands above; 7 and 8 both fall below 13, and 9, with
        // 30, lands in the middle class 3.
        const int classes[] = {0, 1, 2, 3, 4, 5, 6, 6, 3};
        for (int n = 1; n <= 9; ++n)
            verifySlot(w, {n, n, classFixtureFrequencies()[std::size_t(n - 1)], classes[n - 1]});
        const QStringList legend
            = {u"< 13"_s, u"13 - 17"_s, u"18 - 22"_s, u"23 - 33"_s, u"34 - 38"_s, u"39 - 43"_s, u"> 43"_s};
        // Legend panel PAbw i shows class 7 - i, so PAbw1 is the lowest band (class 6) and PAbw7
        // the highest (class 0).
        for (int i = 1; i <= 7; ++i) {
            QLabel *panel = child<QLabel>(w, u"PAbw"_s + QString::number(i));
            QCOMPARE(panel->text(), legend[i - 1]);
            QCOMPARE(panel->palette().color(QPalette::Window), toColor(scatterClassColours(7 - i).background));
            QCOMPARE(panel->palette().color(QPalette::WindowText), toColor(scatterClassColours(7 - i).text));
        }
        // Creation must not raise any dialog.
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void threeOrders_data()
    {
        // Each row gives the view button, the header expected above the grid, whether the scatter
        // legend and P panel stay visible, and sample slots checked after sorting.
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("scatterShown");
        QTest::addColumn<QList<SlotCheck>>("slots");
        // Frequencies 2 → class 2, 1 and 0 → class 3 for three draws.
        QTest::newRow("by number") << 0 << u"Häufigkeit für Zahlen 1 - 70"_s << true
                                   << QList<SlotCheck>{{1, 1, 1, 3}, {11, 11, 2, 2}, {40, 40, 1, 3}, {70, 70, 0, 3}};
        // Numbers 11..30 (frequency 2) fill slots 1..20. Then 1..10 and 31..40 (frequency 1) fill
        // 21..40 in ascending order, so slot 21 shows 1 and slot 31 shows 31; 41..70 follow.
        QTest::newRow("by frequency, ties ascending")
            << 1 << u"Häufigkeit absteigend"_s << true
            << QList<SlotCheck>{{1, 11, 2, 2},  {20, 30, 2, 2}, {21, 1, 1, 3},
                                {31, 31, 1, 3}, {41, 41, 0, 3}, {70, 70, 0, 3}};
        // 41..70 (absent 3) take slots 1..30, 1..10 (2) slots 31..40, 11..20 (1) slots 41..50, and
        // 21..40 (0) slots 51..70. This view colours no value cell.
        QTest::newRow("most absent, never drawn first")
            << 2 << u"Ausgeblieben absteigend"_s << false
            << QList<SlotCheck>{{1, 41, 3, kNeutralColours},  {30, 70, 3, kNeutralColours},
                                {31, 1, 2, kNeutralColours},  {41, 11, 1, kNeutralColours},
                                {51, 21, 0, kNeutralColours}, {70, 40, 0, kNeutralColours}};
    }

    void threeOrders()
    {
        QFETCH(int, view);
        QFETCH(QString, header);
        QFETCH(bool, scatterShown);
        QFETCH(QList<SlotCheck>, slots);
        m_env->loadDraws(overlappingDraws());
        TFStatistik1 *w = openStatistics();
        // Checks the grid model's consistency through every reset and data change the sorting
        // causes, failing the test on a violation.
        QAbstractItemModelTester tester(w->gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        chooseView(w, view);
        // Computes with the chosen view; at creation the header and summary are still empty.
        child<QPushButton>(w, u"BSort"_s)->click();
        QCOMPARE(text(w, u"PTop1"_s), header);
        QCOMPARE(text(w, u"Label1"_s), u"Der Auswertungszeitraum umfasst 3 Ausspielungen"_s);
        QCOMPARE(child<QGroupBox>(w, u"Gr3"_s)->isVisibleTo(w), scatterShown);
        QCOMPARE(child<QLabel>(w, u"Panel1"_s)->isVisibleTo(w), scatterShown);
        for (const SlotCheck &c : slots)
            verifySlot(w, c);
        // Back to the frequencies: every value cell coloured again.
        chooseView(w, 0);
        child<QPushButton>(w, u"BSort"_s)->click();
        verifySlot(w, {41, 41, 0, 3});
        QVERIFY(child<QGroupBox>(w, u"Gr3"_s)->isVisibleTo(w));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void periods_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("accepted"); // draw count, 0 refused
        // accepted is to - from + 1 for a valid period. A single date, an end before the start and
        // no selection at all are refused.
        QTest::newRow("two draws") << 5 << 3 << 4 << 2;
        QTest::newRow("whole history") << 5 << 0 << 4 << 5;
        QTest::newRow("same date") << 5 << 2 << 2 << 0;
        QTest::newRow("end before start") << 5 << 4 << 1 << 0;
        QTest::newRow("empty history") << 0 << -1 << -1 << 0;
    }

    void periods()
    {
        QFETCH(int, draws);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, accepted);
        m_env->loadDraws(test::plainDraws(draws));
        TFStatistik1 *w = openStatistics();
        QVERIFY(m_env->dialogs.messages.isEmpty()); // creation asks nothing
        chooseView(w, 1);
        // Summary and a value are recorded before the period changes, so a refused run can be
        // shown to leave both untouched.
        const QString before = text(w, u"Label1"_s);
        const QString valueBefore = cell(w, 1, true).toString();
        choosePeriod(w, from, to);
        child<QPushButton>(w, u"BSort"_s)->click();
        if (accepted) {
            QVERIFY(m_env->dialogs.messages.isEmpty());
            QCOMPARE(text(w, u"Label1"_s), periodSummaryText(accepted));
            // Each draw holds 20 numbers, so the raw frequencies of all 70 slots must add up to 20
            // per accepted draw, e.g. 40 for the two-draw row.
            int sum = 0;
            for (int s = 1; s <= 70; ++s)
                sum += cell(w, s, true, StatisticsGridModel::RawValueRole).toInt();
            QCOMPARE(sum, 20 * accepted);
        } else {
            // A refusal shows exactly one error dialog and leaves summary, values and the empty
            // header as they were.
            QCOMPARE(m_env->dialogs.messages.size(), 1);
            QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Error);
            QCOMPARE(m_env->dialogs.messages[0].text,
                     u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum.\n\nIch breche erst einmal ab."_s);
            QCOMPARE(text(w, u"Label1"_s), before);
            QCOMPARE(cell(w, 1, true).toString(), valueBefore);
            QCOMPARE(text(w, u"PTop1"_s), QString());
        }
    }

    void shortPeriodsMarkTheLowLegendIrrelevant_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("irrelevant"); // PAbw1.. that read "irrelevant"
        // The count of legend panels, from PAbw1 up, expected to read "irrelevant": three up to 6
        // draws, two from 7 to 17, one from 18 to 34, none from 35.
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("6") << 6 << 3;
        QTest::newRow("7") << 7 << 2;
        QTest::newRow("17") << 17 << 2;
        QTest::newRow("18") << 18 << 1;
        QTest::newRow("34") << 34 << 1;
        QTest::newRow("35") << 35 << 0;
    }

    void shortPeriodsMarkTheLowLegendIrrelevant()
    {
        QFETCH(int, draws);
        QFETCH(int, irrelevant);
        m_env->loadDraws(test::plainDraws(draws));
        TFStatistik1 *w = openStatistics();
        // Panels above the irrelevant ones must show a real band instead.
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(text(w, u"PAbw"_s + QString::number(i)) == u"irrelevant"_s, i <= irrelevant);
        // With only two draws the middle band narrows to 0 - 0.
        if (draws == 2)
            QCOMPARE(text(w, u"PAbw4"_s), u"0 - 0"_s);
    }

    void absencesAtThePeriodEnd()
    {
        // Draw 3 is after the period; number 1 was last drawn at its end.
        m_env->loadDraws({test::drawOf(0, test::run20(1)), test::drawOf(1, test::run20(21)),
                          test::drawOf(2, test::run20(1)), test::drawOf(3, test::run20(41))});
        TFStatistik1 *w = openStatistics();
        // The period stops at draw 2, so draw 3's numbers 41..60 are not counted, and 1..20 count
        // as drawn in the period's last draw.
        choosePeriod(w, 0, 2);
        chooseView(w, 2);
        child<QPushButton>(w, u"BSort"_s)->click();
        // 41..70 never drawn in the period: 3; 21..40: 1; 1..20: 0.
        verifySlot(w, {1, 41, 3, kNeutralColours});
        // Ties keep ascending number order: slots 1..30 hold 41..70, slots 31..50 hold 21..40, and
        // slots 51..70 hold 1..20.
        verifySlot(w, {31, 21, 1, kNeutralColours});
        verifySlot(w, {51, 1, 0, kNeutralColours});
        verifySlot(w, {70, 20, 0, kNeutralColours});
    }

    void firstUserRunIsComplete()
    {
        // Created with a single draw: nothing to compute then; the first click
        // after a second draw arrived shows the chosen order in full.
        m_env->loadDraws({test::drawOf(0, test::run20(1))});
        TFStatistik1 *w = openStatistics();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        // With a single draw nothing is computed, so the value cells still show 0.
        QCOMPARE(cell(w, 5, true).toString(), u"0"_s);
        DrawHistoryStore &store = m_env->stores.draws;
        // The second draw goes straight into the store, without any window, to show that the
        // statistics window follows store changes.
        QVERIFY(store.startNewDraw(test::kFirstDay + 1).draw);
        QCOMPARE(store.saveDraw(1, test::drawOf(1, test::run20(51)).numberSet(), u"12345"_s).outcome,
                 DrawSaveOutcome::Appended);
        // The period end moves to the appended draw before any click.
        QCOMPARE(w->periodEnd(), 1);
        chooseView(w, 1);
        child<QPushButton>(w, u"BSort"_s)->click();
        QCOMPARE(text(w, u"PTop1"_s), u"Häufigkeit absteigend"_s);
        QCOMPARE(text(w, u"Label1"_s), periodSummaryText(2));
        // By frequency, 1..20 and 51..70 (once each) take slots 1..40 in ascending order, so slot
        // 21 holds 51; the never-drawn 21..50 start at slot 41.
        verifySlot(w, {21, 51, 1, 2});
        verifySlot(w, {41, 21, 0, 3});
    }

    void newSavedDrawBecomesThePeriodEnd()
    {
        std::vector<TGewZahlen> records = test::plainDraws(3);
        // The history is written to the data file so the main window loads it when shown, instead
        // of going through loadDraws.
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), records));
        WindowRouter &router = WindowRouter::instance();
        router.registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                              [this] { return test::newMainWindow(m_env->stores); });
        auto *main = qobject_cast<TFAuswertung *>(router.create(WindowId::Auswertung));
        main->show(); // fills its date lists
        TFStatistik1 *w = openStatistics();
        QCOMPARE(child<QComboBox>(w, u"Co2"_s)->count(), 3);

        // Enters a draw the way a user does: start it, click twenty numbers, type the Plus 5
        // digits, save.
        main->BNeuClick();
        for (int n = 31; n <= 50; ++n)
            main->BLot50UrClick(n);
        main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"54321"_s);
        main->BSave1Click();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        QComboBox *co2 = child<QComboBox>(w, u"Co2"_s);
        // The saved draw, dated kFirstDay + 3, is appended to the end list and selected as the new
        // end.
        QCOMPARE(co2->count(), 4);
        QCOMPARE(co2->currentIndex(), 3);
        QCOMPARE(co2->currentText(), u"06.01.2022"_s);
        // The new draw joins the start dates too; the chosen start stays.
        auto *co1 = child<QComboBox>(w, u"Co1"_s);
        QCOMPARE(co1->count(), 4);
        QCOMPARE(co1->itemText(3), u"06.01.2022"_s);
        QCOMPARE(co1->currentIndex(), 0);
        QCOMPARE(w->periodStart(), 0);
        QCOMPARE(w->periodEnd(), 3);
        child<QPushButton>(w, u"BSort"_s)->click();
        QCOMPARE(text(w, u"Label1"_s), periodSummaryText(4));
        QCOMPARE(w->frequencies()[30], 1); // number 31, only in the new draw
    }

    void pendingNewDrawStaysOutOfTheWindow()
    {
        // Opened while "Neue Zahlen" is pending: the window sees the stored
        // draws only, and the saved draw joins its end list once.
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), test::plainDraws(3)));
        WindowRouter &router = WindowRouter::instance();
        router.registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                              [this] { return test::newMainWindow(m_env->stores); });
        auto *main = qobject_cast<TFAuswertung *>(router.create(WindowId::Auswertung));
        main->show();
        main->BNeuClick();
        // Opened after BNeuClick, while the new draw is still unsaved.
        TFStatistik1 *w = openStatistics();
        auto *co2 = child<QComboBox>(w, u"Co2"_s);
        QCOMPARE(co2->count(), 3);
        QCOMPARE(co2->currentText(), u"05.01.2022"_s);
        child<QPushButton>(w, u"BSort"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(text(w, u"Label1"_s), periodSummaryText(3));

        for (int n = 31; n <= 50; ++n)
            main->BLot50UrClick(n);
        main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"54321"_s);
        main->BSave1Click();
        // Saving adds exactly one entry to the end list and selects it.
        QCOMPARE(co2->count(), 4);
        QCOMPARE(co2->currentText(), u"06.01.2022"_s);
        child<QPushButton>(w, u"BSort"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(text(w, u"Label1"_s), periodSummaryText(4));
    }

    void aLoadedHistoryIsChosenWholeWithoutComputing()
    {
        m_env->loadDraws(test::plainDraws(4));
        TFStatistik1 *w = openStatistics();
        choosePeriod(w, 1, 2);
        child<QPushButton>(w, u"BSort"_s)->click();
        // Result of the two-draw period 1..2, kept to show that loading does not recompute.
        const NumberTable before = w->frequencies();
        m_env->loadDraws(test::plainDraws(6));
        // Loading six draws rebuilds both combos and selects the whole history 0..5. Frequencies
        // and summary still describe the old two-draw run until BSort is clicked.
        QCOMPARE(child<QComboBox>(w, u"Co1"_s)->count(), 6);
        QCOMPARE(child<QComboBox>(w, u"Co1"_s)->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(w, u"Co2"_s)->currentIndex(), 5);
        QCOMPARE(w->periodStart(), 0);
        QCOMPARE(w->periodEnd(), 5);
        QCOMPARE(w->frequencies(), before);
        QCOMPARE(text(w, u"Label1"_s), periodSummaryText(2));
    }

    void routingAndHelp()
    {
        m_env->loadDraws(test::plainDraws(2));
        // A fake entry window is registered so BEingabe has a window to open.
        WindowRouter::instance().registerWindow(WindowId::Eingabe, u"TFEingabe"_s, WindowRouter::Mode::OpenOrRestore,
                                                [] { return new test::FakeTicketEntry; });
        TFStatistik1 *w = openStatistics();
        // Open-or-restore: a second show returns the same window, and from a minimized state it is
        // restored.
        QCOMPARE(openStatistics(), w); // open or restore: one window
        w->showMinimized();
        QCOMPARE(openStatistics(), w);
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->menuBar()->objectName(), u"MM1"_s);
        child<QAction>(w, u"BEingabe"_s)->trigger();
        QWidget *entry = WindowRouter::instance().existing(WindowId::Eingabe);
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(child<QAction>(w, u"BOptionen"_s)->toolTip(), u"Einstellungen für das Programm vornehmen..."_s);
        QVERIFY(child<QAction>(w, u"BitBtn1"_s));
        // The statistics window carries no BUpdate action.
        QVERIFY(!w->findChild<QAction *>(u"BUpdate"_s));
        const auto actions = w->menuBar()->findChildren<QAction *>();
        // Finds a menu action by its exact caption, ampersand included, or returns null.
        auto menuItem = [&](const QString &caption) -> QAction * {
            for (QAction *a : actions)
                if (a->text() == caption)
                    return a;
            return nullptr;
        };
        // The item for this very window and the ticket-file item are present but disabled.
        QVERIFY(menuItem(u"Gewinnreihen-Statisti&k"_s) && !menuItem(u"Gewinnreihen-Statisti&k"_s)->isEnabled());
        QVERIFY(menuItem(u"Spielschein-Datei ö&ffnen..."_s)
                && !menuItem(u"Spielschein-Datei ö&ffnen..."_s)->isEnabled());
        child<QAction>(w, u"BitBtn2"_s)->trigger();
        menuItem(u"&Inhalt"_s)->trigger();
        child<QAction>(w, u"BCalc"_s)->trigger();
        // BitBtn2 asked for help topic 1012 and &Inhalt for 1001, in that order; BCalc started the
        // calculator once.
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1012, 1001}));
        QCOMPARE(m_env->services.calculatorStarts, 1);
        QVERIFY(QFile::exists(HelpWindow::topicPath(1012)));
        // BitBtn7 closes by hiding; the router still holds the same instance.
        child<QAction>(w, u"BitBtn7"_s)->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(WindowRouter::instance().existing(WindowId::Statistik1), w); // only hidden
    }

    void gridModelIsSound()
    {
        StatisticsGridModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // 70 slots laid out as 7 row pairs over 10 columns, each pair an upper row of numbers and
        // a lower row of values.
        QCOMPARE(model.rowCount(), 14);
        QCOMPARE(model.columnCount(), 10);
        std::array<StatisticsSlot, 70> slots{};
        // Slot s gets number 71 - s, value 2s and class s % 7, so every role can be told apart;
        // slot 23 becomes {48, 46, 2}.
        for (int s = 1; s <= 70; ++s)
            slots[std::size_t(s - 1)] = {71 - s, s * 2, s % 7};
        model.setSlots(slots);
        // Slot 23 sits in pair row 2, column 2.
        QCOMPARE(model.index(4, 2).data().toString(), u"48"_s);
        // The value row below carries the raw value, the slot index and the scatter class.
        QCOMPARE(model.index(5, 2).data(StatisticsGridModel::RawValueRole).toInt(), 46);
        QCOMPARE(model.index(5, 2).data(StatisticsGridModel::SlotRole).toInt(), 23);
        QCOMPARE(model.index(5, 2).data(StatisticsGridModel::ScatterClassRole).toInt(), 2);
        QCOMPARE(model.index(4, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
        // reset puts the numbers back in order with value 0: slot 70 sits in rows 12 and 13,
        // column 9.
        model.reset();
        QCOMPARE(model.index(13, 9).data().toString(), u"0"_s);
        QCOMPARE(model.index(12, 9).data().toString(), u"70"_s);
    }

    void wholeRealHistory()
    {
        // Reads the CSV of real draws; a parse error is printed with the failure.
        QFile csv(test::realDrawsCsvPath());
        QVERIFY(csv.open(QIODevice::ReadOnly));
        std::vector<TGewZahlen> draws;
        QString error;
        QVERIFY2(parseDrawCsv(csv.readAll(), draws, error), qPrintable(error));
        QCOMPARE(int(draws.size()), 1457);
        m_env->loadDraws(std::move(draws));
        TFStatistik1 *w = openStatistics();
        // Runs all three views, ending on the by-number one, so the final state follows two sorted
        // runs.
        for (int view : {1, 2, 0}) {
            chooseView(w, view);
            child<QPushButton>(w, u"BSort"_s)->click();
        }
        QCOMPARE(text(w, u"Label1"_s), u"Der Auswertungszeitraum umfasst 1457 Ausspielungen"_s);
        // Whole-history frequencies add up to 20 × 1457 = 29140, and P = 29140 / 70 = 416.29 shows
        // as 416,3.
        QCOMPARE(std::accumulate(w->frequencies().begin(), w->frequencies().end(), 0), 20 * 1457);
        QCOMPARE(text(w, u"Panel1"_s), u"P = 416,3"_s);
    }
};

#include "StatistikTest.moc"

int runStatistikTest(int argc, char **argv)
{
    // StatistikTestMain calls this, then runs the chart suite in the same QApplication and adds up
    // both failure counts.
    StatistikTest test;
    return QTest::qExec(&test, argc, argv);
}
