#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vx {

inline constexpr int kMinKenoType = 2;
inline constexpr int kMaxKenoType = 10;
inline constexpr int kNumbersPerDraw = 20;
inline constexpr int kHighestNumber = 70;

// Stake codes 1..4 stand for 1, 2, 5 and 10 euro; 0 means no stake.
inline constexpr std::array<int, 5> kStakeEuro = {0, 1, 2, 5, 10};
bool isStakeCode(int code);
int stakeEuro(int code);           // 0 for codes outside 1..4
QString stakeCaption(int code);    // "1 €" .. "10 €", empty for other codes
int stakeCodeFromAmount(int euro); // 1 → 1, 2..4 → 2, 5..9 → 3, 10 → 4, else 0

bool isKenoType(int type);

// Winnings in euro of one field. 0 for any type, hit count or stake code
// outside the tables.
int KenoGewinn(int type, int hits, std::uint8_t stakeCode);
// Quota per euro of stake, 0 where nothing is won.
int kenoQuota(int type, int hits);

// Matching final digits (0..5) of the ticket's and the draw's Plus 5
// number. 0 when the ticket does not play, its number is not five
// characters long, or the draw's number is shorter than five characters.
int Plus5Treffer(const QString &ticketNumber, const QString &drawNumber, bool playsPlus5);
// Plus 5 winnings in euro for 0..5 matching digits.
inline constexpr std::array<int, 6> Plus5Gewinn = {0, 2, 5, 50, 500, 5000};
int plus5Winnings(int matchingDigits);

// The same amounts in cents, for sums with stakes that are not whole euro
// (the Plus 5 stake): a field's stake, its winnings and Plus 5 winnings.
qint64 stakeCents(int code);
qint64 kenoWinningsCents(int type, int hits, int stakeCode);
qint64 plus5WinningsCents(int matchingDigits);

// Win class 1 (best) .. 12 of a winning (type, hits) pair, 0 otherwise.
int Gewinnklasse(int type, int hits);
// Class 1..5 of a Plus 5 win by its amount, 0 for no win.
int plus5Class(int euro);

} // namespace vx
