#pragma once

#include <QtGlobal>

#include <span>

namespace vx {

// Binomial coefficients for n up to 70, exact where they fit in 64 bits
// (for n = 70 up to k = 25), the largest qint64 beyond; 0 outside 0 <= k <= n.
qint64 binomial(int n, int k);

// Position of a combination of the numbers 1..n in the lexicographic
// enumeration of all combinations of its size (1-2-3 is 0, the last number
// runs fastest). The numbers must be ascending and within 1..n.
qint64 lexRank(std::span<const int> numbers, int n = 70);
// The combination at a position of that enumeration; out.size() is k.
void lexUnrank(qint64 rank, std::span<int> out, int n = 70);

} // namespace vx
