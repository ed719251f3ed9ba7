/*
 * Drives the balance window TFBilanz through a test environment that supplies draw stores,
 * scripted dialogs and recorded help calls, with three draws loaded and two tickets offered as the
 * open tickets. Each test gets a fresh environment and window from init, and cleanup destroys them
 * in reverse order. The tests press the window's buttons, then read its draw, totals and hit
 * models, its chart series and the messages the dialogs recorded. The expected totals and curve
 * are checked against computeBalance run on the same draws and tickets. Further tests cover the
 * CSV export, picking ticket files, showFor, refused computations, the help shortcut and the main
 * window's menu and toolbar entries.
 */
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "evaluation/Balance.h"
#include "evaluation/TicketEvaluation.h"
#include "gui/common/BalanceChart.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/BalanceModels.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/evaluation/TFBilanz.h"
#include "gui/support/MainWindow.h"
#include "gui/support/WindowTestEnvironment.h"
#include "support/BalanceFixtures.h"
#include "support/DrawFixtures.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawWith;
using vx::test::threeDraws;
using Message = test::ScriptedDialogs::Message;

namespace {

// Type 2 at 1 euro and type 3 at 5 euro; Plus 5 with 12345.
TSchein plus5Ticket()
{
    // Differs from ticketWithoutPlus5 only in its lines and in the final flag, true here and false
    // there, with the same Plus 5 number.
    return test::ticketOf({{1, 2, 1, {1, 2}}, {3, 3, 3, {21, 22, 61}}}, "12345", true);
}

// Type 4 at 1 euro; its Plus 5 number is not played.
TSchein ticketWithoutPlus5()
{
    return test::ticketOf({{1, 4, 1, {1, 2, 3, 70}}}, "12345", false);
}

// An OpenTicketsSource whose openTickets returns a copy of whatever the test put into tickets, so
// no ticket files are needed.
class FixedTickets : public OpenTicketsSource
{
public:
    std::vector<TicketOnFile> tickets;
    std::vector<TicketOnFile> openTickets() const override { return tickets; }
};

// Collects the display text of every column of row r, so that one QCOMPARE checks a whole table
// row.
QStringList rowOf(const QAbstractItemModel *model, int r)
{
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts.append(model->index(r, c).data().toString());
    return texts;
}

} // namespace

class BilanzWindowTest : public QObject
{
    Q_OBJECT

private:
    // Created fresh in init and reset in cleanup after m_window, because the window is built on
    // m_env->stores.draws.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    // A fixture member, so the pointer handed to setOpenTicketsSource stays valid for the window's
    // whole life.
    FixedTickets m_open;
    std::unique_ptr<TFBilanz> m_window;

    // Forwards the caller's source_location to test::child, so a failed lookup reports the line in
    // the test, not this helper.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }
    // Each call recomputes the balance for the current tickets and the draws selected in Combo1
    // and Combo2.
    void compute() { child<QPushButton>(u"BBerechnen"_s)->click(); }
    QStringList ticketList() const
    {
        QStringList names;
        const auto *list = child<QListWidget>(u"LScheine"_s);
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    // Keeps only the messages of one kind, in the order the scripted dialogs recorded them.
    QList<Message> messagesOf(Message::Kind kind) const
    {
        QList<Message> found;
        for (const Message &m : m_env->dialogs.messages)
            if (m.kind == kind)
                found.append(m);
        return found;
    }
    // Looked up by object name on each call; tests dereference it directly, so the action must
    // exist.
    QAction *exportAction() const { return m_window->findChild<QAction *>(u"BExport"_s); }

private Q_SLOTS:
    // Draws are loaded before the window is constructed from the draw store, and the ticket source
    // is set before show.
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        m_env->loadDraws(threeDraws());
        m_open.tickets = {{u"Plus5.qtk"_s, u"/scheine/Plus5.qtk"_s, plus5Ticket()},
                          {u"Vier.qtk"_s, u"/scheine/Vier.qtk"_s, ticketWithoutPlus5()}};
        m_window = std::make_unique<TFBilanz>(m_env->stores.draws);
        m_window->setOpenTicketsSource(&m_open);
        m_window->show();
    }
    void cleanup()
    {
        m_window.reset();
        m_env.reset();
    }

    void showsTheOpenTicketsDrawByDrawBesideTheExpectation()
    {
        QCOMPARE(ticketList(), (QStringList{u"Plus5.qtk"_s, u"Vier.qtk"_s}));
        QVERIFY(!exportAction()->isEnabled());
        compute();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        // Draw 1: type 2 with two hits 2, type 4 with three hits 2, Plus 5
        // all five digits 5000. Draw 2: type 3 with two hits at 5 euro 5,
        // Plus 5 345 matches 50.
        const QAbstractItemModel *draws = m_window->drawModel();
        // One row per draw from index 0 to 2. The stake of 7,75 is 1 + 5 + 1 euro of lines plus
        // the 0,75 Plus 5 stake of the one ticket that plays it. The balance runs 5.004,00 − 7,75
        // = 4.996,25, then + 55,00 − 7,75 = 5.043,50, then − 7,75 = 5.035,75.
        QCOMPARE(draws->rowCount(), 3);
        QCOMPARE(rowOf(draws, 0),
                 (QStringList{u"03.01.2022"_s, u"7,75"_s, u"4,00"_s, u"5.000,00"_s, u"5.004,00"_s, u"4.996,25"_s}));
        QCOMPARE(rowOf(draws, 1),
                 (QStringList{u"04.01.2022"_s, u"7,75"_s, u"5,00"_s, u"50,00"_s, u"55,00"_s, u"5.043,50"_s}));
        QCOMPARE(rowOf(draws, 2),
                 (QStringList{u"05.01.2022"_s, u"7,75"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"5.035,75"_s}));

        // The engine result is computed separately from the same draws, range and tickets, so that
        // values with long decimals are compared in the engine's own formatting.
        const BalanceResult engine = computeBalance(threeDraws(), 0, 2, {plus5Ticket(), ticketWithoutPlus5()});
        const QAbstractItemModel *totals = m_window->totalsModel();
        // Totals: stake 3 × 7,75 = 23,25, return 5.004 + 55 = 5.059,00, and the percentage is
        // return over stake: 5.059 / 23,25 × 100 = 21.759,14 %.
        QCOMPARE(rowOf(totals, BalanceTotalsModel::SeenRow),
                 (QStringList{u"Tatsächlich"_s, u"23,25"_s, u"5.059,00"_s, u"5.035,75"_s, u"21.759,14 %"_s}));
        // The expected balance is the expected return minus the same stake: 10,65 − 23,25 =
        // −12,60.
        QCOMPARE(rowOf(totals, BalanceTotalsModel::ExpectedRow),
                 (QStringList{u"Erwartet"_s, u"23,25"_s, u"10,65"_s, u"-12,60"_s,
                              formatExact(*engine.expectedReturnPercent(), 2) + u" %"_s}));

        // The chart: the running balance and the expected one, which ends
        // at the expected balance.
        const QList<QPointF> line = m_window->chart()->line()->points();
        // The x values are milliseconds since the epoch; the y values are the running balance in
        // euro after each draw.
        QCOMPARE(line.size(), 3);
        QCOMPARE(line[0].y(), 4996.25);
        QCOMPARE(line[2].y(), 5035.75);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(line[1].x())).date(), QDate(2022, 1, 4));
        const QList<QPointF> expected = m_window->chart()->comparison()->points();
        QCOMPARE(expected.size(), 3);
        // The comparison series is built from cents, so dividing by 100 gives euro; its first
        // point equals expectedBalanceAfterCents(1).
        QCOMPARE(expected[2].y(), engine.expectedBalanceCents().toDouble() / 100.0);
        QCOMPARE(expected[0].y(), engine.expectedBalanceAfterCents(1).toDouble() / 100.0);

        // Hits seen by type against those expected: type 2 had two hits once
        // and none twice.
        const QAbstractItemModel *hits = m_window->hitModel();
        // One row for each possible hit count of each played type: 3 rows for type 2 (2..0 hits),
        // 4 for type 3 and 5 for type 4, highest count first. The columns are type, hits, times
        // seen and times expected over the 3 draws.
        QCOMPARE(hits->rowCount(), 3 + 4 + 5);
        const std::vector<Fraction> two = expectedHitCounts(2, 3);
        QCOMPARE(rowOf(hits, 0), (QStringList{u"2"_s, u"2"_s, u"1"_s, formatExact(two[2], 2)}));
        QCOMPARE(rowOf(hits, 2), (QStringList{u"2"_s, u"0"_s, u"2"_s, formatExact(two[0], 2)}));
        QCOMPARE(rowOf(hits, 3).mid(0, 3), (QStringList{u"3"_s, u"3"_s, u"0"_s}));
        // Export becomes enabled only once a balance exists; it was disabled before compute.
        QVERIFY(exportAction()->isEnabled());
    }

    // At 1,50 euro the draw stake becomes 7 + 1,50 = 8,50 and the total 3 × 8,50 = 25,50; the
    // ticket without Plus 5 adds no Plus 5 stake.
    void plus5StakeCountsForEveryTicketThatPlaysIt()
    {
        m_window->setPlus5StakeCents(150);
        compute();
        QCOMPARE(m_window->drawModel()->index(0, BalanceDrawModel::StakeColumn).data().toString(), u"8,50"_s);
        QCOMPARE(m_window->totalsModel()->index(0, BalanceTotalsModel::StakeColumn).data().toString(), u"25,50"_s);
    }

    // The file name is given without an extension and the written file is Bilanz.csv, whose bytes
    // must equal balanceCsv of the shown balance encoded as UTF-8.
    void csvExportWritesTheTableOrSaysWhyNot()
    {
        compute();
        const QString path = m_env->folder.file(u"Bilanz.csv"_s);
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Bilanz"_s)});
        exportAction()->trigger();
        QCOMPARE(test::readBytes(path), balanceCsv(*m_window->balance()).toUtf8());
        QCOMPARE(messagesOf(Message::Information).size(), 1);
        QVERIFY(messagesOf(Message::Information).first().text.contains(QDir::toNativeSeparators(path)));

        // A folder of that name cannot be written: an error, never "saved".
        m_env->dialogs.messages.clear();
        const QString blocked = m_env->folder.file(u"Ordner.csv"_s);
        QVERIFY(QDir().mkpath(blocked));
        m_env->dialogs.nextFileNames({blocked});
        // A Yes answer is queued so that any question the window asks is confirmed; the failure
        // then has to come from writing onto the directory.
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        exportAction()->trigger();
        QVERIFY(messagesOf(Message::Information).isEmpty());
        const QList<Message> errors = messagesOf(Message::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().text.contains(QDir::toNativeSeparators(blocked)));
        QVERIFY(errors.first().text.contains(u"nicht gespeichert"_s));
    }

    // Only the file that could be read replaces the open tickets; the missing one yields exactly
    // one error naming it.
    void chosenFilesReplaceTheOpenTickets()
    {
        const QString four = m_env->folder.file(u"Vier.qtk"_s);
        QVERIFY(ScheinSchreiben(four, ticketWithoutPlus5()));
        const QString missing = m_env->folder.file(u"Fehlt.qtk"_s);
        m_env->dialogs.nextFileNames({four, missing});
        child<QPushButton>(u"BDateien"_s)->click();
        QCOMPARE(ticketList(), QStringList{u"Vier.qtk"_s});
        const QList<Message> errors = messagesOf(Message::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().text.contains(u"Fehlt.qtk"_s));

        // Type 4 at 1 euro over three draws gives a stake of 3,00 with no Plus 5 stake, a return
        // of 2,00 and a balance of 2,00 − 3,00 = −1,00.
        compute();
        // Type 4 at one euro: three hits on the first draw win 2 euro.
        QCOMPARE(rowOf(m_window->totalsModel(), BalanceTotalsModel::SeenRow).mid(1, 3),
                 (QStringList{u"3,00"_s, u"2,00"_s, u"-1,00"_s}));

        // Back to the open tickets.
        child<QPushButton>(u"BOffene"_s)->click();
        QCOMPARE(ticketList(), (QStringList{u"Plus5.qtk"_s, u"Vier.qtk"_s}));
    }

    // showFor with start 1 and end 2 makes a hidden window visible, selects the second draw in
    // Combo1 and computes both draws of that range.
    void showForComputesTheGivenTicketsAndPeriod()
    {
        m_window->hide();
        m_window->showFor({{u"Zwei.qtk"_s, u"/Zwei.qtk"_s, test::oneLineTicket()}}, 1, 2);
        QVERIFY(m_window->isVisible());
        QCOMPARE(ticketList(), QStringList{u"Zwei.qtk"_s});
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentText(), u"04.01.2022"_s);
        QCOMPARE(m_window->drawModel()->rowCount(), 2);
        QCOMPARE(m_window->drawModel()->index(0, 0).data().toString(), u"04.01.2022"_s);
    }

    // Each case first computes a valid balance, so the test shows that a refusal also clears the
    // previous result, the draw rows and the export action.
    void refusalsShowTheEngineMessage()
    {
        struct Case
        {
            std::vector<TicketOnFile> open;
            int start, end;
            QString message;
        };
        const Case cases[] = {
            {{}, 0, 2, nothingToEvaluateMessage()},
            {m_open.tickets, 2, 0, periodRefusalMessage()},
        };
        for (const Case &c : cases) {
            compute(); // a balance shown before
            QVERIFY(m_window->balance());
            m_env->dialogs.messages.clear();
            FixedTickets source;
            source.tickets = c.open;
            // The local source lives only for this iteration, so m_open is restored before the
            // loop body ends.
            m_window->setOpenTicketsSource(&source);
            child<QComboBox>(u"Combo1"_s)->setCurrentIndex(c.start);
            child<QComboBox>(u"Combo2"_s)->setCurrentIndex(c.end);
            compute();
            QCOMPARE(m_env->dialogs.messages.size(), 1);
            QCOMPARE(m_env->dialogs.messages.first().text, c.message);
            QVERIFY(!m_window->balance());
            QCOMPARE(m_window->drawModel()->rowCount(), 0);
            QVERIFY(!exportAction()->isEnabled());
            m_window->setOpenTicketsSource(&m_open);
            child<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
            child<QComboBox>(u"Combo2"_s)->setCurrentIndex(2);
        }
    }

    // Activating the shortcut must record exactly one help context, 1201.
    void helpKeyOpensTheTopic()
    {
        auto *f1 = m_window->findChild<QShortcut *>();
        QVERIFY(f1);
        Q_EMIT f1->activated();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1201});
    }

    // The fixture window is dropped first, so the only TFBilanz is the one the router opens after
    // registerBilanzWindow.
    void mainWindowMenuAndToolbarOpenTheBalance()
    {
        m_window.reset();
        registerBilanzWindow(m_env->stores);
        std::unique_ptr<TFAuswertung> window(test::newMainWindow(m_env->stores));
        TFAuswertung &main = *window;
        QAction *entry = nullptr;
        for (QAction *top : main.menuBar()->actions())
            if (top->text() == u"&Analyse"_s)
                for (QAction *action : top->menu()->actions())
                    if (action->text() == u"&Bilanz"_s)
                        entry = action;
        QVERIFY(entry);
        entry->trigger();
        QWidget *opened = WindowRouter::instance().existing(WindowId::Bilanz);
        QVERIFY(qobject_cast<TFBilanz *>(opened));
        QVERIFY(opened->isVisible());
        opened->hide();

        auto *button = main.findChild<QToolBar *>(u"PMenu"_s)->findChild<QAction *>(u"BBilanz"_s);
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        button->trigger();
        // The toolbar action brings back the same widget the menu opened instead of creating a
        // second one.
        QCOMPARE(WindowRouter::instance().existing(WindowId::Bilanz), opened);
        QVERIFY(opened->isVisible());
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(BilanzWindowTest)
#include "BilanzWindowTest.moc"
