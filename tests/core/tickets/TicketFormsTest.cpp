#include "tickets/TicketFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Ticks the numbers of field 1..6 in the given order and sets its type and stake.
void tick(TScheinBool &entry, int field, std::initializer_list<int> numbers, int type, int stake)
{
    const auto f = std::size_t(field - 1);
    for (int n : numbers)
        entry.Z[f][std::size_t(n - 1)] = 1;
    entry.Anz[f] = int(numbers.size());
    entry.typ[f] = type;
    entry.Einsatz[f] = stake;
}

const QString kAbort = u"\n\nIch breche erst einmal ab."_s;

} // namespace

TEST(ScheinPruefen, MessagesInOrderOfTheRules)
{
    struct Case
    {
        const char *name;
        TScheinBool entry;
        QString plus5;
        bool mitspiel;
        QString message; // empty: the ticket may be saved
    };
    TScheinBool valid;
    tick(valid, 1, {3, 41, 70}, 3, 2);

    TScheinBool single;
    tick(single, 2, {9}, 1, 1);

    TScheinBool wrongCount = valid;
    tick(wrongCount, 4, {1, 2}, 3, 1);

    TScheinBool noStake = valid;
    tick(noStake, 5, {1, 2}, 2, 0);

    TScheinBool badStake = valid;
    tick(badStake, 6, {1, 2}, 2, 5);

    TScheinBool countOneBesideFullField = valid;
    tick(countOneBesideFullField, 2, {9}, 1, 1);

    TScheinBool emptyFieldWithJunk = valid;
    emptyFieldWithJunk.typ[3] = 7;
    emptyFieldWithJunk.Einsatz[3] = 0;

    const Case cases[] = {
        {"valid", valid, u"12345"_s, true, {}},
        {"no field with two numbers", single, {}, false, u"Es wurde kein Tippfeld vollständig ausgefüllt."_s + kAbort},
        {"nothing ticked", TScheinBool{}, {}, false, u"Es wurde kein Tippfeld vollständig ausgefüllt."_s + kAbort},
        {"count differs from type", wrongCount, u"1234"_s, true,
         u"Im Tipp-Feld 4 stimmt die Anzahl der gewählten Zahlen nicht mit dem KENO-Typ überein."_s + kAbort},
        {"plus 5 incomplete", noStake, u"1234"_s, true,
         u"Sie haben Plus 5-Mitspiel gewählt, aber keine vollständigen Angaben im Textfeld \"Schein-Nr.\" gemacht."_s
             + kAbort},
        {"no stake", noStake, u"1234"_s, false, u"Bitte legen Sie für Feld 5 noch die Einsatz-Höhe fest."_s + kAbort},
        {"stake code outside the table",
         badStake,
         {},
         false,
         u"Bitte legen Sie für Feld 6 noch die Einsatz-Höhe fest."_s + kAbort},
        {"field of one beside a full field",
         countOneBesideFullField,
         {},
         false,
         u"Im Tipp-Feld 2 ist nur eine Zahl gewählt. Ein Tippfeld braucht 2 bis 10 Zahlen."_s + kAbort},
        {"type and stake of an empty field", emptyFieldWithJunk, {}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScheinPruefen(c.entry, c.plus5, c.mitspiel).value_or(QString()), c.message);
    }
}

TEST(ScheinAusBool, StoresAscendingNumbersInTheFieldsBlock)
{
    TScheinBool entry;
    tick(entry, 1, {70, 3, 41}, 3, 2);
    tick(entry, 3, {10, 9}, 2, 4);
    tick(entry, 5, {1, 2}, 3, 1); // count differs from type: left out
    const TSchein t = ScheinAusBool(entry, u"01234"_s, true);

    test::Bytes expected(79);
    expected.raw(0, {3, 41, 70}).raw(20, {9, 10});
    expected.raw(60, {3, 0, 2}).raw(66, {2, 0, 4});
    expected.text(72, "01234").u8(78, 1);
    EXPECT_EQ(encodeTicket(t), expected.bytes());

    const QList<TicketField> fields = usedFields(t);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[1].field, 3) << "field 3 stays field 3 behind an empty field 2";
}

TEST(ScheinAusBool, PlusFiveOnlyWithFiveCharacters)
{
    TScheinBool entry;
    tick(entry, 1, {1, 2}, 2, 1);
    const TSchein four = ScheinAusBool(entry, u"1234"_s, false);
    EXPECT_EQ(four.plus, (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(four.mit, 0);
    EXPECT_EQ(plus5Text(ScheinAusBool(entry, u"54321"_s, false)), u"54321"_s);
}

TEST(ScheinAusBool, NeverWritesMoreThanTheBlockHolds)
{
    TScheinBool entry;
    tick(entry, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, 1);
    tick(entry, 2, {20, 21}, 2, 1);
    const TSchein t = ScheinAusBool(entry, {}, false);
    EXPECT_EQ(t.Z[9], 10);
    EXPECT_EQ(t.Z[10], 20) << "field 2 untouched by field 1";
}

TEST(BoolAusSchein, SetsFlagsCountsTypesAndStakes)
{
    TScheinBool entry;
    tick(entry, 1, {3, 41, 70}, 3, 2);
    tick(entry, 6, {69, 70}, 2, 4);
    entry.Plus5 = u"01234"_s;
    entry.mit = true;
    const TSchein t = ScheinAusBool(entry, entry.Plus5, entry.mit);
    EXPECT_EQ(BoolAusSchein(t), entry);
    EXPECT_EQ(ScheinAusBool(BoolAusSchein(t), entry.Plus5, entry.mit), t);
}

TEST(BoolAusSchein, NumbersOutsideTheRangeGetNoFlagAndFailTheCheck)
{
    TSchein t;
    t.Z = {0, 5, 71, 5, 255, 9};
    t.kenotyp[0] = 6;
    t.einsatz[0] = 1;
    t.Z[10] = 1;
    t.Z[11] = 2;
    t.kenotyp[1] = 255; // more than the block: the ten bytes count
    t.einsatz[1] = 2;
    const TScheinBool entry = BoolAusSchein(t);
    EXPECT_EQ(entry.Anz[0], 2) << "5 and 9 once each";
    EXPECT_EQ(entry.typ[0], 6);
    EXPECT_EQ(entry.Z[0][4], 1);
    EXPECT_EQ(entry.Anz[1], 2);
    EXPECT_EQ(ScheinPruefen(entry, {}, false).value_or(QString()),
              u"Im Tipp-Feld 1 stimmt die Anzahl der gewählten Zahlen nicht mit dem KENO-Typ überein."_s + kAbort);
}
