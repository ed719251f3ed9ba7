#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace vx {

// A set of the numbers 0..255; number n is bit (n mod 8) of byte (n div 8)
// of the 32-byte form. Only 1..70 are meaningful, but any byte value of a
// damaged record sets its own bit like any other.
class NumberSet
{
public:
    static constexpr int Bytes = 32;

    constexpr void insert(int n) { m_words[unsigned(n) >> 6 & 3] |= std::uint64_t(1) << (n & 63); }
    constexpr void remove(int n) { m_words[unsigned(n) >> 6 & 3] &= ~(std::uint64_t(1) << (n & 63)); }
    constexpr bool contains(int n) const { return n >= 0 && n < 256 && (m_words[unsigned(n) >> 6] >> (n & 63) & 1); }
    constexpr void clear() { m_words = {}; }
    constexpr bool isEmpty() const { return (m_words[0] | m_words[1] | m_words[2] | m_words[3]) == 0; }
    constexpr int count() const
    {
        return std::popcount(m_words[0]) + std::popcount(m_words[1]) + std::popcount(m_words[2])
            + std::popcount(m_words[3]);
    }

    constexpr NumberSet operator&(const NumberSet &other) const
    {
        NumberSet r;
        for (int i = 0; i < 4; ++i)
            r.m_words[i] = m_words[i] & other.m_words[i];
        return r;
    }
    constexpr NumberSet operator|(const NumberSet &other) const
    {
        NumberSet r;
        for (int i = 0; i < 4; ++i)
            r.m_words[i] = m_words[i] | other.m_words[i];
        return r;
    }
    constexpr bool operator==(const NumberSet &) const = default;

    // Hits of one set against another: bit count of the intersection.
    constexpr int intersectionCount(const NumberSet &other) const
    {
        return std::popcount(m_words[0] & other.m_words[0]) + std::popcount(m_words[1] & other.m_words[1])
            + std::popcount(m_words[2] & other.m_words[2]) + std::popcount(m_words[3] & other.m_words[3]);
    }

    constexpr std::uint64_t word(int i) const { return m_words[i]; }

    std::array<std::uint8_t, Bytes> toBytes() const
    {
        std::array<std::uint8_t, Bytes> bytes{};
        for (int n = 0; n < 256; ++n)
            if (contains(n))
                bytes[n / 8] |= std::uint8_t(1u << (n % 8));
        return bytes;
    }

private:
    std::array<std::uint64_t, 4> m_words{};
};

// Number of members of a set.
constexpr int MengenAnzahl(const NumberSet &set)
{
    return set.count();
}

} // namespace vx
