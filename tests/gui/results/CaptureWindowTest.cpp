#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/Clock.h"
#include "draws/DrawHistory.h"
#include "gui/common/NumberField.h"
#include "gui/common/WindowRouter.h"
#include "gui/results/LinkPanel.h"
#include "gui/results/TFGewinnzahlen.h"
#include "gui/results/TFQlinks.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/TextFit.h"
#include "gui/support/WindowTestEnvironment.h"
#include "results/QuickLinkStore.h"
#include "results/QuickLinks.h"
#include "settings/IniFile.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::child;
using Message = vx::test::ScriptedDialogs::Message;

namespace {

constexpr double kFirstDay = test::kFirstDrawDay;
using test::steppedDraw;

// A results page as it arrives on the clipboard: heading, numbers, Plus 5.
const QList<int> kPageNumbers = {3, 5, 9, 14, 19, 20, 21, 24, 28, 29, 33, 34, 36, 41, 42, 50, 51, 57, 60, 61};
QString pageNumbers()
{
    QStringList texts;
    for (int n : kPageNumbers)
        texts.append(QString::number(n));
    return texts.join(u", "_s);
}
const QString kPage = u"KENO-Gewinnzahlen vom Freitag\r\n"_s + pageNumbers() + u"\r\nPlus5: 99566\r\n"_s;
const QString kHint = u"Gewinnzahlen gelten für den "_s;

} // namespace

Q_DECLARE_METATYPE(std::optional<QPoint>)

class CaptureWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFAuswertung> m_main;
    TFGewinnzahlen *m_capture = nullptr;
    TFQlinks *m_links = nullptr;

    void writeHistory(int draws)
    {
        std::vector<TGewZahlen> records;
        for (int d = 0; d < draws; ++d)
            records.push_back(steppedDraw(d));
        QVERIFY(writeDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), records));
    }

    // The start sequence's order: registered before the main window is made,
    // created after it, the quick links after the capture window.
    void openWindows()
    {
        registerCaptureWindow(m_env->stores);
        registerQuickLinksWindow(m_env->stores);
        m_main.reset(test::newMainWindow(m_env->stores));
        WindowRouter &router = WindowRouter::instance();
        router.registerExisting(WindowId::Auswertung, m_main.get());
        m_capture = qobject_cast<TFGewinnzahlen *>(router.create(WindowId::Gewinnzahlen));
        m_links = qobject_cast<TFQlinks *>(router.create(WindowId::Qlinks));
        QVERIFY(m_capture && m_links);
        m_main->show();
    }

    template <typename T> T *capture(const QString &name) const { return child<T>(m_capture, name); }
    QPlainTextEdit *m1() const { return capture<QPlainTextEdit>(u"M1"_s); }
    QLineEdit *field(int n) const { return capture<QLineEdit>(u"ez"_s + QString::number(n)); }
    LinkPanel *panel(int link) const { return m_capture->linkPanel(link); }
    QString hint() const { return capture<QLabel>(u"LHinweis"_s)->text(); }
    QLineEdit *mainEdit1() const { return child<QLineEdit>(m_main.get(), u"Edit1"_s); }
    QList<int> markedInMain() const
    {
        QList<int> numbers;
        for (int n = 1; n <= 70; ++n)
            if (m_main->numberField()->marked().contains(n))
                numbers.append(n);
        return numbers;
    }
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const QString &text : m_capture->fieldTexts())
            texts.append(text);
        return texts;
    }
    static QStringList texts(const QList<int> &numbers)
    {
        QStringList t;
        for (int n : numbers)
            t.append(QString::number(n));
        return t;
    }
    QString settingsPath() const { return m_env->folder.file(u"Einstellungen.vxo"_s); }
    void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QStringList messageTexts() const
    {
        QStringList t;
        for (const Message &m : m_env->dialogs.messages)
            t.append(m.text);
        return t;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        setTodayForTesting(QDate(2026, 12, 13));
    }

    void cleanup()
    {
        WindowRouter::instance().clear();
        m_main.reset();
        m_env.reset();
        setTodayForTesting({});
    }

    void createdOnTopWithTheFieldsInPlace()
    {
        writeHistory(3);
        openWindows();
        QCOMPARE(m_capture->windowTitle(), u"Varnaplex 2.7.1.0 - Gewinnzahlen"_s);
        QCOMPARE(m_links->windowTitle(), u"Varnaplex 2.7.1.0 - Gewinnzahlen-Favoriten"_s);
        QVERIFY(m_capture->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_capture->windowType(), Qt::Tool);
        QVERIFY(!m_capture->parentWidget());
        QCOMPARE(m_capture->size(), QSize(650, 332));
        QVERIFY(!m_capture->isVisible());
        // Field ez n: row r, column c; left 10 + 30 (c - 1), top at the text
        // field's bottom plus 30 r - 25, 25 x 22.
        const int bottom = m1()->y() + m1()->height();
        for (int n : {1, 2, 10, 11, 15, 20}) {
            const int row = n <= 10 ? 1 : 2;
            const int column = n - 10 * (row - 1);
            QCOMPARE(field(n)->geometry(), QRect(10 + 30 * (column - 1), bottom + 30 * row - 25, 25, 22));
            QVERIFY(field(n)->font().bold());
        }
        for (const QString &box : {u"cbFiltern"_s, u"cbTransfer"_s, u"cbDel"_s})
            QVERIFY(capture<QCheckBox>(box)->isChecked());
        QCOMPARE(m_capture->pos(), QPoint(500, 200));
        QCOMPARE(hint(), kHint + u"05.01.2022"_s);
        QVERIFY(child<QPushButton>(m_main.get(), u"BZwischenablage"_s)->isEnabled());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // "Neue Zahlen", copy the page, paste: the main window's field shows the
    // twenty numbers and its Edit1 the Plus 5 number; then it saves them.
    void pasteFiltersAndTransfersIntoTheMainWindow()
    {
        writeHistory(3);
        openWindows();
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        QCOMPARE(hint(), kHint + u"06.01.2022"_s);
        child<QPushButton>(m_main.get(), u"BZwischenablage"_s)->click();
        QVERIFY(m_capture->isVisible());
        m_env->services.clipboard = kPage;
        capture<QPushButton>(u"BPaste"_s)->click();

        QCOMPARE(fieldTexts(), texts(kPageNumbers));
        QCOMPARE(capture<QLineEdit>(u"Edit5"_s)->text(), u"99566"_s);
        QCOMPARE(markedInMain(), kPageNumbers);
        QVERIFY(child<QPushButton>(m_main.get(), u"lot61"_s)->font().bold());
        QCOMPARE(mainEdit1()->text(), u"99566"_s);
        QVERIFY(m1()->toPlainText().isEmpty());

        child<QPushButton>(m_main.get(), u"BSave1"_s)->click();
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(messageTexts().join(u'|')));
        DrawHistory saved;
        QVERIFY(loadDrawHistory(m_env->folder.file(u"KenoZahlen.tpp"_s), saved));
        QCOMPARE(saved.size(), 4);
        QCOMPARE(saved.draws.back().plus5Text(), u"99566"_s);
        QCOMPARE(int(saved.draws.back().GZ.back()), 61);
    }

    void checkBoxesChooseTheSteps_data()
    {
        QTest::addColumn<bool>("filtern");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<bool>("del");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("text");
        // The filter leaves the text as pasted, so a second filtering finds the same.
        const QString pasted = kPage.trimmed().replace(u"\r\n"_s, u"\n"_s);
        QTest::newRow("all on") << true << true << true << true << 20 << QString();
        QTest::newRow("no transfer") << true << false << true << true << 0 << pasted;
        QTest::newRow("no clearing") << true << true << false << true << 20 << pasted;
        QTest::newRow("no filter") << false << true << true << false << 0 << pasted;
    }

    void checkBoxesChooseTheSteps()
    {
        QFETCH(bool, filtern);
        QFETCH(bool, transfer);
        QFETCH(bool, del);
        QFETCH(bool, filled);
        QFETCH(int, marked);
        QFETCH(QString, text);
        writeHistory(3);
        openWindows();
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        capture<QCheckBox>(u"cbFiltern"_s)->setChecked(filtern);
        capture<QCheckBox>(u"cbTransfer"_s)->setChecked(transfer);
        capture<QCheckBox>(u"cbDel"_s)->setChecked(del);
        m_env->services.clipboard = kPage;
        capture<QPushButton>(u"BPaste"_s)->click();
        QCOMPARE(field(20)->text(), filled ? u"61"_s : QString());
        QCOMPARE(int(markedInMain().size()), marked);
        QCOMPARE(m1()->toPlainText().trimmed(), text);
        // The transfer by hand: the fields' numbers, and the text cleared as chosen.
        if (filled && !transfer) {
            capture<QPushButton>(u"BOkay"_s)->click();
            QCOMPARE(markedInMain(), kPageNumbers);
            QCOMPARE(m1()->toPlainText().isEmpty(), del);
        }
        // Clearing the text leaves the fields and the Plus 5 number.
        capture<QPushButton>(u"BDel"_s)->click();
        QVERIFY(m1()->toPlainText().isEmpty());
        QCOMPARE(field(20)->text(), filled ? u"61"_s : QString());
    }

    // Pasting or leaving the text field filters texts of more than 20
    // characters only; an empty clipboard empties the text field.
    void shortTextsAreNotFilteredAutomatically()
    {
        openWindows();
        showActive(m_capture);
        m_env->services.clipboard = u"1 2 3 4 5 6 7 8 9 10"_s;
        capture<QPushButton>(u"BPaste"_s)->click();
        QCOMPARE(m1()->toPlainText(), u"1 2 3 4 5 6 7 8 9 10"_s);
        m1()->setFocus();
        field(5)->setFocus();
        QVERIFY(field(1)->text().isEmpty());

        m1()->setPlainText(u"1 2 3 4 5 6 7 8 9 10 "_s); // 21 characters
        m1()->setFocus();
        field(5)->setFocus();
        QCOMPARE(fieldTexts().first(10), texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY(markedInMain().isEmpty());

        m_env->services.clipboard.clear();
        capture<QPushButton>(u"BPaste"_s)->click();
        QVERIFY(m1()->toPlainText().isEmpty());
        QCOMPARE(field(10)->text(), u"10"_s);
    }

    // Text typed or pasted with the keyboard, then a click on a button that
    // acts on it: the numbers are transferred once, not pressed a second
    // time (which would unmark them all again).
    void leavingTheTextTransfersOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("filter button") << u"BParsen"_s;
        QTest::newRow("transfer button") << u"BOkay"_s;
        QTest::newRow("paste button") << u"BPaste"_s;
        QTest::newRow("a number field") << u"ez3"_s;
    }

    void leavingTheTextTransfersOnce()
    {
        QFETCH(QString, target);
        writeHistory(3);
        openWindows();
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        showActive(m_capture);
        m_env->services.clipboard = kPage;
        m1()->setPlainText(kPage);
        m1()->setFocus();
        QWidget *next = capture<QWidget>(target);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(markedInMain(), kPageNumbers);
        QCOMPARE(mainEdit1()->text(), u"99566"_s);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Real pages: a date in the heading, "Plus 5" with a blank, a heading
    // naming PLUS5, two lines of ten under a heading; each marks the page's
    // twenty numbers and only them, with its Plus 5 number or none. A page
    // without twenty different numbers marks nothing and says so, the
    // fields showing what it holds.
    void pastingAPageMarksItsNumbersOrNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QString>("plus5");
        QTest::addColumn<bool>("transferred");
        const QString numbers = pageNumbers();
        QStringList lines = numbers.split(u", "_s);
        const QString firstTen = lines.mid(0, 10).join(u' ');
        const QString lastTen = lines.mid(10).join(u' ');
        QTest::newRow("date heading") << u"Ziehung vom 31.12.2025\r\n"_s + numbers + u"\r\nPlus 5: 99566\r\n"_s
                                      << kPageNumbers << u"99566"_s << true;
        QTest::newRow("date and time, Plus 5 on the next line")
            << u"Mi., 7.1.26, 19:00 Uhr\r\n"_s + numbers + u"\r\nPlus 5 —\r\n1 2 3 4 5\r\n"_s << kPageNumbers
            << u"12345"_s << true;
        QTest::newRow("heading KENO und PLUS5")
            << u"KENO und PLUS5\r\n"_s + numbers + u"\r\nPlus 5: 00042"_s << kPageNumbers << u"00042"_s << true;
        QTest::newRow("two lines of ten under a heading")
            << u"KENO-Gewinnzahlen\r\n"_s + firstTen + u"\r\n"_s + lastTen << kPageNumbers << QString() << true;
        QTest::newRow("19 numbers") << u"Gewinnzahlen\r\n"_s + lines.mid(1).join(u' ') + u"\r\nPlus5: 99566"_s
                                    << kPageNumbers.mid(1) << u"99566"_s << false;
        QTest::newRow("a number twice") << lines.mid(0, 19).join(u' ') + u" 3"_s
                                        << kPageNumbers.mid(0, 19) + QList<int>{3} << QString() << false;
    }

    void pastingAPageMarksItsNumbersOrNothing()
    {
        QFETCH(QString, page);
        QFETCH(QList<int>, found);
        QFETCH(QString, plus5);
        QFETCH(bool, transferred);
        writeHistory(3);
        openWindows();
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        // What an earlier page left in the fields is not shown as found.
        for (int n = 1; n <= 20; ++n)
            field(n)->setText(QString::number(n + 50));
        m_env->services.clipboard = page;
        capture<QPushButton>(u"BPaste"_s)->click();

        QCOMPARE(fieldTexts(), texts(found) + QStringList(20 - found.size(), QString()));
        QCOMPARE(capture<QLineEdit>(u"Edit5"_s)->text(), plus5);
        for (int n = 1; n <= 20; ++n)
            QVERIFY2(test::showsWhole(field(n), field(n)->text()), qPrintable(field(n)->text()));
        if (transferred) {
            QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(messageTexts().join(u'|')));
            QCOMPARE(markedInMain(), kPageNumbers);
            QCOMPARE(mainEdit1()->text(), plus5);
            QVERIFY(m1()->toPlainText().isEmpty());
        } else {
            QCOMPARE(m_env->dialogs.messages.size(), 1);
            QCOMPARE(m_env->dialogs.messages.first().kind, Message::Error);
            QVERIFY2(messageTexts().first().startsWith(
                         u"Im Text wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden"_s),
                     qPrintable(messageTexts().first()));
            QVERIFY(messageTexts().first().endsWith(u"übertragen wurde nichts."_s));
            QVERIFY(markedInMain().isEmpty());
            // The text stays for the player to see what went wrong.
            QCOMPARE(m1()->toPlainText(), QString(page).replace(u"\r\n"_s, u"\n"_s));
        }
    }

    // Fields that do not name twenty different numbers 1 .. 70 (pieces of
    // a date, a number twice) transfer nothing; corrected by hand, they
    // replace the marks of the draw the main window shows.
    void transferTakesTwentyDifferentNumbersOrNone()
    {
        writeHistory(3);
        openWindows();
        m_capture->show();
        const QList<int> shown = markedInMain();
        QCOMPARE(shown.size(), 20);
        QStringList fields = QStringList{u"12"_s, u"07"_s, u"2025"_s} + texts(kPageNumbers.mid(3));
        for (int n = 1; n <= 20; ++n)
            field(n)->setText(fields.at(n - 1));
        m1()->setPlainText(u"Zahlen vom 12.07.2025"_s);
        capture<QLineEdit>(u"Edit5"_s)->setText(u"99566"_s);
        capture<QPushButton>(u"BOkay"_s)->click();
        QCOMPARE(messageTexts(),
                 QStringList{u"In den Feldern wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden: Feld 2 "
                             u"enthält „07“.\n\nÜbertragen wurde nichts."_s});
        QCOMPARE(markedInMain(), shown);
        QCOMPARE(m1()->toPlainText(), u"Zahlen vom 12.07.2025"_s);

        m_env->dialogs.messages.clear();
        field(1)->setText(u"3"_s);
        field(2)->setText(u"5"_s);
        field(3)->setText(u"9"_s);
        capture<QPushButton>(u"BOkay"_s)->click();
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(messageTexts().join(u'|')));
        QCOMPARE(markedInMain(), kPageNumbers);
        QCOMPARE(mainEdit1()->text(), u"99566"_s);
        QVERIFY(m1()->toPlainText().isEmpty());
    }

    // A page pasted while the main window shows a stored draw (without
    // "Neue Zahlen" first) replaces its marks instead of toggling them.
    void pasteOverAShownDrawReplacesItsMarks()
    {
        writeHistory(3);
        openWindows();
        QCOMPARE(markedInMain().size(), 20);
        m_capture->show();
        m_env->services.clipboard = kPage;
        capture<QPushButton>(u"BPaste"_s)->click();
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(messageTexts().join(u'|')));
        QCOMPARE(markedInMain(), kPageNumbers);
        QCOMPARE(mainEdit1()->text(), u"99566"_s);
    }

    // Leaving the text field again does not filter the same text again:
    // what the player corrected in a field stays.
    void leavingTheTextAgainKeepsCorrections()
    {
        writeHistory(3);
        openWindows();
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        showActive(m_capture);
        capture<QCheckBox>(u"cbTransfer"_s)->setChecked(false);
        m1()->setPlainText(kPage);
        m1()->setFocus();
        field(5)->setFocus();
        QCOMPARE(fieldTexts(), texts(kPageNumbers));
        field(5)->setText(u"18"_s);
        m1()->setFocus();
        field(6)->setFocus();
        QCOMPARE(field(5)->text(), u"18"_s);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // The fields show every number whole in the program's fonts, the Plus 5
    // field five digits and the hint the longest date.
    void textsFitTheirControls()
    {
        openWindows();
        for (int n = 1; n <= 20; ++n)
            for (int number = 1; number <= 70; ++number)
                QVERIFY2(test::showsWhole(field(n), QString::number(number)),
                         qPrintable(u"ez"_s + QString::number(n) + u": "_s + QString::number(number)));
        QVERIFY(test::showsWhole(capture<QLineEdit>(u"Edit5"_s), u"88888"_s));
        m_capture->setDateHint(u"28.08.2088"_s);
        const QLabel *label = capture<QLabel>(u"LHinweis"_s);
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }

    // The window goes beside the main window when the screen has room, else
    // beside its draws group (date, number field, Plus 5, "Speichern").
    void placeKeepsClearOfTheDraws_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<std::optional<QPoint>>("place");
        const QRect main(220, 145, 1161, 751);
        // The draws group of that main window, and the frame of this window.
        QTest::newRow("room on the right") << QRect(0, 0, 2560, 1440) << main << std::optional(QPoint(1389, 145));
        QTest::newRow("room on the left")
            << QRect(0, 0, 2560, 1440) << main.translated(1000, 0) << std::optional(QPoint(554, 145));
        QTest::newRow("beside the draws group") << QRect(0, 0, 1600, 1000) << main << std::optional(QPoint(664, 235));
        QTest::newRow("up from the bottom")
            << QRect(0, 0, 1600, 1000) << main.translated(0, 800) << std::optional(QPoint(664, 1000 - 366));
        QTest::newRow("a second screen's place")
            << QRect(1600, 0, 1600, 1000) << main.translated(1600, 0) << std::optional(QPoint(2264, 235));
        QTest::newRow("no room") << QRect(0, 0, 800, 800) << QRect(0, 0, 1163, 729) << std::optional<QPoint>();
    }

    void placeKeepsClearOfTheDraws()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(std::optional<QPoint>, place);
        const QRect drawsGroup(main.topLeft() + QPoint(10, 90), QSize(426, 620));
        const QSize frame(658, 366);
        const std::optional<QPoint> placed = captureWindowPlace(main, drawsGroup, frame, screen);
        QCOMPARE(placed, place);
        if (placed) {
            QVERIFY(screen.contains(QRect(*placed, frame)));
            QVERIFY(!QRect(*placed, frame).intersects(drawsGroup));
        }
    }

    // Showing the window keeps a place clear of the draws and one where the
    // screen has no other.
    void showingKeepsAPlaceWithoutABetterOne()
    {
        writeHistory(3);
        openWindows();
        const QRect screen = m_main->screen()->availableGeometry();
        m_main->move(screen.topLeft());
        const QWidget *group = child<QWidget>(m_main.get(), u"Gr1"_s);
        const QRect drawsGroup(group->mapToGlobal(QPoint(0, 0)), group->size());
        const QPoint clear(drawsGroup.right() + 20, drawsGroup.top());
        m_capture->move(clear);
        child<QPushButton>(m_main.get(), u"BZwischenablage"_s)->click();
        QCOMPARE(m_capture->pos(), clear);
        m_capture->hide();
        m_capture->move(drawsGroup.topLeft());
        m_capture->show();
        QCOMPARE(captureWindowPlace(m_main->frameGeometry(), drawsGroup, m_capture->size() + QSize(8, 34), screen),
                 std::optional<QPoint>());
        QCOMPARE(m_capture->pos(), drawsGroup.topLeft());
    }

    void hintFollowsTheMainWindow()
    {
        writeHistory(3);
        openWindows();
        QCOMPARE(hint(), kHint + u"05.01.2022"_s);
        child<QComboBox>(m_main.get(), u"Combo1"_s)->setCurrentIndex(0);
        QCOMPARE(hint(), kHint + u"03.01.2022"_s);
        child<QPushButton>(m_main.get(), u"BZwischenablage"_s)->click();
        QVERIFY(m_capture->isVisible());
        QCOMPARE(hint(), kHint + u"03.01.2022"_s);
        child<QPushButton>(m_main.get(), u"BNeu"_s)->click();
        QCOMPARE(hint(), kHint + u"06.01.2022"_s);
        // The other windows' menu entries route to it as well.
        m_capture->hide();
        QCOMPARE(WindowRouter::instance().show(WindowId::Gewinnzahlen), m_capture);
        QVERIFY(m_capture->isVisible());
    }

    void settingsAreWrittenAtCloseAndReadAtCreation()
    {
        openWindows();
        m_capture->show();
        capture<QCheckBox>(u"cbFiltern"_s)->setChecked(false);
        capture<QCheckBox>(u"cbDel"_s)->setChecked(false);
        m_capture->move(123, 45);
        capture<QPushButton>(u"BitBtn5"_s)->click();
        QVERIFY(!m_capture->isVisible());

        const IniFile ini(settingsPath());
        QCOMPARE(ini.read(settingskeys::AutoFiltern), false);
        QCOMPARE(ini.read(settingskeys::AutoDelete), false);
        QCOMPARE(ini.read(settingskeys::Transfer), true);
        QCOMPARE(ini.read(settingskeys::PosLeft), 123);
        QCOMPARE(ini.read(settingskeys::PosTop), 45);

        TFGewinnzahlen again(m_env->stores.settings, m_env->stores.quickLinks, nullptr);
        QVERIFY(!child<QCheckBox>(&again, u"cbFiltern"_s)->isChecked());
        QVERIFY(!child<QCheckBox>(&again, u"cbDel"_s)->isChecked());
        QVERIFY(child<QCheckBox>(&again, u"cbTransfer"_s)->isChecked());
        QCOMPARE(again.pos(), QPoint(123, 45));

        // A place on no screen gives the window its usual one.
        QVERIFY(ini.write(settingskeys::PosLeft, 100000));
        TFGewinnzahlen lost(m_env->stores.settings, m_env->stores.quickLinks, nullptr);
        QCOMPARE(lost.pos(), QPoint(500, 200));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Closing the main window stores the capture window's settings, whether
    // or not it was ever shown: a first run leaves only section NeueGZ.
    void mainWindowCloseWritesTheSettings()
    {
        openWindows();
        QVERIFY(!QFileInfo::exists(settingsPath()));
        m_main->close();
        QCOMPARE(test::readBytes(settingsPath()),
                 "[NeueGZ]\r\nAutoFiltern=1\r\nAutoDelete=1\r\nTransfer=1\r\nPosLeft=500\r\nPosTop=200\r\n");
    }

    // No file: both links hold the defaults, the file is written only by a save.
    void linksStartWithTheDefaults()
    {
        openWindows();
        const QuickLinkAddresses defaults = defaultQuickLinks();
        for (int link = 1; link <= 2; ++link) {
            QCOMPARE(m_env->stores.quickLinks.address(link), defaults[std::size_t(link - 1)]);
            QCOMPARE(child<QLineEdit>(m_links, u"Edit"_s + QString::number(link))->text(),
                     defaults[std::size_t(link - 1)]);
            QCOMPARE(panel(link)->palette().color(QPalette::Window), QColor(128, 255, 128));
            QVERIFY(panel(link)->font().bold() && panel(link)->font().underline());
            QCOMPARE(panel(link)->text(), u"Link "_s + QString::number(link));
        }
        QVERIFY(!QFileInfo::exists(m_env->folder.file(u"QLinks.ejql"_s)));
    }

    void linkClickOpensThePageWhenConnected()
    {
        openWindows();
        m_env->services.connected = false;
        QTest::mouseClick(panel(2), Qt::LeftButton);
        QVERIFY(m_env->services.openedUrls.isEmpty());
        QCOMPARE(messageTexts(),
                 QStringList{u"Für den Aufruf des Links muss eine Verbindung zum Internet bestehen."_s});
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Information);
        m_env->services.connected = true;
        QTest::mouseClick(panel(2), Qt::LeftButton);
        QCOMPARE(m_env->services.openedUrls, QList<QUrl>{QUrl(defaultQuickLinks()[1])});
        QVERIFY(!m_links->isVisible());
    }

    // Saving with Edit1 emptied: the file's first line is empty, Link 1
    // turns light red with plain text, and a click on it shows the quick
    // links modally, with or without a connection.
    void linkWithoutAddressShowsTheQuickLinks()
    {
        openWindows();
        QTest::mouseClick(child<QToolButton>(m_links, u"BDel"_s), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(m_links, u"Edit1"_s)->text().isEmpty());
        QCOMPARE(panel(1)->palette().color(QPalette::Window), QColor(128, 255, 128)); // until saved
        child<QPushButton>(m_links, u"BitBtn3"_s)->click();
        QCOMPARE(test::readBytes(m_env->folder.file(u"QLinks.ejql"_s)),
                 "\r\n" + defaultQuickLinks()[1].toUtf8() + "\r\n");
        QVERIFY(m_env->stores.quickLinks.address(1).isEmpty());
        QCOMPARE(panel(1)->palette().color(QPalette::Window), QColor(255, 128, 128));
        QVERIFY(!panel(1)->font().bold() && !panel(1)->font().underline());
        QCOMPARE(panel(2)->palette().color(QPalette::Window), QColor(128, 255, 128));

        for (bool connected : {false, true}) {
            m_env->services.connected = connected;
            m_links->hide();
            QTest::mouseClick(panel(1), Qt::LeftButton);
            QVERIFY(m_links->isVisible());
            QCOMPARE(m_links->windowModality(), Qt::ApplicationModal);
        }
        QVERIFY(m_env->services.openedUrls.isEmpty());
        QVERIFY(m_env->dialogs.messages.isEmpty());

        child<QPushButton>(m_links, u"BitBtn8"_s)->click();
        QVERIFY(!m_links->isVisible());
        capture<QPushButton>(u"BLinks"_s)->click();
        QVERIFY(m_links->isVisible());
        QCOMPARE(m_links->windowModality(), Qt::NonModal);
    }

    // A typed address without its scheme is refused with the reason; the
    // file, the held addresses and the panels stay as they were, and the
    // typed text stays in its field to be mended.
    void refusedAddressIsExplainedAndTheOldLineKept()
    {
        QVERIFY(test::writeBytes(m_env->folder.file(u"QLinks.ejql"_s), "https://a.de/keno/\r\nhttps://b.de/keno/\r\n"));
        const QByteArray before = test::readBytes(m_env->folder.file(u"QLinks.ejql"_s));
        openWindows();
        child<QLineEdit>(m_links, u"Edit1"_s)->setText(u"https://c.de/keno/"_s);
        child<QLineEdit>(m_links, u"Edit2"_s)->setText(u"www.example.de/keno"_s);
        child<QPushButton>(m_links, u"BitBtn3"_s)->click();
        QCOMPARE(messageTexts(),
                 QStringList{u"Der Eintrag bei Link 2 ist keine vollständige Internetadresse. Eine Adresse beginnt "
                             u"mit \"https://\" oder \"http://\", zum Beispiel "
                             u"\"https://www.lotto.de/keno/zahlen-quoten/\".\n\nIch breche erst einmal ab."_s});
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Error);
        QCOMPARE(test::readBytes(m_env->folder.file(u"QLinks.ejql"_s)), before);
        QCOMPARE(m_env->stores.quickLinks.address(1), u"https://a.de/keno/"_s);
        QCOMPARE(m_env->stores.quickLinks.address(2), u"https://b.de/keno/"_s);
        QCOMPARE(panel(2)->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(child<QLineEdit>(m_links, u"Edit2"_s)->text(), u"www.example.de/keno"_s);

        // Mended, both are saved.
        m_env->dialogs.messages.clear();
        child<QLineEdit>(m_links, u"Edit2"_s)->setText(u"https://www.example.de/keno"_s);
        child<QPushButton>(m_links, u"BitBtn3"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(test::readBytes(m_env->folder.file(u"QLinks.ejql"_s)),
                 QByteArray("https://c.de/keno/\r\nhttps://www.example.de/keno\r\n"));
        QCOMPARE(m_env->stores.quickLinks.address(2), u"https://www.example.de/keno"_s);
    }

    void linkThatCannotBeOpenedSaysSo()
    {
        openWindows();
        m_env->services.connected = true;
        m_env->services.openUrlWorks = false;
        QTest::mouseClick(panel(1), Qt::LeftButton);
        QCOMPARE(messageTexts(), QStringList{u"Es gab ein Problem mit dem Seitenaufruf."_s});
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Error);
    }

    // A bad first line (here a script, never handed to the browser) leaves
    // Link 1 light red, still bold, with an empty field; Link 2 is green.
    void badLineInTheFileLeavesItsLinkRed()
    {
        QVERIFY(
            test::writeBytes(m_env->folder.file(u"QLinks.ejql"_s), "javascript:alert(1)\r\nhttps://b.de/keno/\r\n"));
        openWindows();
        QVERIFY(child<QLineEdit>(m_links, u"Edit1"_s)->text().isEmpty());
        QCOMPARE(child<QLineEdit>(m_links, u"Edit2"_s)->text(), u"https://b.de/keno/"_s);
        QCOMPARE(panel(1)->palette().color(QPalette::Window), QColor(255, 128, 128));
        QVERIFY(panel(1)->font().bold() && panel(1)->font().underline());
        QCOMPARE(panel(2)->palette().color(QPalette::Window), QColor(128, 255, 128));
        m_env->services.connected = true;
        QTest::mouseClick(panel(1), Qt::LeftButton);
        QVERIFY(m_env->services.openedUrls.isEmpty());
        QVERIFY(m_links->isVisible());
    }

    // The panels and the link clicks follow the quick links, whoever loads
    // or saves them.
    void panelsFollowTheQuickLinks()
    {
        openWindows();
        QuickLinkStore &links = m_env->stores.quickLinks;
        QVERIFY(links.save({u"https://a.de/keno/"_s, QString()}));
        QCOMPARE(panel(1)->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(panel(2)->palette().color(QPalette::Window), QColor(255, 128, 128));
        QVERIFY(!panel(2)->font().bold());
        m_env->services.connected = true;
        QTest::mouseClick(panel(1), Qt::LeftButton);
        QCOMPARE(m_env->services.openedUrls, QList<QUrl>{QUrl(u"https://a.de/keno/"_s)});

        // Loaded with a bad first line: Link 1 light red with its text as it was.
        QVERIFY(test::writeBytes(links.path(), "javascript:alert(1)\r\nhttps://b.de/keno/\r\n"));
        QVERIFY(links.load());
        QCOMPARE(panel(1)->palette().color(QPalette::Window), QColor(255, 128, 128));
        QVERIFY(panel(1)->font().bold());
        QCOMPARE(panel(2)->palette().color(QPalette::Window), QColor(128, 255, 128));
        QVERIFY(panel(2)->font().bold() && panel(2)->font().underline());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void searchAndBannerNeedAConnection()
    {
        openWindows();
        auto *google = child<QPushButton>(m_links, u"BGoogle"_s);
        auto *banner = capture<QToolButton>(u"Image5"_s);
        google->click();
        banner->click();
        QCOMPARE(messageTexts(),
                 (QStringList{u"Für den Aufruf der Suche muss eine Verbindung zum Internet bestehen."_s,
                              u"Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."_s}));
        QVERIFY(m_env->services.openedUrls.isEmpty());

        m_env->dialogs.messages.clear();
        m_env->services.connected = true;
        google->click();
        banner->click();
        QCOMPARE(m_env->services.openedUrls,
                 (QList<QUrl>{QUrl(u"https://www.google.de/search?q=aktuelle+gewinnzahlen+keno"_s),
                              QUrl(partnerPageUrl())}));
        QVERIFY(m_env->dialogs.messages.isEmpty());

        m_env->services.openUrlWorks = false;
        google->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages.first().kind, Message::Error);
        QCOMPARE(m_env->dialogs.messages.first().text, u"Es gab ein Problem mit dem Seitenaufruf."_s);
    }

    void helpKeysOpenTheirTopics()
    {
        openWindows();
        showActive(m_capture);
        QTest::keyClick(m_capture, Qt::Key_F1);
        showActive(m_links);
        QTest::keyClick(m_links, Qt::Key_F1);
        QCOMPARE(m_env->services.helpContexts, (QList<int>{1017, 1010}));
    }
};

QTEST_MAIN(CaptureWindowTest)
#include "CaptureWindowTest.moc"
