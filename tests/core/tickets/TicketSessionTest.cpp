#include "tickets/TicketSession.h"

#include "common/Messages.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Every signal of a session, with the ids the ticket signals carried.
struct SessionSpies
{
    explicit SessionSpies(TicketSession &session)
        : opened(&session, &TicketSession::ticketOpened)
        , closed(&session, &TicketSession::ticketClosed)
        , evaluated(&session, &TicketSession::evaluated)
    {
    }
    static QList<int> ids(const QSignalSpy &spy)
    {
        QList<int> ids;
        for (const QList<QVariant> &arguments : spy)
            ids.append(arguments.at(0).toInt());
        return ids;
    }
    int total() const { return int(opened.size() + closed.size() + evaluated.size()); }

    QSignalSpy opened;
    QSignalSpy closed;
    QSignalSpy evaluated;
};

// Each ticket has a single field of two numbers, so its results tell them apart.
TSchein ticketWith(int first, int second)
{
    return test::ticketOf({{1, 2, 1, {first, second}}});
}

EvaluationChoice single(int draw, bool allTickets = true)
{
    return {draw, draw, false, -1, allTickets};
}

EvaluationChoice range(int start, int end)
{
    return {start, end, true, -1, true};
}

NumberSet setOf(const TGewZahlen &draw)
{
    NumberSet set;
    for (std::uint8_t n : draw.GZ)
        set.insert(n);
    return set;
}

QStringList captionsOf(const std::vector<OpenTicket> &tickets)
{
    QStringList captions;
    for (const OpenTicket &t : tickets)
        captions.append(t.caption);
    return captions;
}

QStringList resultCaptionsOf(const EvaluationResult &result)
{
    QStringList captions;
    for (const TicketResult &t : result.tickets)
        captions.append(t.caption);
    return captions;
}

class TicketSessionTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const TSchein &ticket)
    {
        const QString path = folder.file(name);
        EXPECT_TRUE(ScheinSchreiben(path, ticket));
        return path;
    }
    // Opens Alpha (1, 2), Beta (3, 4) and Gamma (5, 6) as tickets 1, 2 and 3.
    void openThree()
    {
        ASSERT_EQ(session.open(write(u"Alpha.qtk"_s, ticketWith(1, 2))), 1);
        ASSERT_EQ(session.open(write(u"Beta.qtk"_s, ticketWith(3, 4))), 2);
        ASSERT_EQ(session.open(write(u"Gamma.qtk"_s, ticketWith(5, 6))), 3);
    }

    test::TempDataFolder folder;
    const std::vector<TGewZahlen> draws{test::steppedDraw(0), test::steppedDraw(1), test::steppedDraw(2)};
    TicketSession session;
};

TEST_F(TicketSessionTest, OpensFilesAsNewestTicketsWithTheirNames)
{
    SessionSpies spies(session);
    const QString alpha = write(u"Alpha.qtk"_s, ticketWith(1, 2));
    const QString unreadable = folder.file(u"Ordner.qtk"_s);
    ASSERT_TRUE(QDir().mkdir(unreadable)); // a folder under a ticket file's name
    const QString missing = folder.file(u"Fehlt.qtk"_s);

    EXPECT_EQ(session.open(alpha), 1);
    QString error;
    EXPECT_EQ(session.open(unreadable, &error), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(session.open(missing), 2); // the unreadable file took no id
    EXPECT_EQ(session.open(alpha), 3);   // the same file twice is two tickets

    EXPECT_EQ(SessionSpies::ids(spies.opened), (QList<int>{1, 2, 3}));
    EXPECT_EQ(spies.total(), 3);
    ASSERT_EQ(session.tickets().size(), 3u);
    EXPECT_EQ(captionsOf(session.tickets()), (QStringList{u"Alpha"_s, u"Fehlt"_s, u"Alpha"_s}));
    const OpenTicket &first = session.tickets()[0];
    EXPECT_EQ(first.path, alpha);
    ASSERT_TRUE(first.ticket.has_value());
    EXPECT_EQ(*first.ticket, ticketWith(1, 2));
    EXPECT_FALSE(session.ticket(2)->ticket.has_value()); // not there: no ticket
    EXPECT_EQ(session.ticket(4), nullptr);
}

TEST_F(TicketSessionTest, ClosingATicketKeepsTheOthersAndTheirIds)
{
    openThree();
    SessionSpies spies(session);
    session.close(2);
    session.close(2); // no longer open
    session.close(7); // never open
    EXPECT_EQ(SessionSpies::ids(spies.closed), QList<int>{2});
    EXPECT_EQ(captionsOf(session.tickets()), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(session.ticket(3)->caption, u"Gamma"_s);
    EXPECT_EQ(*session.ticket(3)->ticket, ticketWith(5, 6));
    EXPECT_EQ(session.ticket(2), nullptr);

    // Ids are never given twice, not even once every ticket is closed.
    EXPECT_EQ(session.open(write(u"Delta.qtk"_s, ticketWith(7, 8))), 4);
    for (int id : {1, 3, 4})
        session.close(id);
    EXPECT_TRUE(session.isEmpty());
    EXPECT_EQ(session.open(write(u"Epsilon.qtk"_s, ticketWith(9, 10))), 5);
    EXPECT_EQ(SessionSpies::ids(spies.closed), (QList<int>{2, 1, 3, 4}));
}

// The tickets go to the evaluation in their order, without closed ones and
// without those whose file was not there; without "all" only the active one.
TEST_F(TicketSessionTest, EvaluatesTheOpenTicketsInTheirOrder)
{
    openThree();
    ASSERT_EQ(session.open(folder.file(u"Fehlt.qtk"_s)), 4);
    session.close(2);
    SessionSpies spies(session);

    ASSERT_TRUE(session.evaluate(draws, single(2), 1));
    EXPECT_EQ(resultCaptionsOf(session.lastEvaluation()), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(session.lastEvaluation().tickets[1].tabCaption, u"Gamma (05.01.2022)"_s);
    EXPECT_EQ(session.lastEvaluation().tickets[1].rows.at(0).hits, 2); // 5 and 6 are among 3..22

    const struct
    {
        int active;
        QStringList captions;
    } onlyActive[] = {{3, {u"Gamma"_s}}, {1, {u"Alpha"_s}}, {4, {}}, {2, {}}};
    for (const auto &c : onlyActive) {
        ASSERT_TRUE(session.evaluate(draws, single(2, false), c.active)) << c.active;
        EXPECT_EQ(resultCaptionsOf(session.lastEvaluation()), c.captions) << c.active;
    }
    EXPECT_EQ(spies.evaluated.size(), 5);
    EXPECT_EQ(spies.total(), 5);
}

// Result numbers go on from run to run, and a refused run changes nothing.
TEST_F(TicketSessionTest, KeepsTheLastEvaluationUntilTheNextOne)
{
    EXPECT_EQ(session.drawnNumbers(), NumberSet());
    QString refusal;
    EXPECT_FALSE(session.evaluate(draws, single(2), 0, &refusal)); // no ticket open
    EXPECT_TRUE(refusal.startsWith(u"Es gibt nichts auszuwerten."_s));

    openThree();
    SessionSpies spies(session);
    ASSERT_TRUE(session.evaluate(draws, single(1), 1));
    EXPECT_EQ(session.firstResultNumber(), 1);
    EXPECT_EQ(session.lastEvaluation().periodTitle, u"Auswertung für den 04.01.2022"_s);
    EXPECT_EQ(session.drawnNumbers(), setOf(draws[1]));

    EXPECT_FALSE(session.evaluate(draws, range(2, 0), 1, &refusal));
    EXPECT_EQ(refusal, periodRefusalMessage());
    EXPECT_EQ(spies.evaluated.size(), 1);
    EXPECT_EQ(session.lastEvaluation().tickets.size(), 3u);
    EXPECT_EQ(session.drawnNumbers(), setOf(draws[1]));

    // Opening and closing tickets leaves it, too.
    session.close(1);
    session.open(write(u"Delta.qtk"_s, ticketWith(7, 8)));
    EXPECT_EQ(session.lastEvaluation().tickets.size(), 3u);
    EXPECT_EQ(session.drawnNumbers(), setOf(draws[1]));
    EXPECT_EQ(session.firstResultNumber(), 1);

    ASSERT_TRUE(session.evaluate(draws, range(0, 2), 2));
    EXPECT_EQ(session.firstResultNumber(), 4);
    EXPECT_EQ(session.lastEvaluation().periodTitle,
              u"Auswertung für die Ausspielungen vom 03.01.2022 bis 05.01.2022"_s);
    EXPECT_FALSE(session.lastEvaluation().singleDraw);
    EXPECT_EQ(session.drawnNumbers(), NumberSet()); // a period marks nothing
    ASSERT_TRUE(session.evaluate(draws, range(1, 1), 2));
    EXPECT_EQ(session.firstResultNumber(), 7);
    EXPECT_EQ(session.drawnNumbers(), NumberSet()); // "bis:" ticked, even over one draw
    EXPECT_EQ(spies.evaluated.size(), 3);
}

} // namespace
