#include "analysis/TipGenerator.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace vx {

RandomIndex seededRandomIndex(std::uint64_t seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    // The limit of the last bound is kept: a tip asks for one bound many times.
    return [engine, lastRange = std::uint64_t(0), limit = std::uint64_t(0)](int bound) mutable {
        // The engine's output is the same everywhere; the library's
        // distributions are not, so the narrowing is done here: values of
        // the incomplete last block of `bound` values are drawn again.
        const auto range = std::uint64_t(std::max(bound, 1));
        if (range != lastRange) {
            lastRange = range;
            limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
        }
        std::uint64_t value = (*engine)();
        while (value >= limit)
            value = (*engine)();
        return int(value % range);
    };
}

RandomIndex clockSeededRandomIndex()
{
    return seededRandomIndex(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

TipRankings rankNumbers(const NumberTable &frequency)
{
    TipRankings r;
    r.favourites = orderedPlacement(frequency); // descending, ties ascending
    std::reverse_copy(r.favourites.begin(), r.favourites.end(), r.remainders.begin());
    return r;
}

TipPlan tipPlan(int type, TipMethod method, const TipRankings &rankings)
{
    TipPlan plan;
    if (!isTipType(type))
        return plan;
    const auto slice = [](const NumberTable &ranking, int from, int count) {
        return std::vector<int>(ranking.begin() + from, ranking.begin() + from + count);
    };
    switch (method) {
    case TipMethod::Remainders:
    case TipMethod::Favourites: {
        const NumberTable &ranking = method == TipMethod::Remainders ? rankings.remainders : rankings.favourites;
        const int taken = type / 2;
        plan.picks = type - taken;
        plan.fixed = slice(ranking, 0, taken);
        plan.pool = slice(ranking, taken, plan.picks + 10);
        break;
    }
    case TipMethod::Mixed: {
        const int m = type <= 3 ? 3 * type : 2 * type;
        plan.picks = type;
        plan.pool = slice(rankings.favourites, 0, m);
        const std::vector<int> remainders = slice(rankings.remainders, 0, m);
        plan.pool.insert(plan.pool.end(), remainders.begin(), remainders.end());
        break;
    }
    case TipMethod::Random:
        plan.picks = type;
        for (int n = 1; n <= kHighestNumber; ++n)
            plan.pool.push_back(n);
        break;
    }
    return plan;
}

std::vector<int> formTip(const TipPlan &plan, const RandomIndex &random)
{
    const int size = int(plan.pool.size());
    const int picks = std::min(plan.picks, size);
    std::vector<int> tip;
    tip.reserve(plan.fixed.size() + std::size_t(std::max(picks, 0)));
    tip.assign(plan.fixed.begin(), plan.fixed.end());
    std::vector<bool> taken(std::size_t(size), false);
    for (int p = 0; p < picks; ++p) {
        int index = random(size);
        while (index < 0 || index >= size || taken[std::size_t(index)])
            index = random(size);
        taken[std::size_t(index)] = true;
        tip.push_back(plan.pool[std::size_t(index)]);
    }
    std::sort(tip.begin(), tip.end());
    return tip;
}

std::vector<int> TipGame::tipNumbers() const
{
    std::vector<int> numbers;
    for (int n : tip)
        if (n > 0)
            numbers.push_back(n);
    return numbers;
}

void TipGame::setType(int newType)
{
    type = newType;
    if (newType > 0 && newType < kTipSlots)
        std::fill(tip.begin() + newType, tip.end(), 0);
}

TipGenerator::TipGenerator(RandomIndex random)
    : m_random(std::move(random))
{
}

std::vector<int> TipGenerator::generate(const NumberTable &frequency)
{
    const TipRankings rankings = rankNumbers(frequency);
    std::vector<int> withoutMethod;
    for (int g = 1; g <= kTipGames; ++g) {
        TipGame &game = this->game(g);
        if (isTipType(game.type) && !isTipMethod(game.method)) {
            withoutMethod.push_back(g);
            continue;
        }
        if (!isTipType(game.type) || game.locked)
            continue;
        const std::vector<int> tip = formTip(tipPlan(game.type, TipMethod(game.method), rankings), m_random);
        game.tip.fill(0);
        std::copy_n(tip.begin(), std::min<std::size_t>(tip.size(), kTipSlots), game.tip.begin());
        game.locked = true;
        game.transfer = true;
    }
    return withoutMethod;
}

bool fieldHoldsNumber(const TScheinBool &page, int field)
{
    const auto &flags = page.Z[std::size_t(field - 1)];
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; });
}

TransferPlan planTransfer(const std::array<TipGame, kTipGames> &games, const TScheinBool *newestPage)
{
    TransferPlan plan;
    for (int g = 1; g <= kTipGames; ++g) {
        const TipGame &game = games[std::size_t(g - 1)];
        if (game.holdsTip() && game.transfer && isTipType(game.type))
            plan.transfers.push_back({g, 0, game.tipNumbers()});
    }
    if (plan.isEmpty())
        return plan;

    std::vector<int> freeFields;
    if (newestPage) {
        for (int f = 1; f <= kTicketFields; ++f)
            if (!fieldHoldsNumber(*newestPage, f))
                freeFields.push_back(f);
        if (int(freeFields.size()) == kTicketFields)
            freeFields.clear(); // an untouched page counts as having no free field
    }
    plan.newPage = freeFields.size() < plan.transfers.size();
    for (std::size_t i = 0; i < plan.transfers.size(); ++i)
        plan.transfers[i].field = plan.newPage ? int(i) + 1 : freeFields[i];
    return plan;
}

QString missingMethodMessage(int game)
{
    return withAbortNote(u"Bitte wählen Sie für Spiel "_s + QString::number(game)
                         + u" die Art und Weise der Tippbildung."_s);
}

QString nothingToTransferMessage()
{
    return withAbortNote(u"Bitte generieren Sie zunächst Tippreihen über die obige Auswahl."_s);
}

QString historyCaptionText(const std::vector<TGewZahlen> &draws)
{
    const QString count = QString::number(draws.size()) + u" Ausspielungen"_s;
    if (draws.empty())
        return count;
    return count + u" von "_s + dateText(draws.front().datum) + u" bis "_s + dateText(draws.back().datum);
}

} // namespace vx
