#include "analysis/LookBack.h"
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "gui/analysis/LookBackSpreadModel.h"
#include "gui/analysis/TFRueckblick.h"
#include "gui/common/BalanceChart.h"
#include "gui/support/WindowTestEnvironment.h"
#include "support/DrawFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Draws of 20 numbers picked at random from a fixed seed.
std::vector<TGewZahlen> randomHistory(int count)
{
    std::mt19937 random(4711);
    std::vector<int> all = test::numbersFrom(1, 70);
    std::vector<TGewZahlen> draws;
    for (int d = 0; d < count; ++d) {
        std::shuffle(all.begin(), all.end(), random);
        std::vector<int> picked(all.begin(), all.begin() + 20);
        std::sort(picked.begin(), picked.end());
        draws.push_back(test::drawOf(picked, test::kFirstDrawDay + d));
    }
    return draws;
}

} // namespace

class RueckblickWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFRueckblick> m_window;

    void openWindow(int draws)
    {
        m_env->loadDraws(randomHistory(draws));
        m_window = std::make_unique<TFRueckblick>(m_env->stores.draws);
        m_window->show();
    }
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }
    // Type, method, look back, seeds and period as the player chooses them.
    void choose(int type, int method, int lookBack, int seeds, int start, int end)
    {
        child<QComboBox>(u"ComboTyp"_s)->setCurrentIndex(type - 2);
        child<QComboBox>(u"ComboWie"_s)->setCurrentIndex(method);
        child<QSpinBox>(u"SpinRueckblick"_s)->setValue(lookBack);
        child<QSpinBox>(u"SpinLaeufe"_s)->setValue(seeds);
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(start);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(end);
    }
    QString spreadCell(int row, int column) const
    {
        return m_window->spreadModel()->index(row, column).data().toString();
    }
    bool spreadEmpty() const
    {
        for (int r = 0; r < LookBackSpreadModel::RowCount; ++r)
            for (int c = LookBackSpreadModel::MethodColumn; c < LookBackSpreadModel::ColumnCount; ++c)
                if (!spreadCell(r, c).isEmpty())
                    return false;
        return true;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    void cleanup()
    {
        m_window.reset();
        m_env.reset();
    }

    void startsAfterAFullLookBack()
    {
        openWindow(300);
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentIndex(), TFRueckblick::kDefaultLookBack);
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->currentIndex(), 299);
        QCOMPARE(child<QSpinBox>(u"SpinLaeufe"_s)->value(), 100);
        QCOMPARE(child<QComboBox>(u"ComboWie"_s)->itemText(3), u"per Zufall"_s);
        QVERIFY(child<QPushButton>(u"BStart"_s)->isEnabled());
        QVERIFY(!child<QPushButton>(u"BAbbrechen"_s)->isEnabled());
    }

    void showsTheSpreadBesideRandomTips()
    {
        openWindow(80);
        choose(5, 1, 20, 30, 20, 79);
        QSignalSpy ended(m_window.get(), &TFRueckblick::runEnded);
        child<QPushButton>(u"BStart"_s)->click();
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY(m_env->dialogs.messages.isEmpty());

        LookBackRequest request;
        request.type = 5;
        request.method = 1;
        request.lookBack = 20;
        request.start = 20;
        request.end = 79;
        request.seeds = 30;
        const LookBackResult engine = runLookBack(m_env->stores.draws.draws(), request);
        QCOMPARE(m_window->spreadModel()->headerData(LookBackSpreadModel::MethodColumn, Qt::Horizontal).toString(),
                 u"nur aus Favoriten"_s);
        struct Row
        {
            int row;
            QString method, random;
        };
        const Row rows[] = {
            {LookBackSpreadModel::MeanRow, formatCents(engine.method.meanCents), formatCents(engine.random.meanCents)},
            {LookBackSpreadModel::LowestRow, formatCents(engine.method.lowestCents),
             formatCents(engine.random.lowestCents)},
            {LookBackSpreadModel::HighestRow, formatCents(engine.method.highestCents),
             formatCents(engine.random.highestCents)},
            {LookBackSpreadModel::Percentile10Row, formatCents(engine.method.percentile10Cents),
             formatCents(engine.random.percentile10Cents)},
            {LookBackSpreadModel::Percentile90Row, formatCents(engine.method.percentile90Cents),
             formatCents(engine.random.percentile90Cents)},
        };
        for (const Row &r : rows) {
            QCOMPARE(spreadCell(r.row, LookBackSpreadModel::MethodColumn), r.method);
            QCOMPARE(spreadCell(r.row, LookBackSpreadModel::RandomColumn), r.random);
        }
        // The runs spread: not every seed ends alike.
        QVERIFY(engine.method.lowestCents < engine.method.highestCents);

        // The chart: the mean running balance of both, one point per draw.
        const QList<QPointF> method = m_window->chart()->line()->points();
        const QList<QPointF> random = m_window->chart()->comparison()->points();
        QCOMPARE(method.size(), 60);
        QCOMPARE(random.size(), 60);
        QCOMPARE(method.last().y(), double(engine.methodBalanceSumsCents.back()) / 30 / 100);
        QCOMPARE(random.last().y(), double(engine.randomBalanceSumsCents.back()) / 30 / 100);
        QVERIFY(child<QPushButton>(u"BStart"_s)->isEnabled());
    }

    void refusedRequestShowsTheEngineMessage()
    {
        openWindow(80);
        // Twenty draws of look back do not fit before the sixth draw.
        choose(10, 0, 20, 100, 5, 79);
        child<QPushButton>(u"BStart"_s)->click();
        QVERIFY(!m_window->running());
        LookBackRequest request;
        request.type = 10;
        request.method = 0;
        request.lookBack = 20;
        request.start = 5;
        request.end = 79;
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages.first().text, lookBackRefusal(m_env->stores.draws.draws(), request));
        QVERIFY(m_env->dialogs.messages.first().text.contains(u"08.01.2022"_s));
    }

    void abortAndClosingStopTheRun()
    {
        openWindow(3000);
        choose(10, 2, 100, 10000, 100, 2999);
        QSignalSpy ended(m_window.get(), &TFRueckblick::runEnded);
        bool aborted = false;
        connect(m_window.get(), &TFRueckblick::runProgressed, this, [&] {
            if (aborted)
                return;
            aborted = true;
            child<QPushButton>(u"BAbbrechen"_s)->click();
        });
        child<QPushButton>(u"BStart"_s)->click();
        QVERIFY(m_window->running());
        QVERIFY(!child<QPushButton>(u"BStart"_s)->isEnabled());
        QVERIFY(ended.wait(20000));
        QVERIFY2(aborted, "the run ended before its first progress");
        QCOMPARE(ended.first().first().toBool(), false);
        QVERIFY(!m_window->running());
        QVERIFY(!m_window->workerBusy());
        QVERIFY(spreadEmpty());
        QVERIFY(m_window->chart()->line()->points().isEmpty());
        QCOMPARE(child<QLabel>(u"PStatus"_s)->text(), u"Abgebrochen."_s);
        QVERIFY(child<QPushButton>(u"BStart"_s)->isEnabled());

        // Closing the window in the middle of a run stops it.
        ended.clear();
        child<QPushButton>(u"BStart"_s)->click();
        QVERIFY(m_window->running());
        m_window->close();
        QVERIFY(!m_window->running());
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.first().first().toBool(), false);
    }

    void helpKeyOpensTheTopic()
    {
        openWindow(10);
        auto *f1 = m_window->findChild<QShortcut *>();
        QVERIFY(f1);
        Q_EMIT f1->activated();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1202});
    }
};

QTEST_MAIN(RueckblickWindowTest)
#include "RueckblickWindowTest.moc"
