/*
 * Qt Test cases for three small windows opened through WindowRouter: the n-over-k calculator, the
 * calendar and the info window. init makes a new environment for every test and registers the
 * three windows; cleanup drops the environment and clears the fixed day. The calculator rows put
 * their input into E1 and E2, press BitBtn1, and compare the P1 label and any information dialog
 * against the row's values.
 */
#include "common/Clock.h"
#include "gui/common/WindowRouter.h"
#include "gui/settings/TFInfo.h"
#include "gui/settings/TFKal.h"
#include "gui/settings/TFNueberK.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::child;
using Message = vx::test::ScriptedDialogs::Message;

class SmallToolsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        registerNueberKWindow();
        registerCalendarWindow();
        registerInfoWindow();
    }
    void cleanup()
    {
        m_env.reset();
        // An empty date removes the fixed day, so it does not carry into the next test.
        setTodayForTesting({});
    }

    void nOverKComputesWhatIsTyped_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // 49 over 6 is 13983816, shown with dots between the groups of thousands.
        QTest::newRow("lotto") << u"49"_s << u"6"_s << u"13.983.816"_s << QString();
        // Letters never reach n; in k they are taken and count as 0.
        QTest::newRow("letters") << u"4x9"_s << u"k"_s << u"1"_s << QString();
        // On refusal P1 stays empty and one information message explains the reason.
        QTest::newRow("n below k") << u"5"_s << u"6"_s << QString()
                                   << u"Die Zahl für \"n\" muss größer als die für \"k\" sein.\n\n"
                                      u"Ich breche erst einmal ab."_s;
        QTest::newRow("no n") << QString() << u"6"_s << QString()
                              << u"Sie müssen für \"n\" eine Zahl größer Null eingeben.\n\n"
                                 u"Ich breche erst einmal ab."_s;
    }
    void nOverKComputesWhatIsTyped()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        auto *window = qobject_cast<TFNueberK *>(WindowRouter::instance().show(WindowId::NueberK));
        QVERIFY(window);
        // keyClicks types each character through the line edits' input handling, which is how
        // letters get filtered; the other test sets the text directly instead.
        QTest::keyClicks(child<QLineEdit>(window, u"E1"_s), n);
        QTest::keyClicks(child<QLineEdit>(window, u"E2"_s), k);
        QTest::mouseClick(child<QPushButton>(window, u"BitBtn1"_s), Qt::LeftButton);
        QCOMPARE(child<QLabel>(window, u"P1"_s)->text(), shown);
        if (message.isEmpty()) {
            QVERIFY(m_env->dialogs.messages.isEmpty());
        } else {
            QCOMPARE(m_env->dialogs.messages.size(), 1);
            QCOMPARE(m_env->dialogs.messages.front().kind, Message::Information);
            QCOMPARE(m_env->dialogs.messages.front().text, message);
        }
    }

    void nOverKShowsEveryDigit_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("shown"); // empty: an approximation
        // 70 over 20 is 161884603662657876, and 66 over 33 is 7219428434016265740. Both are shown
        // with every digit.
        QTest::newRow("KENO field") << u"70"_s << u"20"_s << u"161.884.603.662.657.876"_s;
        QTest::newRow("largest exact") << u"66"_s << u"33"_s << u"7.219.428.434.016.265.740"_s;
        // n is 2147483647, the largest int, so the label gives an approximation beginning with
        // "ca. ".
        QTest::newRow("largest approximation") << u"2147483647"_s << u"1073741823"_s << QString();
    }
    void nOverKShowsEveryDigit()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, shown);
        auto *window = qobject_cast<TFNueberK *>(WindowRouter::instance().show(WindowId::NueberK));
        QVERIFY(window);
        child<QLineEdit>(window, u"E1"_s)->setText(n);
        child<QLineEdit>(window, u"E2"_s)->setText(k);
        window->BitBtn1Click();
        auto *p1 = child<QLabel>(window, u"P1"_s);
        if (!shown.isEmpty())
            QCOMPARE(p1->text(), shown);
        QVERIFY(p1->text().startsWith(shown.isEmpty() ? u"ca. "_s : shown));
        // Every digit must fit inside the label's contents, the label inside the window, and the
        // window must be at least 362 by 222.
        QVERIFY2(p1->fontMetrics().horizontalAdvance(p1->text()) <= p1->contentsRect().width(), qPrintable(p1->text()));
        QVERIFY(window->rect().contains(p1->geometry()));
        QVERIFY(window->width() >= 362 && window->height() >= 222);
    }

    void calendarShowsTodaysMonthWithWeekNumbers()
    {
        // The calendar starts on the fixed day, shows its month with ISO week numbers, and begins
        // each week on Monday.
        setTodayForTesting(QDate(2026, 12, 13));
        auto *window = qobject_cast<TFKal *>(WindowRouter::instance().create(WindowId::Kal));
        QVERIFY(window);
        QCOMPARE(window->calendar()->selectedDate(), QDate(2026, 12, 13));
        QCOMPARE(window->calendar()->monthShown(), 12);
        QCOMPARE(window->calendar()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        QCOMPARE(window->calendar()->firstDayOfWeek(), Qt::Monday);
        // A later request shows the same calendar, which keeps its month.
        window->calendar()->setCurrentPage(2027, 3);
        window->close();
        QCOMPARE(WindowRouter::instance().show(WindowId::Kal), window);
        QCOMPARE(window->calendar()->monthShown(), 3);
    }

    void infoWindowShowsTheVersionAndIsFreedWhenClosed()
    {
        // QPointer turns null when the widget is deleted. QTRY waits for that after the close
        // button, and the next request builds a new, visible window.
        QPointer<QWidget> first = WindowRouter::instance().show(WindowId::Info);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), u"- Programm-Info"_s);
        QCOMPARE(child<QLabel>(first, u"LVersion"_s)->text(), u"Version 2.7.1.0"_s);
        QTest::mouseClick(child<QPushButton>(first, u"BitBtn1"_s), Qt::LeftButton);
        QTRY_VERIFY(first.isNull());
        QPointer<QWidget> second = WindowRouter::instance().show(WindowId::Info);
        QVERIFY(second && second->isVisible());
    }
};

QTEST_MAIN(SmallToolsTest)
#include "SmallToolsTest.moc"
