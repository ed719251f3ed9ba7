#include "app/AppStores.h"
#include "common/Messages.h"
#include "common/WorkerThreads.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/AnalyseNumberField.h"
#include "gui/analysis/AnalyseRankingModel.h"
#include "gui/analysis/AnalyseSearchModel.h"
#include "gui/analysis/TFAnalyse.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr double kFirstDay = 44564.0; // 03.01.2022
const QString kAbortNote = u"\n\nIch breche erst einmal ab."_s;

TGewZahlen drawOf(int day, std::vector<int> numbers, const QString &plus5 = u"12345"_s)
{
    TGewZahlen r;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        r.GZ[i] = std::uint8_t(numbers[i]);
    r.datum = kFirstDay + day;
    r.setPlus5Text(plus5);
    return r;
}

std::vector<int> numbersFrom(int first, int count = 20)
{
    std::vector<int> n(static_cast<std::size_t>(count));
    std::iota(n.begin(), n.end(), first);
    return n;
}

// Five draws: 1..20, 5..24, 21..40, {1, 2, 3, 41..57}, 51..70.
std::vector<TGewZahlen> smallHistory()
{
    std::vector<int> fourth{1, 2, 3};
    for (int n = 41; n <= 57; ++n)
        fourth.push_back(n);
    return {drawOf(0, numbersFrom(1), u"10000"_s), drawOf(1, numbersFrom(5), u"10001"_s),
            drawOf(2, numbersFrom(21), u"10002"_s), drawOf(3, fourth, u"10003"_s),
            drawOf(4, numbersFrom(51), u"10004"_s)};
}

// Draws of 20 numbers picked at random from a fixed seed.
std::vector<TGewZahlen> randomHistory(int count)
{
    std::mt19937 random(4711);
    std::vector<int> all = numbersFrom(1, 70);
    std::vector<TGewZahlen> draws;
    for (int d = 0; d < count; ++d) {
        std::shuffle(all.begin(), all.end(), random);
        std::vector<int> picked(all.begin(), all.begin() + 20);
        std::sort(picked.begin(), picked.end());
        draws.push_back(drawOf(d, picked));
    }
    return draws;
}

} // namespace

class AnalyseWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFAnalyse> m_window;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;

    void openWindow(std::vector<TGewZahlen> draws)
    {
        m_env->loadDraws(draws);
        m_window = std::make_unique<TFAnalyse>(m_env->stores.draws);
        m_window->show();
        for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{
                 m_window->searchModel(), m_window->topsModel(), m_window->flopsModel()})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }

    QString text(const QString &label) const { return child<QLabel>(label)->text(); }
    QColor background(const QString &label) const { return child<QLabel>(label)->palette().color(QPalette::Window); }

    void pick(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            child<QPushButton>(u"lot"_s + QString::number(n))->click();
    }

    // Clicks "Suchen" and waits for the search it starts, if any.
    void search()
    {
        QSignalSpy ended(m_window.get(), &TFAnalyse::searchEnded);
        child<QPushButton>(u"BSuche"_s)->click();
        if (m_window->searchRunning())
            QVERIFY(ended.wait(20000));
    }

    // Search mode, size item (-1: none) and period items.
    void setUpSearch(bool combinations, int sizeItem, int start, int end)
    {
        child<QComboBox>(u"ComboAuswahl"_s)->setCurrentIndex(sizeItem);
        child<QRadioButton>(combinations ? u"RG2"_s : u"RG1"_s)->setChecked(true);
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(start);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(end);
    }

    QString cell(int row, int column) const
    {
        const AnalyseSearchModel *model = m_window->searchModel();
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    // The numbers of a result row drawn in the hit colour.
    QList<int> hits(int row) const
    {
        const AnalyseSearchModel *model = m_window->searchModel();
        QList<int> numbers;
        for (int c = SearchResult::FirstNumberColumn; c < SearchResult::ColumnCount; ++c) {
            const QModelIndex index = model->index(row, c);
            const QColor colour = model->data(index, Qt::BackgroundRole).value<QBrush>().color();
            if (colour == QColor(0, 255, 0))
                numbers.append(index.data().toInt());
            else if (colour != QColor(Qt::white))
                return {-1};
        }
        return numbers;
    }

    static QString rankingCell(const AnalyseRankingModel *model, int row, int column)
    {
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    // Nine rows without combinations; after an earlier run the positions stay.
    static bool blankRanking(const AnalyseRankingModel *model, bool numbered = true)
    {
        if (model->rowCount() != AnalyseRankingModel::kBlankRows)
            return false;
        for (int r = 0; r < model->rowCount(); ++r) {
            if (rankingCell(model, r, 0) != (numbered ? QString::number(r + 1) : QString()))
                return false;
            for (int c = 1; c < 3; ++c)
                if (!rankingCell(model, r, c).isEmpty())
                    return false;
        }
        return true;
    }

    // Starts a ranking of k numbers and waits for its end.
    bool rankAndWait(int k)
    {
        QSignalSpy ended(m_window.get(), &TFAnalyse::rankingEnded);
        child<QComboBox>(u"ComboKombi"_s)->setCurrentIndex(k - 2);
        child<QPushButton>(u"BStart"_s)->click();
        return ended.wait(20000) && ended.first().first().toBool();
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }

    void cleanup()
    {
        m_testers.clear();
        m_window.reset();
        m_env.reset();
    }

    void startsWithThePeriodOfAllDraws()
    {
        openWindow(smallHistory());
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 - Analyse"_s);
        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        auto *combo2 = child<QComboBox>(u"Combo2"_s);
        QCOMPARE(combo1->count(), 4);
        QCOMPARE(combo1->currentText(), u"03.01.2022"_s);
        QCOMPARE(combo2->count(), 5);
        QCOMPARE(combo2->currentText(), u"07.01.2022"_s);
        QCOMPARE(m_window->startIndex(), 0);
        QCOMPARE(m_window->endIndex(), 4);

        auto *auswahl = child<QComboBox>(u"ComboAuswahl"_s);
        QCOMPARE(auswahl->count(), 9);
        QCOMPARE(auswahl->itemText(0), u"2 Zahlen"_s);
        QCOMPARE(auswahl->itemText(8), u"10 Zahlen"_s);
        QCOMPARE(auswahl->currentIndex(), -1);
        QCOMPARE(auswahl->placeholderText(), u"wählen..."_s);
        QVERIFY(child<QRadioButton>(u"RG1"_s)->isChecked());
        auswahl->setCurrentIndex(2); // choosing a size switches to the combination search
        QVERIFY(child<QRadioButton>(u"RG2"_s)->isChecked());

        const AnalyseSearchModel *g1 = m_window->searchModel();
        QCOMPARE(g1->columnCount(), 22);
        QCOMPARE(g1->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Datum"_s);
        QCOMPARE(g1->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Plus 5"_s);
        QCOMPARE(g1->headerData(21, Qt::Horizontal, Qt::DisplayRole).toString(), u"20"_s);
        QVERIFY(child<QTableView>(u"G1"_s)->columnWidth(0) >= 65);

        auto *kombi = child<QComboBox>(u"ComboKombi"_s);
        QCOMPARE(kombi->count(), 4);
        QCOMPARE(kombi->itemText(3), u"5 Zahlen"_s);
        QCOMPARE(kombi->currentIndex(), -1);
        QVERIFY(child<QRadioButton>(u"RGAusw0"_s)->isChecked());
        QCOMPARE(m_window->topsModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Kombination"_s);
        QVERIFY(blankRanking(m_window->topsModel(), false) && blankRanking(m_window->flopsModel(), false));
        QCOMPARE(text(u"PStatus"_s), u"warte..."_s);
        QCOMPARE(background(u"PStatus"_s), QColor(251, 253, 179));
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Start"_s);
        QCOMPARE(child<QPushButton>(u"BStart"_s)->property("ImageIndex").toInt(), 0);
        QCOMPARE(text(u"PDauer"_s), u"Dauer:"_s);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void numberFieldTakesUpToTwentyNumbers()
    {
        openWindow(smallHistory());
        auto *field = m_window->numberField();
        QCOMPARE(field->size(), QSize(329, 7 + 7 * 24 + 2 * 10 + child<QWidget>(u"PTop1"_s)->height() + 20));
        auto *lot23 = child<QPushButton>(u"lot23"_s);
        QCOMPARE(QRect(lot23->mapTo(field, QPoint(0, 0)), lot23->size()),
                 QRect(2 * 31 + 10, 2 * 25 + 10 + child<QWidget>(u"PTop1"_s)->height(), 30, 24));

        for (int n = 1; n <= 20; ++n)
            m_window->BMusterClick(n);
        QCOMPARE(text(u"PAnz"_s), u"20"_s);
        child<QPushButton>(u"lot21"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Error);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Bitte wählen Sie maximal zwanzig Zahlen über das Zahlenfeld, nach denen gesucht werden soll."_s
                     + kAbortNote);
        QVERIFY(!field->selection().contains(21));
        QCOMPARE(field->selectedCount(), 20);

        child<QPushButton>(u"lot5"_s)->click(); // a picked number can always be dropped
        QCOMPARE(text(u"PAnz"_s), u"19"_s);
        QCOMPARE(child<QPushButton>(u"lot5"_s)->font().pointSize(), 9);
        QVERIFY(!child<QPushButton>(u"lot5"_s)->font().bold());
        child<QPushButton>(u"lot21"_s)->click();
        QVERIFY(field->selection().contains(21));
        QCOMPARE(child<QPushButton>(u"lot21"_s)->font().pointSize(), 12);
        QVERIFY(child<QPushButton>(u"lot21"_s)->font().bold());
        QCOMPARE(m_env->dialogs.messages.size(), 1);

        child<QAbstractButton>(u"BitBtn5"_s)->click();
        QCOMPARE(text(u"PAnz"_s), u"0"_s);
        QVERIFY(field->selection().isEmpty());
        QVERIFY(!child<QPushButton>(u"lot21"_s)->font().bold());
    }

    void refusedSearches_data()
    {
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<bool>("combinations");
        QTest::addColumn<int>("sizeItem");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("gridEmptied");

        QTest::newRow("end before start")
            << QList<int>{1, 2, 3} << true << 0 << 3 << 1
            << u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum."_s << false;
        QTest::newRow("occurrence of one number")
            << QList<int>{5} << false << -1 << 0 << 4
            << u"Bitte wählen Sie mindestens zwei Zahlen über das Zahlenfeld, nach denen gesucht werden soll."_s
            << false;
        QTest::newRow("no size") << QList<int>{1, 2, 3} << true << -1 << 0 << 4
                                 << u"Bitte wählen Sie noch die Größe der Kombinationen, nach denen gesucht "
                                    u"werden soll."_s
                                 << true;
        QTest::newRow("combinations of one number")
            << QList<int>{5} << true << 0 << 0 << 4
            << u"Um Kombinationen bilden zu können, sind über das Zahlenfeld mindestens drei Zahlen zu wählen."_s
            << true;
        QTest::newRow("as many numbers as the size")
            << QList<int>{1, 2, 3} << true << 1 << 0 << 4
            << u"Um Kombinationen bilden zu können, muss mindestens eine Zahl mehr als die Kombi-Größe gewählt "
               u"werden."_s
            << true;
    }

    void refusedSearches()
    {
        QFETCH(QList<int>, picked);
        QFETCH(bool, combinations);
        QFETCH(int, sizeItem);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, message);
        QFETCH(bool, gridEmptied);

        openWindow(smallHistory());
        pick({1, 2});
        search(); // two rows to keep or empty
        QCOMPARE(m_window->searchModel()->rowCount(), 2);
        const QString before = text(u"PErgebnis"_s);
        m_window->BitBtn5Click();
        for (int n : picked)
            m_window->BMusterClick(n);
        setUpSearch(combinations, sizeItem, start, end);
        search();

        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Error);
        QCOMPARE(m_env->dialogs.messages[0].text, message + kAbortNote);
        QCOMPARE(m_window->searchModel()->rowCount(), 2);
        QCOMPARE(cell(0, 0).isEmpty(), gridEmptied);
        QCOMPARE(cell(1, 2).isEmpty(), gridEmptied);
        QCOMPARE(text(u"PErgebnis"_s), before);
    }

    void occurrenceSearchListsDrawsHoldingTheSelection()
    {
        openWindow(smallHistory());
        pick({2, 1});
        search();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(m_window->searchModel()->rowCount(), 2);
        QCOMPARE(cell(0, 0), u"03.01.2022"_s);
        QCOMPARE(cell(0, 1), u"10000"_s);
        QCOMPARE(cell(0, 2), u"1"_s);
        QCOMPARE(cell(0, 21), u"20"_s);
        QCOMPARE(cell(1, 0), u"06.01.2022"_s);
        QCOMPARE(hits(0), (QList<int>{1, 2}));
        QCOMPARE(hits(1), (QList<int>{1, 2}));
        const AnalyseSearchModel *g1 = m_window->searchModel();
        QCOMPARE(g1->data(g1->index(0, 1), AnalyseSearchModel::FillRole).toInt(),
                 int(SearchResult::CellFill::White)); // Plus 5 is a number, never a hit here
        QCOMPARE(g1->data(g1->index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
        QCOMPARE(text(u"PErgebnis"_s), u"Kombinationshäufigkeit: 2"_s);
        QCOMPARE(text(u"LInfo"_s), u"Es wurde nach dem Auftreten einer Kombination aus 2 Zahlen gesucht"_s);
        QCOMPARE(text(u"POben"_s), u"  Suchergebnis für 5 Ausspielungen:"_s);
        QCOMPARE(background(u"PErgebnis"_s), QColor(0, 47, 0));
        QCOMPARE(child<QLabel>(u"PErgebnis"_s)->palette().color(QPalette::WindowText), QColor(0, 255, 0));

        pick({70}); // no draw holds 1, 2 and 70
        search();
        QCOMPARE(m_window->searchModel()->rowCount(), 1);
        QVERIFY(cell(0, 0).isEmpty() && cell(0, 2).isEmpty());
        QCOMPARE(text(u"PErgebnis"_s), u"Kombination ist nicht aufgetreten"_s);
        QCOMPARE(text(u"LInfo"_s), u"Es wurde nach dem Auftreten einer Kombination aus 3 Zahlen gesucht"_s);
    }

    void combinationSearchGivesOneRowPerCombination()
    {
        openWindow(smallHistory());
        pick({3, 1, 2});
        setUpSearch(true, 0, 0, 4);
        QSignalSpy ended(m_window.get(), &TFAnalyse::searchEnded);
        child<QPushButton>(u"BSuche"_s)->click();
        QCOMPARE(text(u"LInfo"_s), u"Es wird nach dem Auftreten von 3 Zweier- Kombinationen aus 3 Zahlen gesucht"_s);
        QVERIFY(!child<QPushButton>(u"BSuche"_s)->isEnabled());
        QVERIFY(ended.wait(20000));
        QVERIFY(child<QPushButton>(u"BSuche"_s)->isEnabled());
        QCOMPARE(text(u"LInfo"_s), u"Es wurde nach dem Auftreten von 3 Zweier- Kombinationen aus 3 Zahlen gesucht"_s);

        // Draws 1 and 4 hold all three numbers: three rows each, dated once.
        QCOMPARE(m_window->searchModel()->rowCount(), 6);
        const QStringList dates{u"03.01.2022"_s, u""_s, u""_s, u"06.01.2022"_s, u""_s, u""_s};
        const QStringList plus5{u"10000"_s, u""_s, u""_s, u"10003"_s, u""_s, u""_s};
        const QList<QList<int>> combos{{1, 2}, {1, 3}, {2, 3}, {1, 2}, {1, 3}, {2, 3}};
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(cell(r, 0), dates[r]);
            QCOMPARE(cell(r, 1), plus5[r]);
            QCOMPARE(cell(r, 2), u"1"_s);
            QCOMPARE(hits(r), combos[r]);
        }
        QCOMPARE(text(u"PErgebnis"_s), u"Kombinationenhäufigkeit: 6"_s);

        // A period of the fourth draw alone.
        setUpSearch(true, 0, 3, 3);
        search();
        QCOMPARE(m_window->searchModel()->rowCount(), 3);
        QCOMPARE(cell(0, 0), u"06.01.2022"_s);
        QCOMPARE(text(u"POben"_s), u"  Suchergebnis für 1 Ausspielungen:"_s);

        m_window->BitBtn5Click();
        pick({1, 21, 70}); // no draw holds two of them
        setUpSearch(true, 0, 0, 4);
        search();
        QCOMPARE(m_window->searchModel()->rowCount(), 1);
        QVERIFY(cell(0, 0).isEmpty());
        QCOMPARE(text(u"PErgebnis"_s), u"Keine der Kombinationen ist aufgetreten"_s);

        m_window->BitBtn5Click();
        for (int n = 1; n <= 20; ++n)
            m_window->BMusterClick(n);
        setUpSearch(true, 5, 0, 4);
        search();
        QCOMPARE(text(u"LInfo"_s),
                 u"Es wurde nach dem Auftreten von 77.520 Siebener- Kombinationen aus 20 Zahlen gesucht"_s);
        // Draw 1 holds C(20, 7) of them, draw 2 C(16, 7), draw 4 C(3, 3)... none of size 7.
        QCOMPARE(m_window->searchModel()->rowCount(), 77520 + 11440);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void rankingFillsTopsAndFlops()
    {
        // Three draws of 1..20: each of their 190 pairs occurs three times, every other pair never.
        openWindow({drawOf(0, numbersFrom(1)), drawOf(1, numbersFrom(1)), drawOf(2, numbersFrom(1))});
        QVERIFY(rankAndWait(2));
        QCOMPARE(text(u"PErwartung"_s), u"Erwartungswert: 0,24"_s);
        QCOMPARE(text(u"PRoutinen"_s), u"Prüfroutinen: 7.245"_s);
        QVERIFY2(QRegularExpression(u"^Dauer: 0:00:\\d\\d,\\d$"_s).match(text(u"PDauer"_s)).hasMatch(),
                 qPrintable(text(u"PDauer"_s)));
        QCOMPARE(text(u"PStatus"_s), u"fertig..."_s);
        QCOMPARE(background(u"PStatus"_s), QColor(196, 255, 210));
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Start"_s);
        QCOMPARE(child<QProgressBar>(u"PBar"_s)->value(), 2415);

        const AnalyseRankingModel *tops = m_window->topsModel();
        QCOMPARE(tops->rowCount(), 1000);
        QCOMPARE(rankingCell(tops, 0, 0), u"1"_s);
        QCOMPARE(rankingCell(tops, 0, 1), u"1-2"_s);
        QCOMPARE(rankingCell(tops, 0, 2), u"3"_s);
        QCOMPARE(rankingCell(tops, 189, 1), u"19-20"_s);
        QVERIFY(rankingCell(tops, 190, 0).isEmpty() && rankingCell(tops, 190, 1).isEmpty());
        QCOMPARE(tops->data(tops->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(tops->data(tops->index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));

        // The rarest: count 0, the last of the enumeration first.
        const AnalyseRankingModel *flops = m_window->flopsModel();
        QCOMPARE(flops->rowCount(), 1000);
        QCOMPARE(rankingCell(flops, 0, 1), u"69-70"_s);
        QCOMPARE(rankingCell(flops, 1, 1), u"68-70"_s);
        QCOMPARE(rankingCell(flops, 2, 1), u"68-69"_s);
        QCOMPARE(rankingCell(flops, 999, 0), u"1000"_s);
        QCOMPARE(rankingCell(flops, 999, 2), u"0"_s);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void refusedRankings_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("sizeItem");
        QTest::addColumn<bool>("leftPeriod");
        QTest::addColumn<QString>("message");

        QTest::newRow("no size") << 5 << -1 << false
                                 << u"Bitte wählen Sie noch die Größe der Kombinationen, nach denen gesucht "
                                    u"werden soll."_s
                + kAbortNote;
        QTest::newRow("end before start")
            << 5 << 0 << true << u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum."_s + kAbortNote;
        QTest::newRow("empty history") << 0 << 0 << false << QString();
    }

    void refusedRankings()
    {
        QFETCH(int, draws);
        QFETCH(int, sizeItem);
        QFETCH(bool, leftPeriod);
        QFETCH(QString, message);

        std::vector<TGewZahlen> history = smallHistory();
        history.resize(std::size_t(draws));
        openWindow(history);
        child<QComboBox>(u"ComboKombi"_s)->setCurrentIndex(sizeItem);
        child<QRadioButton>(leftPeriod ? u"RGAusw1"_s : u"RGAusw0"_s)->setChecked(true);
        if (leftPeriod) {
            child<QComboBox>(u"Combo1"_s)->setCurrentIndex(3);
            child<QComboBox>(u"Combo2"_s)->setCurrentIndex(1);
        }
        child<QPushButton>(u"BStart"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_env->dialogs.messages[0].text, message);
        QVERIFY(!m_window->rankingRunning());
        QVERIFY(!m_window->rankingWorkerBusy());
        QCOMPARE(text(u"PStatus"_s), u"warte..."_s);
        QCOMPARE(text(u"PRoutinen"_s), u"Prüfroutinen:"_s);
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Start"_s);
    }

    void abortedRankingLeavesEmptyGrids()
    {
        openWindow(randomHistory(3000));
        // A first run over the first 1000 draws, chosen on the left.
        child<QRadioButton>(u"RGAusw1"_s)->setChecked(true);
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(999);
        QVERIFY(rankAndWait(2));
        QCOMPARE(text(u"PErwartung"_s), u"Erwartungswert: 78,67"_s);
        QCOMPARE(text(u"PRoutinen"_s), u"Prüfroutinen: 2.415.000"_s);
        QVERIFY(m_window->topsModel()->holdsCombinations());
        const QString duration = text(u"PDauer"_s);

        // Five numbers over the whole history, aborted from within the progress flow.
        child<QRadioButton>(u"RGAusw0"_s)->setChecked(true);
        child<QComboBox>(u"ComboKombi"_s)->setCurrentIndex(3);
        QSignalSpy ended(m_window.get(), &TFAnalyse::rankingEnded);
        bool aborted = false;
        bool checkedWhileRunning = false;
        connect(m_window.get(), &TFAnalyse::rankingProgressed, this, [&] {
            if (aborted)
                return;
            checkedWhileRunning = text(u"PStatus"_s) == u"prüfe..."_s
                && background(u"PStatus"_s) == QColor(255, 172, 89)
                && child<QPushButton>(u"BStart"_s)->text() == u"Abbruch"_s
                && child<QPushButton>(u"BStart"_s)->property("ImageIndex").toInt() == 1
                && blankRanking(m_window->topsModel()) && blankRanking(m_window->flopsModel());
            aborted = true;
            child<QPushButton>(u"BStart"_s)->click();
        });
        child<QPushButton>(u"BStart"_s)->click();
        QCOMPARE(text(u"PRoutinen"_s), u"Prüfroutinen: 36.309.042.000"_s);
        QVERIFY(ended.wait(20000));
        QVERIFY2(aborted, "the run ended before its first progress");
        QVERIFY(checkedWhileRunning);
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(text(u"PStatus"_s), u"abgebrochen..."_s);
        QCOMPARE(background(u"PStatus"_s), QColor(255, 72, 72));
        QVERIFY(blankRanking(m_window->topsModel()) && blankRanking(m_window->flopsModel()));
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Start"_s);
        QCOMPARE(child<QPushButton>(u"BStart"_s)->property("ImageIndex").toInt(), 0);
        QCOMPARE(child<QProgressBar>(u"PBar"_s)->value(), 0);
        QCOMPARE(text(u"PDauer"_s), duration);
        // The end arrives once the worker has ended, behind everything it
        // sent: nothing of the aborted run can come later.
        QCOMPARE(ended.size(), 1);
        QVERIFY(!m_window->rankingWorkerBusy());
        QCoreApplication::processEvents();
        QVERIFY(blankRanking(m_window->topsModel()));
        QCOMPARE(text(u"PStatus"_s), u"abgebrochen..."_s);

        // The next start runs normally.
        QVERIFY(rankAndWait(3));
        QCOMPARE(text(u"PStatus"_s), u"fertig..."_s);
        QCOMPARE(m_window->topsModel()->rowCount(), 1000);
        QCOMPARE(m_window->topsModel()->list().front().size, 3);

        // Closing down in the middle of a run stops its worker.
        child<QComboBox>(u"ComboKombi"_s)->setCurrentIndex(3);
        child<QPushButton>(u"BStart"_s)->click();
        QVERIFY(m_window->rankingWorkerBusy());
        m_testers.clear();
        m_window.reset(); // waits for the worker, which stops at its next progress point
    }

    void savedDrawJoinsThePeriodLists()
    {
        std::vector<TGewZahlen> history = smallHistory();
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), history));
        WindowRouter::instance().registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                                                [this] { return test::newMainWindow(m_env->stores); });
        auto *main = qobject_cast<TFAuswertung *>(WindowRouter::instance().create(WindowId::Auswertung));
        main->show();
        m_window = std::make_unique<TFAnalyse>(m_env->stores.draws);
        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        auto *combo2 = child<QComboBox>(u"Combo2"_s);
        combo1->setCurrentIndex(2);
        combo2->setCurrentIndex(3);

        main->BNeuClick();
        for (int n : numbersFrom(30))
            main->BLot50UrClick(n);
        main->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"55555"_s);
        main->BSave1Click();
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(m_env->dialogs.messages.value(0).text));

        QCOMPARE(combo1->count(), 5);
        QCOMPARE(combo1->itemText(4), u"07.01.2022"_s);
        QCOMPARE(combo1->currentIndex(), 2);
        QCOMPARE(combo2->count(), 6);
        QCOMPARE(combo2->currentText(), u"08.01.2022"_s);
        QCOMPARE(m_window->startIndex(), 2);
        QCOMPARE(m_window->endIndex(), 5);

        // A loaded history: first to last.
        QVERIFY(m_env->stores.draws.load(m_env->folder.file(u"KenoZahlen.tpp"_s)));
        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(m_window->startIndex(), 0);
        QCOMPARE(m_window->endIndex(), 5);
    }

    void toolbarHelpAndPartnerPage()
    {
        registerAnalyseWindow(m_env->stores);
        auto *first = WindowRouter::instance().show(WindowId::Analyse);
        QVERIFY(first);
        QCOMPARE(first->objectName(), u"TFAnalyse"_s);
        QCOMPARE(WindowRouter::instance().show(WindowId::Analyse), first);

        auto *partner = first->findChild<QAbstractButton *>(u"Image5"_s);
        QCOMPARE(partner->cursor().shape(), Qt::PointingHandCursor);
        partner->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Information);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."_s);
        QVERIFY(m_env->services.openedUrls.isEmpty());
        m_env->services.connected = true;
        partner->click();
        QCOMPARE(m_env->services.openedUrls.size(), 1);
        QVERIFY(m_env->services.openedUrls[0].isValid());

        first->findChild<QAction *>(u"BitBtn2"_s)->trigger();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1013});
        QVERIFY(QFile::exists(u":/help/1013.html"_s));
        bool analyseItemFound = false;
        for (QAction *menu : first->findChild<QMenuBar *>(u"MM1"_s)->actions())
            for (QAction *item : menu->menu()->actions())
                if (item->text() == u"Tippreihen-&Analyse"_s) {
                    analyseItemFound = true;
                    QVERIFY(!item->isEnabled());
                }
        QVERIFY(analyseItemFound);
        QCOMPARE(first->findChild<QAction *>(u"BStatistik"_s)->toolTip(),
                 u"Statistik für die Gewinnreihen aufrufen..."_s);
    }

    void pendingNewDrawIsNotSearched()
    {
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), smallHistory()));
        WindowRouter::instance().registerWindow(WindowId::Auswertung, u"TFAuswertung"_s, WindowRouter::Mode::Show,
                                                [this] { return test::newMainWindow(m_env->stores); });
        auto *main = qobject_cast<TFAuswertung *>(WindowRouter::instance().create(WindowId::Auswertung));
        main->show();
        main->BNeuClick();
        QVERIFY(main->newDrawPending());
        m_window = std::make_unique<TFAnalyse>(m_env->stores.draws);
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->count(), 5);
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->currentText(), u"07.01.2022"_s);
        pick({1, 2});
        search();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(text(u"POben"_s), u"  Suchergebnis für 5 Ausspielungen:"_s);
    }

    void windowOpenedAfterALargeSearchPaints()
    {
        registerStatisticsWindows(m_env->stores);
        openWindow(randomHistory(1500));
        for (int n = 1; n <= 20; ++n)
            m_window->BMusterClick(n);
        setUpSearch(true, 3, 0, 1499); // fives of twenty numbers
        search();
        QVERIFY(m_window->searchModel()->rowCount() > 10000);

        m_window->findChild<QAction *>(u"BStatistik"_s)->trigger();
        QWidget *statistics = WindowRouter::instance().existing(WindowId::Statistik1);
        QVERIFY(statistics && statistics->isVisible());
        const QImage picture = statistics->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 20, "the window opened after the search is not painted");
    }

    void computationsWithoutAThreadAreRefused()
    {
        openWindow(smallHistory());
        pick({1, 2});
        limitThreadStartsForTesting(0);
        child<QPushButton>(u"BSuche"_s)->click();
        QVERIFY(!m_window->searchRunning());
        QVERIFY(child<QPushButton>(u"BSuche"_s)->isEnabled());
        child<QComboBox>(u"ComboKombi"_s)->setCurrentIndex(0);
        child<QPushButton>(u"BStart"_s)->click();
        limitThreadStartsForTesting(-1);
        QVERIFY(!m_window->rankingRunning());
        QCOMPARE(text(u"PStatus"_s), u"warte..."_s);
        QCOMPARE(child<QPushButton>(u"BStart"_s)->text(), u"Start"_s);
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        for (const auto &message : m_env->dialogs.messages)
            QCOMPARE(message.text, threadRefusalMessage());

        search(); // the system has threads again
        QCOMPARE(m_window->searchModel()->rowCount(), 2);
        QVERIFY(rankAndWait(2));
    }
};

QTEST_MAIN(AnalyseWindowTest)
#include "AnalyseWindowTest.moc"
