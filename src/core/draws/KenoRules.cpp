/*
 * Looks up KENO payouts and win classes from two fixed tables indexed [type][hits], and counts the
 * matching Plus 5 final digits. Every table lookup goes through inTable, so a type outside 2..10
 * or a hit count outside 0..type gives 0. Rows 0 and 1 and the unlisted tail of each row are zero.
 * The cent variants multiply the same quota by the stake in cents in 64-bit arithmetic, so nothing
 * is rounded.
 */
#include "draws/KenoRules.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// [type][hits] → quota per euro of stake.
constexpr int kQuota[11][11] = {
    {},
    {},
    /* 2 */ {0, 0, 2},
    /* 3 */ {0, 0, 1, 16},
    /* 4 */ {0, 0, 1, 2, 22},
    /* 5 */ {0, 0, 0, 2, 7, 100},
    /* 6 */ {0, 0, 0, 1, 2, 15, 500},
    /* 7 */ {0, 0, 0, 0, 1, 12, 100, 1000},
    /* 8 */ {1, 0, 0, 0, 1, 2, 15, 100, 10000},
    /* 9 */ {2, 0, 0, 0, 0, 2, 5, 20, 1000, 50000},
    /* 10 */ {2, 0, 0, 0, 0, 2, 5, 15, 100, 1000, 100000},
};

// [type][hits] → win class.
constexpr int kClass[11][11] = {
    {},
    {},
    /* 2 */ {0, 0, 10},
    /* 3 */ {0, 0, 12, 9},
    /* 4 */ {0, 0, 12, 11, 7},
    /* 5 */ {0, 0, 0, 11, 10, 6},
    /* 6 */ {0, 0, 0, 12, 11, 9, 5},
    /* 7 */ {0, 0, 0, 0, 12, 10, 6, 4},
    /* 8 */ {12, 0, 0, 0, 12, 11, 9, 6, 3},
    /* 9 */ {11, 0, 0, 0, 0, 11, 11, 8, 4, 2},
    /* 10 */ {11, 0, 0, 0, 0, 11, 11, 9, 6, 4, 1},
};

// Since type is at most 10, hits <= type also keeps the column index inside the 11 columns of each
// row.
bool inTable(int type, int hits)
{
    return isKenoType(type) && hits >= 0 && hits <= type;
}

} // namespace

bool isStakeCode(int code)
{
    return code >= 1 && code <= 4;
}

int stakeEuro(int code)
{
    return isStakeCode(code) ? kStakeEuro[std::size_t(code)] : 0;
}

QString stakeCaption(int code)
{
    return isStakeCode(code) ? QString::number(stakeEuro(code)) + u" €"_s : QString();
}

// Rounds an amount down to the next stake that exists: 7 euro gives code 3 (5 euro), 11 or 0 euro
// gives 0.
int stakeCodeFromAmount(int euro)
{
    if (euro == 1)
        return 1;
    if (euro >= 2 && euro <= 4)
        return 2;
    if (euro >= 5 && euro <= 9)
        return 3;
    if (euro == 10)
        return 4;
    return 0;
}

bool isKenoType(int type)
{
    return type >= kMinKenoType && type <= kMaxKenoType;
}

int kenoQuota(int type, int hits)
{
    return inTable(type, hits) ? kQuota[type][hits] : 0;
}

int KenoGewinn(int type, int hits, std::uint8_t stakeCode)
{
    // The largest result is type 10 with 10 hits at code 4: 100000 · 10 = 1,000,000 euro, which
    // fits an int.
    return kenoQuota(type, hits) * stakeEuro(stakeCode);
}

int Plus5Treffer(const QString &ticketNumber, const QString &drawNumber, bool playsPlus5)
{
    // The digit loop below reads indices 0..4 of both texts, so both must have at least five
    // characters.
    if (drawNumber.isEmpty() || !playsPlus5 || ticketNumber.size() != 5 || drawNumber.size() < 5)
        return 0;
    int matching = 0;
    // Walks back from the fifth character and stops at the first mismatch, so only a run of
    // trailing digits counts. Ticket "12345" against draw "99345" gives 3. Only the draw's first
    // five characters are compared.
    for (qsizetype i = 4; i >= 0 && ticketNumber.at(i) == drawNumber.at(i); --i)
        ++matching;
    return matching;
}

int plus5Winnings(int matchingDigits)
{
    // The bounds check keeps the index inside the six entries of Plus5Gewinn.
    return matchingDigits >= 0 && matchingDigits <= 5 ? Plus5Gewinn[std::size_t(matchingDigits)] : 0;
}

qint64 stakeCents(int code)
{
    return qint64(stakeEuro(code)) * 100;
}

qint64 kenoWinningsCents(int type, int hits, int stakeCode)
{
    return qint64(kenoQuota(type, hits)) * stakeCents(stakeCode);
}

qint64 plus5WinningsCents(int matchingDigits)
{
    return qint64(plus5Winnings(matchingDigits)) * 100;
}

int Gewinnklasse(int type, int hits)
{
    return inTable(type, hits) ? kClass[type][hits] : 0;
}

// Only the exact amounts of Plus5Gewinn get a class, so 5000 gives class 1, and 0 or any other
// amount gives 0.
int plus5Class(int euro)
{
    switch (euro) {
    case 5000: return 1;
    case 500: return 2;
    case 50: return 3;
    case 5: return 4;
    case 2: return 5;
    default: return 0;
    }
}

} // namespace vx
