#include "StatistikTestSupport.h"
#include "app/AppStores.h"
#include "gui/analysis/TFChart1.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/WindowRouter.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QLegend>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

class ChartTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::StatisticsTestEnvironment> m_env;
    TFChart1 *m_chart = nullptr;

    static QList<int> barValues(const TFChart1 *chart)
    {
        QList<int> values;
        for (int i = 0; i < chart->bars()->count(); ++i)
            values.append(int(chart->bars()->at(i)));
        return values;
    }

    static QList<int> listOf(const NumberTable &t) { return QList<int>(t.begin(), t.end()); }

    TFStatistik1 *statistics()
    {
        return qobject_cast<TFStatistik1 *>(WindowRouter::instance().show(WindowId::Statistik1));
    }

    static void click(QWidget *w, const QString &button) { w->findChild<QPushButton *>(button)->click(); }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<test::StatisticsTestEnvironment>();
        // Created at start, like every window that lives for the whole run.
        m_chart = qobject_cast<TFChart1 *>(WindowRouter::instance().create(WindowId::Chart1));
    }

    void cleanup() { m_env.reset(); }

    void startsEmptyAndHidden()
    {
        QVERIFY(m_chart);
        QCOMPARE(m_chart->objectName(), u"TFChart1"_s);
        QCOMPARE(m_chart->windowTitle(), u"Varnaplex 2.7.1.0 - Statistik-Chart"_s);
        QVERIFY(!m_chart->isVisible());
        QCOMPARE(m_chart->series()->objectName(), u"Series1"_s);
        QCOMPARE(m_chart->series()->count(), 1);
        QCOMPARE(m_chart->bars()->label(), u"Bar"_s);
        QCOMPARE(m_chart->bars()->count(), 0);
        QCOMPARE(m_chart->bars()->color(), QColor(191, 255, 128));
        QVERIFY(!m_chart->chart()->legend()->isVisible());
        for (QAbstractAxis *axis : m_chart->chart()->axes())
            QVERIFY(!axis->isVisible());
    }

    void showsTheLastComputedFrequencies()
    {
        // 1..20, 11..30, 21..40: numbers 41..70 never drawn.
        m_env->loadDraws(
            {test::drawOf(0, test::run20(1)), test::drawOf(1, test::run20(11)), test::drawOf(2, test::run20(21))});
        TFStatistik1 *w = statistics();
        click(w, u"BSort"_s);
        const NumberTable counted = w->frequencies();
        QCOMPARE(counted[10], 2);
        QCOMPARE(counted[40], 0);
        for (int twice = 0; twice < 2; ++twice) {
            m_chart->chart()->setTitle(u"alt"_s);
            click(w, u"BCharts"_s);
            QVERIFY(m_chart->isVisible());
            QCOMPARE(m_chart->chart()->title(), QString());
            QCOMPARE(m_chart->bars()->count(), 70); // never 140
            QCOMPARE(barValues(m_chart), listOf(counted));
            QCOMPARE(m_chart->bars()->color(), QColor(117, 255, 148));
        }
        // New dates alone, and the absence view, leave the frequencies as they were.
        w->findChild<QComboBox *>(u"Co1"_s)->setCurrentIndex(2);
        click(w, u"BCharts"_s);
        QCOMPARE(barValues(m_chart), listOf(counted));
        w->findChild<QComboBox *>(u"Co1"_s)->setCurrentIndex(1);
        w->findChild<QGroupBox *>(u"RG1"_s)->findChildren<QRadioButton *>().at(2)->click();
        click(w, u"BSort"_s);
        click(w, u"BCharts"_s);
        QCOMPARE(barValues(m_chart), listOf(counted));
        // A new count by frequency does change them.
        w->findChild<QGroupBox *>(u"RG1"_s)->findChildren<QRadioButton *>().at(1)->click();
        click(w, u"BSort"_s);
        click(w, u"BCharts"_s);
        const QList<int> recounted = barValues(m_chart); // period 11..30, 21..40
        QCOMPARE(recounted.at(0), 0);
        QCOMPARE(recounted.at(10), 1);
        QCOMPARE(recounted.at(20), 2);
        QCOMPARE(std::accumulate(recounted.begin(), recounted.end(), 0), 40);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void toolbarAndMenuRoute()
    {
        QCOMPARE(m_chart->menuBar()->objectName(), u"MM1"_s);
        QVERIFY(m_chart->findChild<QAction *>(u"BitBtn3"_s));
        QCOMPARE(m_chart->findChild<QAction *>(u"BUpdate"_s)->toolTip(), u"Online-Aktualisierung"_s);
        m_chart->findChild<QAction *>(u"BitBtn2"_s)->trigger();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1011});
        QVERIFY(QFile::exists(HelpWindow::topicPath(1011)));
        QAction *statistik = nullptr;
        for (QAction *a : m_chart->menuBar()->findChildren<QAction *>())
            if (a->text() == u"Gewinnreihen-Statisti&k"_s)
                statistik = a;
        QVERIFY(statistik && statistik->isEnabled());
        statistik->trigger();
        QVERIFY(WindowRouter::instance().existing(WindowId::Statistik1));
        QVERIFY(WindowRouter::instance().existing(WindowId::Statistik1)->isVisible());
        m_chart->show();
        m_chart->findChild<QAction *>(u"BitBtn7"_s)->trigger();
        QVERIFY(!m_chart->isVisible());
        QCOMPARE(WindowRouter::instance().show(WindowId::Chart1), m_chart); // the one made at start
    }
};

#include "ChartTest.moc"

int runChartTest(int argc, char **argv)
{
    ChartTest test;
    return QTest::qExec(&test, argc, argv);
}
