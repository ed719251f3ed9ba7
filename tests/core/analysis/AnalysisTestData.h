#pragma once

#include "draws/DrawRecord.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vx::test {

// A history of random draws: each draw holds 20 distinct numbers out of
// 1..poolSize (a small pool gives high counts and many ties), dates one day
// apart from 03.01.2022, random five-digit Plus 5 numbers.
std::vector<TGewZahlen> randomDraws(int count, std::uint32_t seed, int poolSize = 70);

// One draw with the given numbers in the given order (the rest 0).
TGewZahlen drawOf(std::initializer_list<int> numbers, double day = 44564.0, const QString &plus5 = {});

// The real draws shipped as the starter history (dd.mm.yyyy;n1;..;n20, no Plus 5).
std::vector<TGewZahlen> realDraws();

} // namespace vx::test
