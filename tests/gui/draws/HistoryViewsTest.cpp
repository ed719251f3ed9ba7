/*
 * Tests the draw history windows, the marking grid view, the pattern grid view and the picture
 * windows, inside a scripted window environment. createViews loads draws into the environment's
 * stores, registers and creates the draw windows through WindowRouter, and attaches a
 * QAbstractItemModelTester to each of the three grid models. init and cleanup rebuild the
 * environment for every test. Tests then change the store (correct, merge, append, reload) or the
 * controls, and read colours, texts and row counts back from the models. Dialogs and services are
 * scripted, so messages, file names, help contexts, URLs and clipboard images are recorded for
 * checking.
 */
#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "app/Snapshots.h"
#include "draws/DrawPatterns.h"
#include "gui/app/StartSequence.h"
#include "gui/app/TFStart.h"
#include "gui/common/Colours.h"
#include "gui/common/WindowRouter.h"
#include "gui/draws/DrawWindows.h"
#include "gui/draws/MarkingGridModel.h"
#include "gui/draws/PatternGridModel.h"
#include "gui/draws/TFAbbild.h"
#include "gui/draws/TFDetail1.h"
#include "gui/draws/TFDetail2.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::child;
using Message = vx::test::ScriptedDialogs::Message;
using vx::test::drawOf;
using vx::test::numberSetOf;
using vx::test::numbersFrom;

namespace {

// Many draws of varied numbers, so that the grids scroll.
std::vector<std::vector<int>> manyDraws(int count)
{
    // Builds count draws of twenty distinct numbers from 1 to 70, using a fixed-seed generator so
    // that every run gets the same history.
    std::vector<std::vector<int>> draws;
    std::uint32_t seed = 4711;
    for (int d = 0; d < count; ++d) {
        std::vector<int> numbers;
        while (numbers.size() < 20) {
            // A linear congruential step whose unsigned arithmetic wraps modulo 2^32. The top 8
            // bits (0 to 255), taken modulo 70 plus 1, give 1 to 70. For example, seed >> 24 = 200
            // gives 200 % 70 + 1 = 61.
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 24) % 70 + 1;
            // Duplicates are dropped and drawn again, so each draw ends with exactly twenty
            // different numbers.
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
        }
        draws.push_back(numbers);
    }
    return draws;
}

QColor background(const QAbstractItemModel *model, int row, int column)
{
    // Gives the colour of the brush the model returns for BackgroundRole, which is the colour the
    // views paint.
    return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}

QString text(const QAbstractItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

} // namespace

class HistoryViewsTest : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test by init() and destroyed by cleanup(), so no window or store state
    // carries over between tests.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    // Cleared before the environment is reset, so that no tester outlives the models it watches.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;

    // The windows as the start creates them, after the history is loaded.
    void createViews(const std::vector<std::vector<int>> &draws)
    {
        // Draws are loaded before the windows are registered and created, as at program start, so
        // the models begin with the full history.
        m_env->loadDraws(test::drawsOf(draws));
        registerDrawWindows(m_env->stores);
        // The picture window is created along with the two grid views and stays hidden.
        for (WindowId id : {WindowId::Abbild, WindowId::Detail2, WindowId::Detail1})
            QVERIFY(WindowRouter::instance().create(id));
        // Each tester checks its model's indices and change signals for the rest of the test and
        // reports any breach through QtTest.
        for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(marking()->gridModel()),
                                          static_cast<QAbstractItemModel *>(pattern()->allDrawsModel()),
                                          static_cast<QAbstractItemModel *>(pattern()->foundDrawsModel())})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    TFDetail2 *marking() const
    {
        // Gives null if the window was not created, and qobject_cast also gives null for a widget
        // of another type.
        return qobject_cast<TFDetail2 *>(WindowRouter::instance().existing(WindowId::Detail2));
    }
    TFDetail1 *pattern() const
    {
        return qobject_cast<TFDetail1 *>(WindowRouter::instance().existing(WindowId::Detail1));
    }
    QList<TFAbbild *> pictureWindows() const
    {
        QList<TFAbbild *> windows;
        // Only windows of type TFAbbild whose object name starts with "FAbbild" count. The start's
        // hidden window, named "TFAbbild", is left out.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *picture = qobject_cast<TFAbbild *>(w); picture && w->objectName().startsWith(u"FAbbild"_s))
                windows.append(picture);
        return windows;
    }
    // A picture window of the marking view's grid.
    TFAbbild *snapshot()
    {
        marking()->show();
        // The view is shown first so that its grid has its on-screen size when it is captured.
        // BAbbildClick returns the new window as a plain widget.
        return qobject_cast<TFAbbild *>(marking()->BAbbildClick());
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        m_testers.clear();
        m_env.reset();
    }

    void viewsShowTheStoredDraws()
    {
        createViews({numbersFrom(1), numbersFrom(11), numbersFrom(31)});

        // The history is 1..20, 11..30 and 31..50, dated on consecutive days from 03.01.2022. Both
        // views start hidden.
        for (QWidget *view : {static_cast<QWidget *>(marking()), static_cast<QWidget *>(pattern())}) {
            QCOMPARE(view->windowTitle(), u"Varnaplex 2.7.1.0"_s);
            QVERIFY(!view->isVisible());
        }
        const MarkingGridModel *m = marking()->gridModel();
        QCOMPARE(m->rowCount(), 3);
        // The columns are the date followed by the twenty numbers in ascending order, so column 20
        // of the third draw is 50.
        QCOMPARE(m->columnCount(), 21);
        QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Datum"_s);
        QCOMPARE(m->headerData(20, Qt::Horizontal, Qt::DisplayRole).toString(), u"20"_s);
        QCOMPARE(text(m, 0, 0), u"03.01.2022"_s);
        QCOMPARE(text(m, 1, 1), u"11"_s);
        QCOMPARE(text(m, 2, 20), u"50"_s);

        const PatternGridModel *g1 = pattern()->allDrawsModel();
        QCOMPARE(g1->rowCount(), 3);
        // The pattern grid has the date, one column for each number from 1 to 70, and the repeat
        // count "Wdh" at column 71.
        QCOMPARE(g1->columnCount(), 72);
        QCOMPARE(g1->headerData(71, Qt::Horizontal, Qt::DisplayRole).toString(), u"Wdh"_s);
        QCOMPARE(text(g1, 2, 0), u"05.01.2022"_s);
        QCOMPARE(text(g1, 0, 71), QString()); // the first draw repeats nothing
        QCOMPARE(background(g1, 0, 71), QColor(Qt::white));
        // Draw 2 (11..30) shares 11..20 with draw 1, so it has ten repeats. Draw 3 (31..50) shares
        // none with 11..30, so it has 0. Each count has its own background.
        QCOMPARE(text(g1, 1, 71), u"10"_s);
        QCOMPARE(background(g1, 1, 71), QColor(191, 191, 0));
        QCOMPARE(text(g1, 2, 71), u"0"_s);
        QCOMPARE(background(g1, 2, 71), QColor(95, 95, 95));
        // The pattern view shows the draws of the marking view.
        QVERIFY(child<QTableView>(pattern(), u"g1"_s)->isVisibleTo(pattern()));
        QVERIFY(!child<QTableView>(pattern(), u"g2"_s)->isVisibleTo(pattern()));

        // The marking view opens the pattern view; F1 opens the views' help.
        marking()->show();
        QAction *muster1 = child<QAction>(marking(), u"BMuster1"_s);
        QVERIFY(muster1->isEnabled());
        muster1->trigger();
        QVERIFY(pattern()->isVisible());
        for (QWidget *view : {static_cast<QWidget *>(marking()), static_cast<QWidget *>(pattern())})
            view->findChild<QShortcut *>()->activated();
        // Each view's F1 shortcut records the same help context, giving one entry per view.
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1540, 1540}));
        QVERIFY(QFile::exists(u":/help/1540.html"_s));

        // The banner opens the partner page only with a connection.
        auto *banner = child<QAbstractButton>(pattern(), u"Banner"_s);
        // Without a connection, the banner shows the message and opens nothing. After connected is
        // set, it opens one URL.
        banner->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."_s);
        m_env->services.connected = true;
        banner->click();
        QCOMPARE(m_env->services.openedUrls.size(), 1);
    }

    void viewsFollowCorrectedMergedSavedAndLoadedDraws()
    {
        // 1..20, 11..30 and 21..40: each a run of twenty.
        createViews({numbersFrom(1), numbersFrom(11), numbersFrom(21)});
        // In the draw 21..40, the numbers 21..30 repeat from 11..30. This gives the 10 checked for
        // row 2 below.
        DrawHistoryStore &store = m_env->stores.draws;
        const MarkingGridModel *m = marking()->gridModel();
        const PatternGridModel *g1 = pattern()->allDrawsModel();
        pattern()->show();
        // At length 20 with the filter on, all three draws hold a run of twenty consecutive
        // numbers, hence "3 gefunden".
        child<QSpinBox>(pattern(), u"spinZ"_s)->setValue(20);
        child<QCheckBox>(pattern(), u"cbNur"_s)->setChecked(true);
        auto *panel5 = child<QLabel>(pattern(), u"Panel5"_s);
        QCOMPARE(panel5->text(), u"3 gefunden"_s);
        QCOMPARE(text(g1, 2, 71), u"10"_s);

        // A corrected draw repaints its row and the runs and repeaters after it.
        QSignalSpy markingRepaints(m, &QAbstractItemModel::dataChanged);
        QSignalSpy patternRepaints(g1, &QAbstractItemModel::dataChanged);
        // Index 1, counted from 0, replaces the second draw with 1..10 and the even numbers
        // 12..30.
        QCOMPARE(store.saveDraw(1, numberSetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}),
                                u"12345"_s)
                     .outcome,
                 DrawSaveOutcome::Corrected);
        QCOMPARE(markingRepaints.size(), 1);
        // A single dataChanged signal spans rows 1 to 2: the corrected row and the following row,
        // whose marks depend on it.
        QCOMPARE(markingRepaints.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(markingRepaints.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(patternRepaints.size(), 1);
        QCOMPARE(text(m, 1, 11), u"12"_s);
        // Number 1 sits in column 1 of row 1 and was also in the first draw, 1..20, so it is
        // marked as a repeater.
        QCOMPARE(background(m, 1, 1), QColor(0, 255, 0)); // 1 is in the draw before now
        // The corrected draw repeats 1..10 and 12, 14, 16, 18, 20 from the first draw, which makes
        // 15. Draw 2 (21..40) now shares only 22, 24, 26, 28 and 30, which makes 5.
        QCOMPARE(text(g1, 1, 71), u"15"_s);
        QCOMPARE(background(g1, 1, 1), toColor(runColour(1)));
        QCOMPARE(text(g1, 2, 71), u"5"_s);
        QCOMPARE(background(g1, 2, 21), QColor(240, 240, 0)); // drawn anew: 21 left draw 1
        QCOMPARE(panel5->text(), u"2 gefunden"_s); // draw 1 holds no run of twenty now

        // Merged draws are new rows at once, and the search shown takes them in.
        std::vector<TGewZahlen> downloaded = store.draws();
        // Two draws are added after the stored ones, dated on the following days. The whole list
        // is encoded the way a download would be.
        downloaded.push_back(drawOf(numbersFrom(21), store.draws().back().datum + 1));
        downloaded.push_back(drawOf(numbersFrom(51), store.draws().back().datum + 2));
        QCOMPARE(store.mergeDownloaded(encodeDraws(downloaded)).outcome, DrawMerge::Outcome::Merged);
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(g1->rowCount(), 5);
        QCOMPARE(text(m, 4, 0), u"07.01.2022"_s);
        // Row 3 repeats all of row 2's 21..40, so it counts 20. Number 21, now in two draws in a
        // row, takes runColour(1).
        QCOMPARE(text(g1, 3, 71), u"20"_s);
        QCOMPARE(background(g1, 3, 21), toColor(runColour(1)));
        // The found draws are rows 0, 2, 3 and 4. Row 1 lost its run of twenty when it was
        // corrected.
        QCOMPARE(panel5->text(), u"4 gefunden"_s);

        // So is a saved new draw.
        QVERIFY(store.startNewDraw(46000.0).draw);
        QCOMPARE(m->rowCount(), 5); // not while it is being entered
        // Index 5 is one past the five stored draws, so saving appends a sixth row.
        QCOMPARE(store.saveDraw(5, numberSetOf(numbersFrom(51)), u"54321"_s).outcome, DrawSaveOutcome::Appended);
        QCOMPARE(m->rowCount(), 6);
        QCOMPARE(g1->rowCount(), 6);
        QCOMPARE(text(m, 5, 20), u"70"_s);
        // Number 70 is in both of the last two rows, so it takes the same run colour as 21 did
        // above.
        QCOMPARE(background(g1, 5, 70), toColor(runColour(1)));
        QCOMPARE(panel5->text(), u"5 gefunden"_s);

        // A loaded history replaces every row; a search shown is made again.
        m_env->loadDraws(test::drawsOf({numbersFrom(1, 19), numbersFrom(3)}));
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(g1->rowCount(), 2);
        QCOMPARE(text(g1, 1, 71), u"17"_s);
        QCOMPARE(panel5->text(), u"1 gefunden"_s);
        // At length 20, the found row maps to history draw 1 (3..22). At length 19 it maps to draw
        // 0 (1..19), because a run of twenty does not count as a run of nineteen.
        QCOMPARE(pattern()->foundDrawsModel()->drawAt(0), 1);
        child<QSpinBox>(pattern(), u"spinZ"_s)->setValue(19);
        QCOMPARE(pattern()->foundDrawsModel()->drawAt(0), 0);
    }

    void markingRulesColourTheNumbers_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column"); // 1..20, the numbers ascending
        QTest::addColumn<QColor>("colour");
        // Draws 1..20, 11..30 and 31..50.
        QTest::newRow("repeaters: first row has no marks") << u"cbNur"_s << 0 << 0 << 1 << QColor(Qt::white);
        QTest::newRow("repeaters: 11 again") << u"cbNur"_s << 0 << 1 << 1 << QColor(0, 255, 0);
        QTest::newRow("repeaters: 21 new") << u"cbNur"_s << 0 << 1 << 11 << QColor(Qt::white);
        QTest::newRow("end digit 0: 10") << u"cbEnd"_s << 0 << 0 << 10 << QColor(0, 255, 0);
        QTest::newRow("end digit 0: 11") << u"cbEnd"_s << 0 << 0 << 11 << QColor(Qt::white);
        // Row 2 column 13 is 31 + 12 = 43, whose end digit is 3.
        QTest::newRow("end digit 3: 43") << u"cbEnd"_s << 3 << 2 << 13 << QColor(0, 255, 0);
        QTest::newRow("halves: 35") << u"cb35"_s << 0 << 2 << 5 << QColor(255, 255, 196);
        // Numbers 35 and 36 of the third draw get different colours under this rule.
        QTest::newRow("halves: 36") << u"cb35"_s << 0 << 2 << 6 << QColor(208, 232, 251);
    }
    void markingRulesColourTheNumbers()
    {
        QFETCH(QString, rule);
        QFETCH(int, digit);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QColor, colour);
        createViews({numbersFrom(1), numbersFrom(11), numbersFrom(31)});
        TFDetail2 *view = marking();
        // The repeaters are marked from the start.
        QVERIFY(child<QRadioButton>(view, u"cbNur"_s)->isChecked());
        QCOMPARE(child<QComboBox>(view, u"comboEndz"_s)->currentText(), u"0"_s);

        QSignalSpy repaints(view->gridModel(), &QAbstractItemModel::dataChanged);
        child<QComboBox>(view, u"comboEndz"_s)->setCurrentIndex(digit);
        child<QRadioButton>(view, rule)->click();
        // dataChanged is expected for every row except the default, cbNur with digit 0, which
        // chooses what is already shown.
        QCOMPARE(repaints.isEmpty(), digit == 0 && rule == u"cbNur"_s);
        QCOMPARE(background(view->gridModel(), row, column), colour);
    }

    void runColoursComeFromTheDrawsNotFromThePaintingOrder()
    {
        std::vector<std::vector<int>> draws = test::sevenInTwelveDrawsInARow();
        const std::vector<std::vector<int>> more = manyDraws(400);
        draws.insert(draws.end(), more.begin(), more.end());
        createViews(draws);
        const PatternGridModel *g1 = pattern()->allDrawsModel();
        // Number 7: first draw, run colours 1..10, 10 again, white, first draw.
        QList<QColor> expected = {QColor(240, 240, 0)};
        // The expected colours, row by row, for number 7 in the fixture draws that open this
        // history. The 400 random draws after them make the grid scroll.
        for (int count = 1; count <= 10; ++count)
            expected.append(toColor(runColour(count)));
        expected += {QColor(255, 0, 0), QColor(Qt::white), QColor(240, 240, 0)};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(background(g1, row, 7), expected[row]);

        // The same picture after scrolling to the bottom and back, and after
        // painting the bottom first.
        pattern()->show();
        // Grabbed images are compared pixel by pixel.
        QVERIFY(QTest::qWaitForWindowExposed(pattern()));
        QTableView *grid = pattern()->visibleGrid();
        QScrollBar *scroll = grid->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        const QImage top = grid->grab().toImage();
        scroll->setValue(scroll->maximum());
        const QImage bottom = grid->grab().toImage();
        QVERIFY(bottom != top);
        scroll->setValue(0);
        QCOMPARE(grid->grab().toImage(), top);
        // After BNeu the top must look the same, and the bottom must match the earlier grab. This
        // shows that a cell's colour does not depend on which rows were painted first.
        child<QAction>(pattern(), u"BNeu"_s)->trigger();
        QCOMPARE(grid->grab().toImage(), top);
        scroll->setValue(scroll->maximum());
        QCOMPARE(grid->grab().toImage(), bottom);

        // Every cell's colour is its number's run up to that draw.
        for (int row = 0; row < g1->rowCount(); ++row)
            for (int number = 1; number <= 70; ++number) {
                // run is the number of consecutive draws, ending at this row, that hold the
                // number, or 0 if this row lacks it. For example, 7 drawn in rows 0 to 3 gives a
                // run of 4 at row 3.
                int run = 0;
                for (int d = row; d >= 0
                     && std::find(draws[std::size_t(d)].begin(), draws[std::size_t(d)].end(), number)
                         != draws[std::size_t(d)].end();
                     --d)
                    ++run;
                QCOMPARE(background(g1, row, number), toColor(patternColour(run)));
            }
    }

    void sondierenShowsTheFoundDraws_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<QList<int>>("found"); // draws, from 0
        // Draws: 1..20 (20), 11..29 + 31 (19, 1), 1..3 5..7 9.. (3s), 5..8 and singles (4).
        QTest::newRow("3") << 3 << QList<int>{2};
        QTest::newRow("4: a longer run is no run of 3") << 4 << QList<int>{3};
        QTest::newRow("19") << 19 << QList<int>{1};
        QTest::newRow("20") << 20 << QList<int>{0};
        QTest::newRow("6: none") << 6 << QList<int>{};
    }
    void sondierenShowsTheFoundDraws()
    {
        QFETCH(int, runLength);
        QFETCH(QList<int>, found);
        std::vector<int> second = numbersFrom(11, 19);
        second.push_back(31);
        const std::vector<int> threes = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22, 23, 30, 40};
        const std::vector<int> four = {5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};
        createViews({numbersFrom(1), second, threes, four});
        TFDetail1 *view = pattern();
        view->show();
        auto *spinZ = child<QSpinBox>(view, u"spinZ"_s);
        auto *panel5 = child<QLabel>(view, u"Panel5"_s);
        // The length defaults to 6 and can range from 3 to 20.
        QCOMPARE(spinZ->value(), 6);
        QCOMPARE(spinZ->minimum(), 3);
        QCOMPARE(spinZ->maximum(), 20);
        QVERIFY(!panel5->isVisible());

        spinZ->setValue(runLength); // no search while the filter is off
        QVERIFY(!panel5->isVisible());
        child<QCheckBox>(view, u"cbNur"_s)->setChecked(true);
        QVERIFY(view->visibleGrid() == child<QTableView>(view, u"g2"_s));
        QVERIFY(child<QTableView>(view, u"g2"_s)->isVisible());
        QVERIFY(!child<QTableView>(view, u"g1"_s)->isVisible());
        QVERIFY(panel5->isVisible());
        QCOMPARE(panel5->text(), QString::number(found.size()) + u" gefunden"_s);

        const PatternGridModel *g2 = view->foundDrawsModel();
        // An empty result still shows one row, blank and without backgrounds.
        QCOMPARE(g2->rowCount(), found.isEmpty() ? 1 : int(found.size()));
        if (found.isEmpty()) {
            // One empty row.
            for (int column = 0; column < g2->columnCount(); ++column) {
                QCOMPARE(text(g2, 0, column), QString());
                QVERIFY(!g2->data(g2->index(0, column), Qt::BackgroundRole).isValid());
            }
        }
        for (int row = 0; row < found.size(); ++row) {
            const int draw = found[row];
            // Each found row copies the date and repeat count of the history row it came from.
            QCOMPARE(text(g2, row, 0), text(view->allDrawsModel(), draw, 0));
            // In found rows, drawn numbers take the first-draw colour (240, 240, 0), and all
            // others are white.
            QCOMPARE(text(g2, row, 71), text(view->allDrawsModel(), draw, 71));
            // Drawn numbers in the first-draw colour, no run colours.
            for (int number = 1; number <= 70; ++number)
                QCOMPARE(background(g2, row, number),
                         m_env->stores.draws.draws()[std::size_t(draw)].numberSet().contains(number)
                             ? QColor(240, 240, 0)
                             : QColor(Qt::white));
        }

        // A new length searches again; switching the filter off shows all draws.
        spinZ->setValue(runLength == 20 ? 19 : 20);
        // Switching to 20, or to 19 if the length was already 20, finds exactly one draw here:
        // draw 0 or draw 1.
        QCOMPARE(panel5->text(), u"1 gefunden"_s);
        child<QCheckBox>(view, u"cbNur"_s)->setChecked(false);
        QVERIFY(child<QTableView>(view, u"g1"_s)->isVisible());
        QVERIFY(!child<QTableView>(view, u"g2"_s)->isVisible());
        // With the filter off, all draws show again in g1 and the count label hides.
        QVERIFY(!panel5->isVisible());
    }

    void emptyHistoryGivesEmptyViews()
    {
        createViews({});
        // With no draws both grids are empty, yet the filter still answers "0 gefunden" with one
        // blank row, as an empty search does.
        QCOMPARE(marking()->gridModel()->rowCount(), 0);
        QCOMPARE(pattern()->allDrawsModel()->rowCount(), 0);
        child<QCheckBox>(pattern(), u"cbNur"_s)->setChecked(true);
        QCOMPARE(child<QLabel>(pattern(), u"Panel5"_s)->text(), u"0 gefunden"_s);
        QCOMPARE(pattern()->foundDrawsModel()->rowCount(), 1);
    }

    void snapshotsOpenNumberedPictureWindowsWithTheMark()
    {
        createViews(manyDraws(50));
        // The picture window of the start stays hidden and makes the folder.
        QWidget *startPicture = WindowRouter::instance().existing(WindowId::Abbild);
        QCOMPARE(startPicture->objectName(), u"TFAbbild"_s);
        QCOMPARE(startPicture->windowTitle(), u"Varnaplex 2.7.1.0"_s);
        QVERIFY(!startPicture->isVisible());
        QVERIFY(QFileInfo(dataFolder() + u"shots"_s).isDir());

        TFAbbild *first = snapshot();
        // Triggering the action again makes a second window. Numbering continues at 1, 2 and later
        // 3.
        child<QAction>(marking(), u"BAbbild"_s)->trigger();
        const QList<TFAbbild *> windows = pictureWindows();
        QCOMPARE(windows.size(), 2);
        // The order of the top-level list is not assumed, so the second window is whichever one is
        // not first.
        TFAbbild *second = windows[0] == first ? windows[1] : windows[0];
        QCOMPARE(first->objectName(), u"FAbbild1"_s);
        QCOMPARE(second->objectName(), u"FAbbild2"_s);
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(first->windowTitle(), QString());

        // The picture is the grid as shown, the window has room for it and the bars.
        QTableView *grid = marking()->grid();
        // The picture has the grid's size, and the window adds kBarsHeight for its button bars.
        QCOMPARE(first->picture().size(), grid->size());
        QCOMPARE(first->size(), grid->size() + QSize(0, TFAbbild::kBarsHeight));
        // The red mark begins at (width - 420, height - 26), where the grid has no red.
        const QImage gridOnly = grid->grab().toImage();
        const QPoint origin = watermarkOrigin(grid->width(), grid->height(), 420, 26);
        const auto redPixels = [&origin](const QImage &image) {
            int red = 0;
            for (int y = origin.y(); y < image.height(); ++y)
                for (int x = origin.x(); x < origin.x() + 80 && x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel counts as red when red is above 200 and both green and blue are
                    // below 100.
                    red += c.red() > 200 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
                }
            return red;
        };
        // The grid alone has no red and the picture has more than 10 red pixels, so the mark is
        // added only to the picture. The top-left pixel stays unchanged.
        QCOMPARE(redPixels(gridOnly), 0);
        QVERIFY(redPixels(first->picture()) > 10);
        QVERIFY(first->picture().pixelColor(0, 0) == gridOnly.pixelColor(0, 0));

        // The pattern view takes its visible grid.
        pattern()->show();
        // With the filter on, the visible grid is g2, and the picture takes g2's size.
        child<QCheckBox>(pattern(), u"cbNur"_s)->setChecked(true);
        auto *found = qobject_cast<TFAbbild *>(pattern()->BAbbildClick());
        QVERIFY(found);
        QCOMPARE(found->objectName(), u"FAbbild3"_s);
        QCOMPARE(found->picture().size(), child<QTableView>(pattern(), u"g2"_s)->size());

        // On the one screen a window left of its edge moves to the edge.
        auto *left = new TFAbbild(marking());
        // The window is moved 200 pixels past the left screen edge, and it must come back to x 0
        // with y kept.
        left->move(-200, 40);
        left->show();
        QCOMPARE(left->frameGeometry().left(), 0);
        QCOMPARE(left->y(), 40);
        left->close();

        // Closing a picture window destroys it.
        QPointer<TFAbbild> closed = first;
        // QTRY_VERIFY keeps processing events until the QPointer reports the window gone. The
        // second window and the pattern view's window remain.
        first->close();
        QTRY_VERIFY(closed.isNull());
        QCOMPARE(pictureWindows().size(), 2);
    }

    void savingWritesAProgressiveJpegNamedJpg_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Whatever extension is chosen, the written file ends in .jpg and is the only file in the
        // folder.
        QTest::newRow("png becomes jpg") << u"muster.png"_s << u"muster.jpg"_s;
        QTest::newRow("no extension") << u"muster"_s << u"muster.jpg"_s;
        QTest::newRow("jpg stays") << u"muster.jpg"_s << u"muster.jpg"_s;
    }
    void savingWritesAProgressiveJpegNamedJpg()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        createViews(manyDraws(30));
        TFAbbild *picture = snapshot();
        const QString folder = shotsFolder();
        // The scripted file dialog answers with this name.
        m_env->dialogs.nextFileNames({folder + chosen});
        child<QPushButton>(picture, u"BSpeichern"_s)->click();
        // The file dialog was opened once, in the shots folder.
        QCOMPARE(m_env->dialogs.fileDialogFolders, QStringList{folder}); // the caption is empty
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});

        const QByteArray bytes = test::readBytes(folder + written);
        // FF D8 is the JPEG start-of-image marker. The FF C2 marker below shows that the file is
        // progressive.
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        QVERIFY2(bytes.contains("\xFF\xC2"), "a progressive frame"); // SOF2
        QImageReader reader(folder + written);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // The decoded image has the size of the window's picture.
        QCOMPARE(reader.read().size(), picture->picture().size());

        // The slider sets the quality: the lowest gives a smaller file.
        auto *slider = child<QSlider>(picture, u"TBQualitaet"_s);
        // The quality starts at 100, and the slider's lowest value is 36.
        QCOMPARE(slider->value(), 100);
        QCOMPARE(slider->minimum(), 36);
        slider->setValue(36);
        QVERIFY(picture->saveAs(folder + u"klein.jpg"_s));
        QVERIFY(QFileInfo(folder + u"klein.jpg"_s).size() < bytes.size());
    }

    void savingAsksBeforeReplacingTheJpgOfAnotherName()
    {
        createViews(manyDraws(30));
        TFAbbild *picture = snapshot();
        const QString jpg = shotsFolder() + u"alt.jpg"_s;
        QVERIFY(test::writeBytes(jpg, "alt"));
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        // "alt.png" is saved as alt.jpg, so the question names alt.jpg. Answering No keeps the old
        // bytes, and saveAs returns false.
        QVERIFY(!picture->saveAs(shotsFolder() + u"alt.png"_s));
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, Message::Question);
        QVERIFY(m_env->dialogs.messages[0].text.contains(u"alt.jpg"_s));
        QCOMPARE(test::readBytes(jpg), QByteArray("alt"));
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        // Answering Yes overwrites alt.jpg with JPEG data.
        QVERIFY(picture->saveAs(shotsFolder() + u"alt.png"_s));
        QVERIFY(test::readBytes(jpg).startsWith("\xFF\xD8"));
        // A cancelled dialog saves nothing.
        m_env->dialogs.messages.clear();
        // With no name queued, the click asks no question and leaves only alt.jpg.
        child<QPushButton>(picture, u"BSpeichern"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(QDir(shotsFolder()).entryList(QDir::Files), QStringList{u"alt.jpg"_s});
    }

    void writeErrorEndsTheSaveWithTheReason()
    {
        createViews(manyDraws(30));
        TFAbbild *picture = snapshot();
        // A folder where the file should go.
        QVERIFY(QDir().mkpath(shotsFolder() + u"ordner.jpg"_s));
        QVERIFY(!picture->saveAs(shotsFolder() + u"ordner.jpg"_s));
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, Message::Error);
        QVERIFY(m_env->dialogs.messages[0].text.contains(u"kann nicht geschrieben werden"_s));
        QVERIFY(m_env->dialogs.messages[0].text.endsWith(u"Ich breche erst einmal ab."_s));
    }

    void withoutAPictureNothingIsSavedOrCopied()
    {
        createViews({});
        // An empty history leaves the start's picture window without a picture.
        auto *empty = qobject_cast<TFAbbild *>(WindowRouter::instance().existing(WindowId::Abbild));
        QVERIFY(empty);
        m_env->dialogs.nextFileNames({shotsFolder() + u"leer.jpg"_s});
        empty->BSpeichernClick();
        empty->BKopierenClick();
        // Save and copy each report the same message, and neither asks for a name, touches the
        // clipboard or writes to the folder.
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        for (const Message &m : m_env->dialogs.messages)
            QCOMPARE(m.text, u"Kein Bild im Speicher"_s);
        QVERIFY(m_env->dialogs.fileDialogFolders.isEmpty()); // never asked for a name
        QVERIFY(m_env->services.clipboardImage.isNull());
        QVERIFY(QDir(shotsFolder()).isEmpty());
    }

    void copyPutsThePictureOnTheClipboardAndHelpOpensItsTopic()
    {
        createViews(manyDraws(30));
        TFAbbild *picture = snapshot();
        // Copying puts exactly the window's picture on the clipboard. Help records context 1100,
        // whose page must exist in the resources.
        child<QPushButton>(picture, u"BKopieren"_s)->click();
        QCOMPARE(m_env->services.clipboardImage, picture->picture());
        child<QPushButton>(picture, u"BHilfe"_s)->click();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1100});
        QVERIFY(QFile::exists(u":/help/1100.html"_s));
    }

    void startCreatesTheViewsForTheMainWindowsButtons()
    {
        // The real start in an empty home: the starter history of 1457 draws.
        m_env.reset();
        // The fixture environment was dropped so that startApplication builds its own stores.
        // QStandardPaths reads XDG_DATA_HOME on Unix-like systems, so the data folder starts
        // empty.
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        // These collect any messages or service calls the start makes. No messages are expected.
        test::ScriptedDialogs dialogs;
        test::ScriptedServices services;
        StartedWindows windows = startApplication(0);
        TFDetail2 *view2 = marking();
        TFDetail1 *view1 = pattern();
        QVERIFY(view2 && view1);
        QCOMPARE(view2->gridModel()->rowCount(), 1457);
        QCOMPARE(view1->allDrawsModel()->rowCount(), 1457);
        QVERIFY(!view2->isVisible() && !view1->isVisible());
        QVERIFY(QFileInfo(dataFolder() + u"shots"_s).isDir());

        // Each main-window button must be enabled and must show its view.
        for (const auto &[button, view] : {std::pair{u"BMuster2"_s, static_cast<QWidget *>(view2)},
                                           std::pair{u"BMuster1"_s, static_cast<QWidget *>(view1)}}) {
            QAction *action = windows.main->findChild<QAction *>(button);
            QVERIFY(action && action->isEnabled());
            action->trigger();
            QVERIFY(view->isVisible());
        }
        QVERIFY(dialogs.messages.isEmpty());
        // The router's entries are cleared first, then the two start windows are deleted. A fresh
        // environment is made so that cleanup() has one to reset.
        WindowRouter::instance().clear();
        delete windows.main;
        delete windows.start;
        m_env = std::make_unique<test::WindowTestEnvironment>();
    }
};

QTEST_MAIN(HistoryViewsTest)
#include "HistoryViewsTest.moc"
