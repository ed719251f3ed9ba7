/*
 * Checks how tips are formed from a frequency table and placed on a page. rankNumbers orders 1..70
 * into favourites and remainders. tipPlan splits a game's type into fixed numbers and a pool, and
 * formTip or TipGenerator::generate picks the rest through a RandomIndex source. Generated games
 * are locked and ticked for transfer. planTransfer then maps the ticked games to free fields of
 * the newest page or to a new page.
 */
#include "analysis/TipGenerator.h"

#include "AnalysisTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawOf;

namespace {

// Inclusive range from..to, counting down when step is negative: range(70, 66, -1) gives 70, 69,
// 68, 67, 66.
std::vector<int> range(int from, int to, int step = 1)
{
    std::vector<int> r;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step)
        r.push_back(n);
    return r;
}

// Takes a by value and appends b to that copy.
std::vector<int> join(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Three draws: 1..20; 1..10 and 21..30; 1..5, 9 and 31..44. Frequencies:
// 1..5 and 9 three times, 6..8 and 10 twice, 11..44 once, 45..70 never.
// So F = 1 2 3 4 5 9 6 7 8 10 11 .. 70 and R = 70 .. 11 10 8 7 6 9 5 4 3 2 1.
std::vector<TGewZahlen> tieHistory()
{
    std::vector<TGewZahlen> draws(3);
    const std::vector<int> d1 = range(1, 20);
    const std::vector<int> d2 = join(range(1, 10), range(21, 30));
    const std::vector<int> d3 = join(join(range(1, 5), {9}), range(31, 44));
    // Each list holds exactly 20 numbers, written into the draw's 20 bytes in list order.
    for (std::size_t d = 0; d < 3; ++d) {
        const std::vector<int> &numbers = d == 0 ? d1 : d == 1 ? d2 : d3;
        for (std::size_t i = 0; i < 20; ++i)
            draws[d].GZ[i] = std::uint8_t(numbers[i]);
    }
    return draws;
}

NumberTable tieFrequencies()
{
    const std::vector<TGewZahlen> draws = tieHistory();
    return countFrequencies(draws, 0, int(draws.size()) - 1);
}

// kRemainders is kFavourites reversed. kFavourites holds every number 1..70 once, so it also
// serves as the full set.
const std::vector<int> kFavourites = join(join(range(1, 5), {9, 6, 7, 8}), range(10, 70));
const std::vector<int> kRemainders = join(join(range(70, 10, -1), {8, 7, 6, 9}), range(5, 1, -1));

std::vector<int> asVector(const NumberTable &t)
{
    return {t.begin(), t.end()};
}

// A source that hands out the given indices, and records the bounds asked for.
struct ScriptedIndices
{
    std::deque<int> indices;
    std::vector<int> bounds;
    // The lambda captures this, so the ScriptedIndices must outlive the source. Each call logs the
    // bound and pops the next scripted index whatever the bound.
    RandomIndex source()
    {
        return [this](int bound) {
            bounds.push_back(bound);
            const int i = indices.front();
            indices.pop_front();
            return i;
        };
    }
};

} // namespace

TEST(TipGenerator, RankingsOrderTiesByNumberInFavouritesAndReverseInRemainders)
{
    const TipRankings r = rankNumbers(tieFrequencies());
    EXPECT_EQ(asVector(r.favourites), kFavourites);
    EXPECT_EQ(asVector(r.remainders), kRemainders);
    // Gives the position of n in a table. 5 and 9 share frequency 3, so their order shows how ties
    // are broken.
    const auto at = [](const NumberTable &t, int n) { return std::find(t.begin(), t.end(), n) - t.begin(); };
    EXPECT_LT(at(r.favourites, 5), at(r.favourites, 9));
    EXPECT_LT(at(r.remainders, 9), at(r.remainders, 5));
}

// A game type and method, with the fixed numbers and pool tipPlan must give for the tie history.
struct PoolCase
{
    const char *name;
    int type;
    TipMethod method;
    std::vector<int> fixed;
    std::vector<int> pool;
};

class TipPools : public ::testing::TestWithParam<PoolCase>
{
};

TEST_P(TipPools, TipsTakeTheFixedNumbersAndPickTheRestFromThePool)
{
    const PoolCase &c = GetParam();
    const TipRankings rankings = rankNumbers(tieFrequencies());
    const TipPlan plan = tipPlan(c.type, c.method, rankings);
    EXPECT_EQ(plan.fixed, c.fixed);
    EXPECT_EQ(plan.pool, c.pool);
    // The fixed numbers plus the picks make up the whole type.
    EXPECT_EQ(int(plan.fixed.size()) + plan.picks, c.type);

    // Over many seeds: every tip has the fixed numbers, the rest from the
    // pool, no number twice, ascending; and every pool number turns up.
    const std::set<int> pool(c.pool.begin(), c.pool.end());
    std::set<int> picked;
    // The seeds are fixed, so the check that every pool number turns up is repeatable.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        TipGenerator generator(seededRandomIndex(seed));
        generator.game(1).type = c.type;
        generator.game(1).method = int(c.method);
        generator.generate(tieFrequencies());
        const std::vector<int> tip = generator.game(1).tipNumbers();
        ASSERT_EQ(int(tip.size()), c.type) << "seed " << seed;
        ASSERT_TRUE(std::is_sorted(tip.begin(), tip.end()));
        // Sorted with no equal neighbours means no number occurs twice.
        ASSERT_EQ(std::adjacent_find(tip.begin(), tip.end()), tip.end()) << "a number twice, seed " << seed;
        for (int n : c.fixed)
            ASSERT_TRUE(std::binary_search(tip.begin(), tip.end(), n)) << n << " missing, seed " << seed;
        for (int n : tip) {
            if (std::find(c.fixed.begin(), c.fixed.end(), n) != c.fixed.end())
                continue;
            ASSERT_TRUE(pool.count(n)) << n << " is not in the pool, seed " << seed;
            picked.insert(n);
        }
    }
    EXPECT_EQ(picked, pool);
}

// Pools are slices of F and R from the tie history. For example, type 3 favourites fixes F[0] = 1
// and draws from the 12 numbers of F[1..12].
INSTANTIATE_TEST_SUITE_P(
    Methods, TipPools,
    ::testing::Values(
        // R[0] plus one of R[1..11].
        PoolCase{"type2Remainders", 2, TipMethod::Remainders, {70}, range(69, 59, -1)},
        // R[0], R[1] and 3 of R[2..14].
        PoolCase{"type5Remainders", 5, TipMethod::Remainders, {70, 69}, range(68, 56, -1)},
        // R[0..4] and 5 of R[5..19].
        PoolCase{"type10Remainders", 10, TipMethod::Remainders, range(70, 66, -1), range(65, 51, -1)},
        // F[0..4] and 5 of F[5..19]: the tied 9 comes before 6, 7 and 8.
        PoolCase{"type10Favourites", 10, TipMethod::Favourites, range(1, 5), join({9, 6, 7, 8}, range(10, 20))},
        PoolCase{"type3Favourites", 3, TipMethod::Favourites, {1}, join({2, 3, 4, 5, 9, 6, 7, 8}, range(10, 13))},
        // 2 of the first 6 favourites and the first 6 remainders.
        PoolCase{"type2Mixed", 2, TipMethod::Mixed, {}, join({1, 2, 3, 4, 5, 9}, range(70, 65, -1))},
        // m = 3T up to type 3, 2T above.
        PoolCase{"type3Mixed", 3, TipMethod::Mixed, {}, join(join(range(1, 5), {9, 6, 7, 8}), range(70, 62, -1))},
        PoolCase{"type4Mixed", 4, TipMethod::Mixed, {}, join(join(range(1, 5), {9, 6, 7}), range(70, 63, -1))},
        PoolCase{"type7Random", 7, TipMethod::Random, {}, range(1, 70)}),
    [](const ::testing::TestParamInfo<PoolCase> &info) { return std::string(info.param.name); });

TEST(TipGenerator, RandomTipsReachEveryNumber)
{
    std::set<int> seen;
    TipGenerator generator(seededRandomIndex(7));
    // Every game is type 10 random, so each round forms ten numbers per game.
    for (int g = 1; g <= kTipGames; ++g) {
        generator.game(g).type = 10;
        generator.game(g).method = int(TipMethod::Random);
    }
    for (int round = 0; round < 40; ++round) {
        // Formed games are locked, so each round unlocks all of them before generating again.
        for (TipGame &game : generator.games())
            game.locked = false;
        // Random tips need no frequencies, so an empty table is enough.
        generator.generate(NumberTable{});
        for (const TipGame &game : generator.games())
            for (int n : game.tipNumbers())
                seen.insert(n);
    }
    EXPECT_EQ(seen, std::set<int>(kFavourites.begin(), kFavourites.end()));
}

TEST(TipGenerator, APickTakesAnotherIndexWhileTheIndexWasTaken)
{
    // Type 2 from the mixed pool of 12: index 2 (the 3), index 2 again and
    // again, then index 11 (the 65).
    ScriptedIndices script{{2, 2, 2, 11}, {}};
    const TipPlan plan = tipPlan(2, TipMethod::Mixed, rankNumbers(tieFrequencies()));
    EXPECT_EQ(formTip(plan, script.source()), (std::vector<int>{3, 65}));
    // Each retry asks again with the full pool size 12, not with the count of numbers still free.
    EXPECT_EQ(script.bounds, (std::vector<int>{12, 12, 12, 12}));

    // The fixed part F[0], F[1] is not drawn; the 3 picks come from F[2..14]
    // = 3 4 5 9 6 7 8 10 .. 15.
    ScriptedIndices picks{{0, 12, 0, 3}, {}};
    const TipPlan five = tipPlan(5, TipMethod::Favourites, rankNumbers(tieFrequencies()));
    // Index 0 gives 3 and 12 gives 15. Index 0 again is already taken and retried, and 3 gives 9.
    // The tip comes back sorted with the fixed 1 and 2.
    EXPECT_EQ(formTip(five, picks.source()), (std::vector<int>{1, 2, 3, 9, 15}));
    EXPECT_EQ(picks.bounds, (std::vector<int>{13, 13, 13, 13}));
}

TEST(TipGenerator, SeededIndicesAreTheSameOnEverySystem)
{
    const RandomIndex a = seededRandomIndex(20260101);
    const RandomIndex b = seededRandomIndex(20260101);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        // The bounds run through 1..70 in turn; with bound 1 the only index is 0.
        const int bound = 1 + i % 70;
        const int value = a(bound);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, bound);
        ASSERT_EQ(value, b(bound));
    }
    // The engine is the standard's 64-bit Mersenne Twister, narrowed here,
    // so these values hold with every standard library (checked against an
    // independent implementation of the engine).
    const RandomIndex c = seededRandomIndex(20260101);
    for (int i = 0; i < 8; ++i)
        first.push_back(c(70));
    EXPECT_EQ(first, (std::vector<int>{34, 69, 34, 60, 61, 60, 69, 32}));
}

namespace {

// Six games: 1 type 5 "nur aus Restanten"; 2 unused; 3 type 4 without a
// method; 4 type 3, locked with a tip of its own; 5 type 10 "per Zufall";
// 6 type 2 "nur aus Favoriten".
TipGenerator mixedGames(std::uint64_t seed)
{
    TipGenerator generator(seededRandomIndex(seed));
    auto set = [&](int g, int type, int method) {
        generator.game(g).type = type;
        generator.game(g).method = method;
    };
    set(1, 5, 0);
    set(2, 0, 0);
    set(3, 4, kNoTipMethod);
    set(4, 3, 2);
    set(5, 10, 3);
    set(6, 2, 1);
    // Game 4 is locked before generate runs, so it keeps its own tip.
    generator.game(4).locked = true;
    generator.game(4).tip = {7, 8, 9};
    return generator;
}

} // namespace

TEST(TipGenerator, GenerateFormsOpenGamesLocksThemAndReportsAMissingMethod)
{
    TipGenerator generator = mixedGames(3);
    // generate lists the games it could not form for want of a method, here only game 3.
    EXPECT_EQ(generator.generate(tieFrequencies()), std::vector<int>{3});
    for (int g : {1, 5, 6}) {
        SCOPED_TRACE(g);
        const TipGame &game = generator.game(g);
        EXPECT_EQ(int(game.tipNumbers().size()), game.type);
        EXPECT_TRUE(game.locked);
        EXPECT_TRUE(game.transfer);
    }
    // Type 0 leaves game 2 out entirely: it gets no tip and stays unlocked.
    EXPECT_FALSE(generator.game(2).holdsTip());
    EXPECT_FALSE(generator.game(2).locked);
    EXPECT_FALSE(generator.game(3).holdsTip());
    EXPECT_FALSE(generator.game(3).locked);
    EXPECT_EQ(generator.game(4).tipNumbers(), (std::vector<int>{7, 8, 9})); // locked: kept
    // A game locked beforehand is not ticked for transfer by generate.
    EXPECT_FALSE(generator.game(4).transfer);

    // A second run changes nothing: every formed game is locked now.
    const auto before = generator.games();
    // Game 3 still has a type but no method, so it is reported again.
    EXPECT_EQ(generator.generate(tieFrequencies()), std::vector<int>{3});
    for (int g = 1; g <= kTipGames; ++g)
        EXPECT_EQ(generator.game(g).tip, before[std::size_t(g - 1)].tip) << g;

    // Unlocking one game forms only that one again.
    generator.game(6).locked = false;
    generator.game(6).tip = {};
    generator.generate(tieFrequencies());
    for (int g = 1; g <= 5; ++g)
        EXPECT_EQ(generator.game(g).tip, before[std::size_t(g - 1)].tip) << g;
    EXPECT_EQ(generator.game(6).tipNumbers().size(), 2u);
    EXPECT_TRUE(generator.game(6).locked);
}

TEST(TipGenerator, ASmallerTypeGivesASmallerTipOnceRegenerated)
{
    TipGenerator generator(seededRandomIndex(11));
    generator.game(2).type = 10;
    generator.game(2).method = int(TipMethod::Random);
    generator.generate(NumberTable{});
    ASSERT_EQ(generator.game(2).tipNumbers().size(), 10u);
    generator.game(2).type = 4;
    generator.game(2).locked = false;
    // generate only forms unlocked games, so the smaller type takes effect once game 2 is
    // unlocked.
    generator.generate(NumberTable{});
    EXPECT_EQ(generator.game(2).tipNumbers().size(), 4u);
    // Places past the new type are zeroed rather than left over from the earlier ten-number tip.
    EXPECT_TRUE(
        std::all_of(generator.game(2).tip.begin() + 4, generator.game(2).tip.end(), [](int n) { return n == 0; }));
    const TransferPlan plan = planTransfer(generator.games(), nullptr);
    ASSERT_EQ(plan.transfers.size(), 1u);
    EXPECT_EQ(plan.transfers[0].numbers, generator.game(2).tipNumbers());
}

TEST(TipGenerator, ATypeChangeCutsTheTipToTheNumbersItShows)
{
    std::array<TipGame, kTipGames> games{};
    TipGame &game = games[0];
    game.type = 10;
    game.tip = {3, 7, 11, 19, 23, 31, 42, 50, 61, 70};
    game.transfer = true;
    // setType cuts the stored tip to its first five numbers.
    game.setType(5);
    EXPECT_EQ(game.tipNumbers(), (std::vector<int>{3, 7, 11, 19, 23}));
    const TransferPlan plan = planTransfer(games, nullptr);
    ASSERT_EQ(plan.transfers.size(), 1u);
    EXPECT_EQ(plan.transfers[0].numbers, (std::vector<int>{3, 7, 11, 19, 23}));

    game.setType(10); // a larger type brings nothing back
    EXPECT_EQ(game.tipNumbers().size(), 5u);
    game.setType(0); // "--" hides the game and keeps its tip
    EXPECT_EQ(game.type, 0);
    EXPECT_EQ(game.tipNumbers().size(), 5u);
}

TEST(TipGenerator, OneSourceServesAllGamesOfARun)
{
    // Six equal games of one run differ: the source is not started afresh per game.
    TipGenerator generator(seededRandomIndex(5));
    for (TipGame &game : generator.games()) {
        game.type = 10;
        game.method = int(TipMethod::Random);
    }
    generator.generate(NumberTable{});
    std::set<std::vector<int>> tips;
    for (const TipGame &game : generator.games())
        tips.insert(game.tipNumbers());
    EXPECT_EQ(tips.size(), 6u);
}

namespace {

struct TransferCase
{
    const char *name;
    std::vector<int> tipGames;   // games that hold a tip, ticked for the transfer
    std::vector<int> pageFields; // fields of the newest page that hold a number
    bool withPage;               // whether there is a page at all
    bool newPage;
    std::vector<int> targetFields; // per game in tipGames
};

// Builds a ticked, locked type-3 tip of first, first + 1 and first + 2. Game g gets 10g, so tips
// differ per game.
TipGame gameWithTip(int first)
{
    TipGame game;
    game.type = 3;
    game.method = 0;
    game.tip = {first, first + 1, first + 2};
    game.transfer = true;
    game.locked = true;
    return game;
}

} // namespace

class TipTransferPlan : public ::testing::TestWithParam<TransferCase>
{
};

TEST_P(TipTransferPlan, TipsGoIntoFreeFieldsOrOntoANewPage)
{
    const TransferCase &c = GetParam();
    std::array<TipGame, kTipGames> games{};
    // Games not listed stay default and hold no tip.
    for (int g : c.tipGames)
        games[std::size_t(g - 1)] = gameWithTip(10 * g);
    TScheinBool page;
    for (int f : c.pageFields)
        page.Z[std::size_t(f - 1)][std::size_t(f + 30)] = 1;
    // A null page pointer means the history has no page at all.
    const TransferPlan plan = planTransfer(games, c.withPage ? &page : nullptr);
    EXPECT_EQ(plan.newPage, c.newPage);
    ASSERT_EQ(plan.transfers.size(), c.tipGames.size());
    // Transfers follow the order of tipGames, each carrying its game's current tip.
    for (std::size_t i = 0; i < plan.transfers.size(); ++i) {
        EXPECT_EQ(plan.transfers[i].game, c.tipGames[i]);
        EXPECT_EQ(plan.transfers[i].field, c.targetFields[i]);
        EXPECT_EQ(plan.transfers[i].numbers, games[std::size_t(c.tipGames[i] - 1)].tipNumbers());
    }
}

// Free fields are taken in ascending order. With fields 1 and 3 taken, games 1, 2 and 5 go to 2, 4
// and 5. When free fields are fewer than the tips, or the page is empty or absent, a new page is
// planned from field 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TipTransferPlan,
    ::testing::Values(TransferCase{"onlyGame6NoPage", {6}, {}, false, true, {1}},
                      TransferCase{"freeFieldsInOrder", {1, 2, 5}, {1, 3}, true, false, {2, 4, 5}},
                      TransferCase{"exactlyEnoughFreeFields", {1, 2, 3}, {1, 2, 3}, true, false, {4, 5, 6}},
                      TransferCase{"tooFewFreeFields", {1, 3, 4}, {1, 2, 5, 6}, true, true, {1, 2, 3}},
                      TransferCase{"fullPage", {2}, {1, 2, 3, 4, 5, 6}, true, true, {1}},
                      TransferCase{"emptyNewestPage", {4}, {}, true, true, {1}}),
    [](const ::testing::TestParamInfo<TransferCase> &info) { return std::string(info.param.name); });

TEST(TipGenerator, OnlyTickedGamesWithATypeAreTransferred)
{
    std::array<TipGame, kTipGames> games{};
    // No game holds a tip, so nothing is planned.
    EXPECT_TRUE(planTransfer(games, nullptr).isEmpty());
    games[0] = gameWithTip(10);
    games[0].transfer = false; // unticked
    games[1] = gameWithTip(20);
    games[1].type = 0; // set to "--" after forming: its tick box is hidden
    EXPECT_TRUE(planTransfer(games, nullptr).isEmpty());
    games[2] = gameWithTip(30);
    const TransferPlan plan = planTransfer(games, nullptr);
    ASSERT_EQ(plan.transfers.size(), 1u);
    // Games are numbered from 1: games[2] is game 3.
    EXPECT_EQ(plan.transfers[0].game, 3);
}

TEST(TipGenerator, Texts)
{
    EXPECT_EQ(missingMethodMessage(3),
              u"Bitte wählen Sie für Spiel 3 die Art und Weise der Tippbildung.\n\nIch breche erst einmal ab."_s);
    EXPECT_EQ(nothingToTransferMessage(),
              u"Bitte generieren Sie zunächst Tippreihen über die obige Auswahl.\n\nIch breche erst einmal ab."_s);
    // The caption gives the number of draws and the dates of the first and last draw. With no
    // draws it gives only the count.
    std::vector<TGewZahlen> draws{drawOf({1}, 44564.0), drawOf({2}, 44565.0), drawOf({3}, 45655.0)};
    EXPECT_EQ(historyCaptionText(draws), u"3 Ausspielungen von 03.01.2022 bis 29.12.2024"_s);
    EXPECT_EQ(historyCaptionText({}), u"0 Ausspielungen"_s);
}
