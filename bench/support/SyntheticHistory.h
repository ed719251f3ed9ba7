#pragma once

#include "draws/DrawRecord.h"
#include "tickets/TicketRecord.h"

#include <cstdint>
#include <vector>

namespace vx::bench {

// About 23 years of daily draws.
inline constexpr int kBenchDraws = 8400;

// Draws on consecutive days from 01.01.2000 with 20 distinct numbers and a
// Plus 5 number each, from a fixed seed: every run sees the same history.
std::vector<TGewZahlen> syntheticDraws(int count = kBenchDraws, std::uint64_t seed = 20220103);

// Six fields of the types 10, 9, 8, 7, 6 and 5 at every stake, playing Plus 5.
TSchein sixFieldTicket();

} // namespace vx::bench
