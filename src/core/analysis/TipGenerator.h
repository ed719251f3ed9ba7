#pragma once

#include "analysis/NumberStatistics.h"
#include "draws/DrawRecord.h"
#include "tickets/TicketRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

// The tip generator: tips for up to six games of a ticket, formed from the
// numbers drawn least often in a period ("Restanten"), from those drawn most
// often ("Favoriten"), from both, or by chance.

inline constexpr int kTipGames = 6;
inline constexpr int kTipSlots = 10;
inline constexpr int kMinTipType = 2;
inline constexpr int kMaxTipType = 10;

// The methods in the order of the list "nur aus Restanten" .. "per Zufall".
enum class TipMethod {
    Remainders = 0, // "nur aus Restanten"
    Favourites = 1, // "nur aus Favoriten"
    Mixed = 2,      // "aus Restanten und Favoriten"
    Random = 3,     // "per Zufall"
};
inline constexpr int kNoTipMethod = -1; // nothing chosen
inline constexpr int kTipMethodCount = 4;

constexpr bool isTipType(int type)
{
    return type >= kMinTipType && type <= kMaxTipType;
}
constexpr bool isTipMethod(int method)
{
    return method >= 0 && method < kTipMethodCount;
}

// A source of uniformly distributed indices 0 .. bound - 1 (bound >= 1).
using RandomIndex = std::function<int(int bound)>;
// A 64-bit Mersenne Twister with the seed, its output narrowed to the bound
// without bias. The same seed gives the same indices on every system.
RandomIndex seededRandomIndex(std::uint64_t seed);
// The same, seeded from the clock.
RandomIndex clockSeededRandomIndex();

// The numbers ordered by frequency in a period. Favourites F: highest
// frequency first, equal frequencies in ascending order. Remainders R: F
// reversed, so lowest first and among equal frequencies the higher number
// first.
struct TipRankings
{
    NumberTable favourites{};
    NumberTable remainders{};
};
TipRankings rankNumbers(const NumberTable &frequency);

// How a tip of a type is formed by a method: the numbers it takes as they
// are, then `picks` numbers picked from `pool`.
struct TipPlan
{
    std::vector<int> fixed;
    std::vector<int> pool;
    int picks = 0;
};
// Method 0: the first T div 2 remainders, the other r = T - T div 2 picked
// from the next r + 10 remainders. Method 1: the same with the favourites.
// Method 2: T picks from the first m favourites followed by the first m
// remainders, m = 3T up to type 3 and 2T above. Method 3: T picks from 1..70.
TipPlan tipPlan(int type, TipMethod method, const TipRankings &rankings);

// A pick takes an index 0 .. P - 1 of the pool and takes another while that
// index was already taken for this tip. The tip comes sorted ascending.
std::vector<int> formTip(const TipPlan &plan, const RandomIndex &random);

// One game of the tip generator.
struct TipGame
{
    int type = 0;                     // 2..10, 0 = "--" (game not used)
    int method = 0;                   // 0..3, kNoTipMethod when none is chosen
    bool locked = false;              // a locked game keeps its tip
    std::array<int, kTipSlots> tip{}; // ascending, then 0
    bool transfer = false;            // "für Schein"

    bool holdsTip() const { return tip[0] > 0; }
    // The numbers of the tip, ascending.
    std::vector<int> tipNumbers() const;
    // A new type without a new tip: a smaller type cuts the tip to its first
    // numbers, the ones the window still shows, so the tip never holds more
    // numbers than its type; "--" (0) hides the game and keeps the tip.
    void setType(int newType);
};

// The type and method lists' positions: ComboTyp item i is type i + 1
// ("--" is 0), ComboWie item i is method i.
constexpr int tipTypeOfItem(int item)
{
    return item >= 1 ? item + 1 : 0;
}

class TipGenerator
{
public:
    explicit TipGenerator(RandomIndex random);
    void setRandomIndex(RandomIndex random) { m_random = std::move(random); }

    std::array<TipGame, kTipGames> &games() { return m_games; }
    const std::array<TipGame, kTipGames> &games() const { return m_games; }
    // Game 1..6.
    TipGame &game(int g) { return m_games[std::size_t(g - 1)]; }
    const TipGame &game(int g) const { return m_games[std::size_t(g - 1)]; }

    // Forms the tip of every game 1..6 in order from the frequencies of the
    // period. A game with a type but no method is skipped and returned (its
    // number, 1..6); a game without a type or a locked game stays as it is.
    // A game formed here is locked and ticked for the transfer.
    std::vector<int> generate(const NumberTable &frequency);

private:
    std::array<TipGame, kTipGames> m_games{};
    RandomIndex m_random;
};

// Which fields of a ticket-entry page hold at least one number.
bool fieldHoldsNumber(const TScheinBool &page, int field);

// Where the tips go in the ticket entry.
struct TipTransfer
{
    int game = 0;  // 1..6
    int field = 0; // 1..6 of the target page
    std::vector<int> numbers;
};
struct TransferPlan
{
    bool newPage = false; // the tips go onto a new, empty page
    std::vector<TipTransfer> transfers;
    bool isEmpty() const { return transfers.empty(); }
};
// The games that hold a tip, are ticked for the transfer and have a type
// (a game set to "--" hides its tick box, so it is not passed on). The free
// fields b of the newest page are 0 when there is no page or none of its
// fields holds a number, else the fields without a number; with b below the
// number of tips a new page takes them, fields 1, 2, ...; otherwise they go
// into the free fields of the newest page in field order.
TransferPlan planTransfer(const std::array<TipGame, kTipGames> &games, const TScheinBool *newestPage);

// "Bitte wählen Sie für Spiel 3 die Art und Weise der Tippbildung." and the abort line.
QString missingMethodMessage(int game);
// Transfer without a tip to pass on.
QString nothingToTransferMessage();
// Caption of the history list: "1461 Ausspielungen von 03.01.2022 bis 29.12.2025".
QString historyCaptionText(const std::vector<TGewZahlen> &draws);

} // namespace vx
