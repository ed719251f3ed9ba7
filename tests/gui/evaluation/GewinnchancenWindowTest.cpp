/*
 * Checks the odds window TFGewinnchancen. It holds one table per KENO type from 2 to 10 plus one
 * for Plus 5. Each table lists one row per number of hits, from the most down to none, followed by
 * two rows for the expectation per game and for that expectation as a percentage of the stake. The
 * tests read cell text and background colours through the views' models. They also change the game
 * stake and the Plus 5 stake and check the help shortcut and the tools-menu entry that opens the
 * window through the router.
 */
#include "gui/common/Routing.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/ChancesTableModel.h"
#include "gui/evaluation/TFGewinnchancen.h"
#include "gui/support/WindowTestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

class GewinnchancenWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFGewinnchancen> m_window;

    // Finds the QTableView with this object name and returns the model it shows.
    QAbstractItemModel *grid(const QString &name) const
    {
        return test::child<QTableView>(m_window.get(), name)->model();
    }
    static QString cell(const QAbstractItemModel *model, int row, int column)
    {
        return model->index(row, column).data().toString();
    }
    // Reads the brush from the first column's BackgroundRole, which is how the expectation rows
    // are told apart from the outcome rows.
    static QColor background(const QAbstractItemModel *model, int row)
    {
        return model->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    // The text of each column of a row.
    static QStringList row(const QAbstractItemModel *model, int r)
    {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts.append(cell(model, r, c));
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        m_window = std::make_unique<TFGewinnchancen>();
        m_window->show();
    }
    void cleanup()
    {
        m_window.reset();
        m_env.reset();
    }

    // Row 0 is 10 hits; the third column is the rounded reciprocal of the probability, for example
    // 1 / 0,194075 ≈ 5,15 shown as 5 and 1 / 0,025894 ≈ 38,6 shown as 39.
    void typeTenShowsItsExactChancesAndTheExpectation()
    {
        const QAbstractItemModel *ten = grid(u"GTyp10"_s);
        QCOMPARE(ten->rowCount(), 13); // 10 .. 0 hits and the two rows of the expectation
        QCOMPARE(row(ten, 0), (QStringList{u"10"_s, u"0,000000465727"_s, u"2.147.181"_s, u"100.000,00"_s}));
        QCOMPARE(row(ten, 1), (QStringList{u"9"_s, u"0,000021169408"_s, u"47.238"_s, u"1.000,00"_s}));
        QCOMPARE(row(ten, 6), (QStringList{u"4"_s, u"0,194075027635"_s, u"5"_s, u"0,00"_s}));
        QCOMPARE(row(ten, 10), (QStringList{u"0"_s, u"0,025894028283"_s, u"39"_s, u"2,00"_s}));
        QCOMPARE(cell(ten, 11, 0), u"Erwartung je Spiel (€)"_s);
        QCOMPARE(cell(ten, 11, ChancesTableModel::PayoutColumn), u"0,4940"_s);
        QCOMPARE(cell(ten, 12, 0), u"in % des Einsatzes"_s);
        QCOMPARE(cell(ten, 12, ChancesTableModel::PayoutColumn), u"49,40 %"_s);
        // The expectation stands out from the outcomes.
        QCOMPARE(background(ten, 11), background(ten, 12));
        QVERIFY(background(ten, 11) != background(ten, 0));
        QVERIFY(background(ten, 11) != background(ten, 1));

        // Ten euro pay ten times as much and return the same share.
        test::child<QComboBox>(m_window.get(), u"ComboEinsatz"_s)->setCurrentIndex(3);
        // Combo index 3 maps to stake code 4. Payouts and the expectation per game scale tenfold
        // (100.000 to 1.000.000, 0,4940 to 4,9400), while probabilities and the percentage stay
        // the same.
        QCOMPARE(m_window->stakeCode(), 4);
        QCOMPARE(cell(ten, 0, ChancesTableModel::PayoutColumn), u"1.000.000,00"_s);
        QCOMPARE(cell(ten, 0, ChancesTableModel::ProbabilityColumn), u"0,000000465727"_s);
        QCOMPARE(cell(ten, 11, ChancesTableModel::PayoutColumn), u"4,9400"_s);
        QCOMPARE(cell(ten, 12, ChancesTableModel::PayoutColumn), u"49,40 %"_s);
    }

    // Every type has type + 3 rows: row 0 for all numbers hit, row type for no hits, then the two
    // expectation rows. The group box and the view are looked up by names built from the type
    // number.
    void everyTypeHasItsGrid()
    {
        struct Case
        {
            int type;
            QString bestChance, bestPayout, expectation, percent;
        };
        const Case cases[] = {
            {2, u"0,078674948240"_s, u"2,00"_s, u"0,1573"_s, u"15,73 %"_s},
            {3, u"0,020825721593"_s, u"16,00"_s, u"0,5068"_s, u"50,68 %"_s},
            {4, u"0,005284138315"_s, u"22,00"_s, u"0,4944"_s, u"49,44 %"_s},
            {5, u"0,001281003228"_s, u"100,00"_s, u"0,4990"_s, u"49,90 %"_s},
            {6, u"0,000295616129"_s, u"500,00"_s, u"0,4974"_s, u"49,74 %"_s},
            {7, u"0,000064666028"_s, u"1.000,00"_s, u"0,4957"_s, u"49,57 %"_s},
            {8, u"0,000013343784"_s, u"10.000,00"_s, u"0,4894"_s, u"48,94 %"_s},
            {9, u"0,000002582668"_s, u"50.000,00"_s, u"0,5005"_s, u"50,05 %"_s},
            {10, u"0,000000465727"_s, u"100.000,00"_s, u"0,4940"_s, u"49,40 %"_s},
        };
        for (const Case &c : cases) {
            const QString name = u"GTyp"_s + QString::number(c.type);
            const QAbstractItemModel *model = grid(name);
            // The view's model must be the same object that typeModel returns for that type.
            QVERIFY2(model == m_window->typeModel(c.type), qPrintable(name));
            QCOMPARE(test::child<QGroupBox>(m_window.get(), u"GrTyp"_s + QString::number(c.type))->title(),
                     u"KENO-Typ "_s + QString::number(c.type));
            QCOMPARE(model->rowCount(), c.type + 3);
            QCOMPARE(cell(model, 0, 0), QString::number(c.type));
            QCOMPARE(cell(model, 0, ChancesTableModel::ProbabilityColumn), c.bestChance);
            QCOMPARE(cell(model, 0, ChancesTableModel::PayoutColumn), c.bestPayout);
            QCOMPARE(cell(model, c.type, 0), u"0"_s);
            QCOMPARE(cell(model, c.type + 1, ChancesTableModel::PayoutColumn), c.expectation);
            QCOMPARE(cell(model, c.type + 2, ChancesTableModel::PayoutColumn), c.percent);
        }
    }

    void plus5FollowsItsStake()
    {
        const QAbstractItemModel *plus5 = grid(u"GPlus5"_s);
        const auto *group = test::child<QGroupBox>(m_window.get(), u"GrPlus5"_s);
        QCOMPARE(group->title(), u"Plus 5 (Einsatz 0,75 € je Ziehung)"_s);
        QCOMPARE(plus5->headerData(0, Qt::Horizontal).toString(), u"Endziffern"_s);
        // Eight rows: 5 down to 0 matching end digits, then the two expectation rows.
        QCOMPARE(plus5->rowCount(), 8);
        QCOMPARE(row(plus5, 0), (QStringList{u"5"_s, u"0,000010000000"_s, u"100.000"_s, u"5.000,00"_s}));
        QCOMPARE(row(plus5, 5), (QStringList{u"0"_s, u"0,900000000000"_s, u"1"_s, u"0,00"_s}));
        QCOMPARE(cell(plus5, 6, ChancesTableModel::PayoutColumn), u"0,3650"_s);
        // The percentage divides the expected payout by the Plus 5 stake: 0,3650 / 0,75 = 48,67 %.
        QCOMPARE(cell(plus5, 7, ChancesTableModel::PayoutColumn), u"48,67 %"_s);

        // Doubling the Plus 5 stake leaves the expected payout in euro unchanged, updates the
        // group title, and halves the percentage: 0,3650 / 1,50 = 24,33 %.
        m_window->setPlus5StakeCents(150);
        QCOMPARE(group->title(), u"Plus 5 (Einsatz 1,50 € je Ziehung)"_s);
        QCOMPARE(cell(plus5, 6, ChancesTableModel::PayoutColumn), u"0,3650"_s);
        QCOMPARE(cell(plus5, 7, ChancesTableModel::PayoutColumn), u"24,33 %"_s);
    }

    void helpKeyOpensTheTopic()
    {
        auto *f1 = m_window->findChild<QShortcut *>();
        QVERIFY(f1);
        // The shortcut is bound to the platform's HelpContents key, and activating it records help
        // context 1200.
        QCOMPARE(f1->key(), QKeySequence(QKeySequence::HelpContents));
        Q_EMIT f1->activated();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1200});
    }

    // The fixture window is dropped, so the router has to create the window after
    // registerGewinnchancenWindow. The entry comes from the tools menu that addToolsMenu adds to
    // an unrelated main window.
    void toolsMenuOfAWindowOpensTheChances()
    {
        m_window.reset();
        registerGewinnchancenWindow(m_env->stores);
        QMainWindow other;
        QMenu *tools = addToolsMenu(&other);
        QAction *entry = nullptr;
        for (QAction *action : tools->actions())
            if (action->text() == u"&Gewinnchancen"_s)
                entry = action;
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QWidget *opened = WindowRouter::instance().existing(WindowId::Gewinnchancen);
        QVERIFY(qobject_cast<TFGewinnchancen *>(opened));
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->objectName(), u"TFGewinnchancen"_s);
    }
};

QTEST_MAIN(GewinnchancenWindowTest)
#include "GewinnchancenWindowTest.moc"
