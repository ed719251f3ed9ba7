#pragma once

#include "draws/KenoRules.h"
#include "draws/NumberSet.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

// One draw as stored in "KenoZahlen.tpp": 40 bytes, little-endian.
//   0  6  plus5   Plus 5 number, length-prefixed (0..5 digits)
//   6  2  -       unused, carried unchanged
//   8  8  datum   days since 30.12.1899 (IEEE double)
//  16 20  GZ      the 20 numbers, one byte each
//  36  4  -       unused, carried unchanged
struct TGewZahlen
{
    static constexpr int Size = 40;

    std::array<std::uint8_t, 6> plus5{};
    std::array<std::uint8_t, 2> unused1{};
    double datum = 0.0;
    std::array<std::uint8_t, 20> GZ{};
    std::array<std::uint8_t, 4> unused2{};

    static TGewZahlen fromBytes(const std::uint8_t *bytes);
    void toBytes(std::uint8_t *bytes) const;

    QString plus5Text() const;
    void setPlus5Text(const QString &digits);
    NumberSet numberSet() const;

    bool operator==(const TGewZahlen &) const = default;
};

static_assert(offsetof(TGewZahlen, datum) == 8 && offsetof(TGewZahlen, GZ) == 16 && sizeof(TGewZahlen) == 40);

// The 20 numbers of one draw in ascending order; trailing positions stay 0.
struct TGZsort
{
    std::array<std::uint8_t, 20> GZ{};
    bool operator==(const TGZsort &) const = default;
};

constexpr bool isKenoNumber(int n)
{
    return n >= 1 && n <= kHighestNumber;
}

} // namespace vx
