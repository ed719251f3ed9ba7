#include "tickets/TicketFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

// Field 1: type 3, numbers 70 3 41 (import order), stake code 2.
// Field 3: type 2, numbers 5 6, stake code 4. Field 2 unused.
// Plus 5 "01234", plays Plus 5.
Bytes handBuiltTicket()
{
    Bytes b(79);
    b.raw(0, {70, 3, 41}).raw(20, {5, 6});
    b.raw(60, {3, 0, 2}).raw(66, {2, 0, 4});
    b.text(72, "01234").u8(78, 1);
    return b;
}

// Field 1: type 2 (1 2), field 5: type 3 (7 8 9), field 6 set but dropped;
// one stake code 3, Plus 5 "98765", plays.
Bytes handBuiltOldRecord(int firstNumber = 1)
{
    Bytes b(kOldTicketRecordSize);
    b.raw(0, {firstNumber, firstNumber + 1}).raw(40, {7, 8, 9}).raw(50, {11, 12});
    b.raw(60, {2, 0, 0, 0, 3, 2}).u8(66, 3);
    b.text(67, "98765").u8(73, 1);
    return b;
}

TSchein ticketWithFirstNumber(int n)
{
    TSchein t;
    t.Z[0] = std::uint8_t(n);
    t.kenotyp[0] = 2;
    return t;
}

} // namespace

TEST(TicketRecord, DecodesHandBuiltBytesAndEncodesThemBack)
{
    const QByteArray bytes = handBuiltTicket();
    const TSchein t = decodeTicket(bytes.constData());
    EXPECT_EQ(t.Z[0], 70);
    EXPECT_EQ(t.Z[21], 6);
    EXPECT_EQ(t.kenotyp[2], 2);
    EXPECT_EQ(t.einsatz[2], 4);
    EXPECT_EQ(plus5Text(t), u"01234"_s);
    EXPECT_TRUE(playsPlus5(t));
    EXPECT_EQ(encodeTicket(t), bytes);

    const QList<TicketField> fields = usedFields(t);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], (TicketField{1, 3, 2, {70, 3, 41}}));
    EXPECT_EQ(fields[1], (TicketField{3, 2, 4, {5, 6}}));
}

TEST(TicketFile, WriteThenReadGivesTheSameTicketInOneRecord)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"Schein.qtk"_s);
    const TSchein original = decodeTicket(handBuiltTicket().bytes().constData());
    ASSERT_TRUE(ScheinSchreiben(path, original));
    EXPECT_EQ(test::readBytes(path), handBuiltTicket().bytes());
    TSchein read;
    ASSERT_TRUE(ScheinLesen(path, read));
    EXPECT_EQ(read, original);
}

TEST(TicketFile, ReadsTheLastCompleteRecord)
{
    const QByteArray first = encodeTicket(ticketWithFirstNumber(11));
    const QByteArray second = encodeTicket(ticketWithFirstNumber(22));
    struct Case
    {
        const char *name;
        QByteArray bytes;
        TSchein expected;
    };
    const Case cases[] = {
        {"two records", first + second, ticketWithFirstNumber(22)},
        {"record and partial record", first + second.left(78), ticketWithFirstNumber(11)},
        {"79 zero bytes", QByteArray(79, '\0'), TSchein{}},
        {"70 bytes", QByteArray(70, '\x05'), TSchein{}},
        {"78 bytes", first.left(78), TSchein{}},
    };
    test::TempDataFolder dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(u"Schein.qtk"_s);
        ASSERT_TRUE(test::writeBytes(path, c.bytes));
        TSchein read = ticketWithFirstNumber(99);
        ASSERT_TRUE(ScheinLesen(path, read));
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(test::readBytes(path), c.bytes) << "a file of 70 bytes or more is never converted";
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"AlteDateien"_s)));
}

TEST(TicketFile, MissingFileFailsWithReasonAndKeepsTheTicket)
{
    test::TempDataFolder dir;
    TSchein ticket = ticketWithFirstNumber(7);
    QString error;
    EXPECT_FALSE(ScheinLesen(dir.file(u"fehlt.qtk"_s), ticket, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ticket, ticketWithFirstNumber(7));
}

TEST(TicketFile, FilesTooLargeForATicketAreRefusedUnread)
{
    test::TempDataFolder dir;
    const QString huge = dir.file(u"Riesig.qtk"_s);
    ASSERT_TRUE(test::writeSparseFile(huge, test::kHugeFileSize));
    for (const QString &path : {huge, u"/dev/zero"_s}) {
        SCOPED_TRACE(path.toStdString());
        TSchein ticket = ticketWithFirstNumber(7);
        QString error;
        EXPECT_FALSE(ScheinLesen(path, ticket, &error));
        EXPECT_TRUE(error.startsWith(u"Zu groß"_s) || error.startsWith(u"Keine gewöhnliche Datei"_s))
            << error.toStdString();
        EXPECT_EQ(ticket, ticketWithFirstNumber(7));
    }
    EXPECT_EQ(QFileInfo(huge).size(), test::kHugeFileSize);
}

TEST(TicketFile, WriteIntoMissingFolderFails)
{
    test::TempDataFolder dir;
    QString error;
    EXPECT_FALSE(ScheinSchreiben(dir.file(u"fehlt/Schein.qtk"_s), TSchein{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TicketFile, OutOfRangeValuesAreKeptAndShownRaw)
{
    Bytes b(79);
    for (int i = 0; i < 10; ++i)
        b.u8(i, std::uint8_t(i == 0 ? 0 : 250 + i % 6));
    b.u8(60, 255).u8(66, 9).raw(72, {200, '1', '2'}).u8(78, 7);
    const TSchein t = decodeTicket(b.bytes().constData());
    EXPECT_EQ(encodeTicket(t), b.bytes());
    const QList<TicketField> fields = usedFields(t);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].type, 255);
    EXPECT_EQ(fields[0].stakeCode, 9);
    EXPECT_EQ(fields[0].numbers.size(), 10) << "never more numbers than the block holds";
    EXPECT_EQ(fields[0].numbers.first(), 0);
    EXPECT_EQ(plus5Text(t).size(), 5) << "length byte clamped to the field";
    EXPECT_TRUE(playsPlus5(t));
}

TEST(OldTicketFormat, ConvertsFieldsOneToFiveWithTheOneStakeCode)
{
    const TSchein t = convertOldTicketRecord(handBuiltOldRecord().bytes().constData());
    Bytes expected(79);
    expected.raw(0, {1, 2}).raw(40, {7, 8, 9});
    expected.raw(60, {2, 0, 0, 0, 3, 0}).raw(66, {3, 3, 3, 3, 3, 0});
    expected.text(72, "98765").u8(78, 1);
    EXPECT_EQ(encodeTicket(t), expected.bytes());

    const QByteArray twoRecords = handBuiltOldRecord(1).bytes() + handBuiltOldRecord(31).bytes();
    EXPECT_EQ(convertOldTicketFile(twoRecords).Z[0], 31);
    EXPECT_EQ(convertOldTicketFile(twoRecords.left(73)), TSchein{});
}

TEST(OldTicketFormat, SmallFileIsKeptInAlteDateienAndReplacedByEmptyRecord)
{
    test::TempDataFolder dir;
    QDir(dir.path()).mkdir(u"Scheine"_s);
    const QString path = dir.file(u"Scheine/Alt.qtk"_s);
    const QByteArray original = QByteArray(40, '\x03');
    ASSERT_TRUE(test::writeBytes(path, original));

    TSchein ticket = ticketWithFirstNumber(5);
    ASSERT_TRUE(ScheinLesen(path, ticket));
    EXPECT_EQ(ticket, TSchein{});
    EXPECT_EQ(test::readBytes(dir.file(u"AlteDateien/Alt.qtk"_s)), original);
    EXPECT_EQ(test::readBytes(path), QByteArray(79, '\0'));
}

TEST(OldTicketFormat, FailedMoveLeavesOriginalInPlace)
{
    struct Case
    {
        const char *name;
        void (*prepare)(const test::TempDataFolder &);
    };
    const Case cases[] = {
        {"name taken in AlteDateien",
         [](const test::TempDataFolder &d) {
             QDir(d.path()).mkdir(u"AlteDateien"_s);
             test::writeBytes(d.file(u"AlteDateien/Alt.qtk"_s), "frueher");
         }},
        {"AlteDateien is a file",
         [](const test::TempDataFolder &d) { test::writeBytes(d.file(u"AlteDateien"_s), "x"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataFolder dir;
        c.prepare(dir);
        const QString path = dir.file(u"Alt.qtk"_s);
        const QByteArray original("kurz");
        ASSERT_TRUE(test::writeBytes(path, original));

        TSchein ticket = ticketWithFirstNumber(5);
        ASSERT_TRUE(ScheinLesen(path, ticket));
        EXPECT_EQ(ticket, TSchein{});
        EXPECT_EQ(test::readBytes(path), original);
        if (QFileInfo(dir.file(u"AlteDateien"_s)).isDir()) {
            EXPECT_EQ(test::readBytes(dir.file(u"AlteDateien/Alt.qtk"_s)), QByteArray("frueher"));
        }
    }
}
