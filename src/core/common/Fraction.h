#pragma once

#include <QtGlobal>

#include <compare>

namespace vx {

// 128-bit whole numbers, for exact sums that outgrow 64 bits on the way.
__extension__ typedef __int128 WideInt;

// An exact fraction of two whole numbers, always in lowest terms with a
// positive denominator. The chances and expectations of the games are held
// this way and rounded only when they are shown. Numerator and denominator
// have 128 bits: the chances have denominators up to C(70, 10), and the sums
// of a balance (amounts in cents over thousands of draws of dozens of
// tickets, with the common denominator of all KENO types) stay far below
// 2^100.
class Fraction
{
public:
    Fraction() = default;
    Fraction(WideInt whole);
    // The denominator must not be 0.
    Fraction(WideInt numerator, WideInt denominator);

    WideInt numerator() const { return m_numerator; }
    WideInt denominator() const { return m_denominator; }

    Fraction operator+(const Fraction &other) const;
    Fraction operator-(const Fraction &other) const;
    Fraction operator-() const;
    Fraction operator*(const Fraction &other) const;
    // The divisor must not be 0.
    Fraction operator/(const Fraction &other) const;
    Fraction &operator+=(const Fraction &other) { return *this = *this + other; }

    bool operator==(const Fraction &) const = default;
    std::strong_ordering operator<=>(const Fraction &other) const;

    // The value times 10^decimals (0..18) rounded to a whole number, exact
    // halves to the even neighbour.
    WideInt roundedScaled(int decimals) const;
    // For charts and other displays that need no exactness.
    double toDouble() const;

private:
    WideInt m_numerator = 0;
    WideInt m_denominator = 1;
};

} // namespace vx
