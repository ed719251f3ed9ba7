#include "common/Fraction.h"

namespace vx {

namespace {

WideInt absolute(WideInt v)
{
    return v < 0 ? -v : v;
}

WideInt greatestCommonDivisor(WideInt a, WideInt b)
{
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const WideInt r = a % b;
        a = b;
        b = r;
    }
    return a;
}

WideInt powerOfTen(int exponent)
{
    WideInt p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

} // namespace

Fraction::Fraction(WideInt whole)
    : m_numerator(whole)
{
}

Fraction::Fraction(WideInt numerator, WideInt denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const WideInt g = greatestCommonDivisor(numerator, denominator);
    m_numerator = g > 1 ? numerator / g : numerator;
    m_denominator = g > 1 ? denominator / g : denominator;
}

Fraction Fraction::operator+(const Fraction &other) const
{
    // Over the least common denominator, so that sums of many chances never
    // multiply their denominators.
    const WideInt g = greatestCommonDivisor(m_denominator, other.m_denominator);
    const WideInt mine = other.m_denominator / g;
    const WideInt theirs = m_denominator / g;
    return Fraction(m_numerator * mine + other.m_numerator * theirs, m_denominator * mine);
}

Fraction Fraction::operator-(const Fraction &other) const
{
    return *this + -other;
}

Fraction Fraction::operator-() const
{
    Fraction f;
    f.m_numerator = -m_numerator;
    f.m_denominator = m_denominator;
    return f;
}

Fraction Fraction::operator*(const Fraction &other) const
{
    // Cancelled crosswise first, so the products stay as small as the result.
    const WideInt g1 = greatestCommonDivisor(m_numerator, other.m_denominator);
    const WideInt g2 = greatestCommonDivisor(other.m_numerator, m_denominator);
    const WideInt a = g1 > 1 ? m_numerator / g1 : m_numerator;
    const WideInt d = g1 > 1 ? other.m_denominator / g1 : other.m_denominator;
    const WideInt c = g2 > 1 ? other.m_numerator / g2 : other.m_numerator;
    const WideInt b = g2 > 1 ? m_denominator / g2 : m_denominator;
    Fraction f;
    f.m_numerator = a * c;
    f.m_denominator = b * d;
    return f;
}

Fraction Fraction::operator/(const Fraction &other) const
{
    return *this * Fraction(other.m_denominator, other.m_numerator);
}

std::strong_ordering Fraction::operator<=>(const Fraction &other) const
{
    const Fraction difference = *this - other;
    return difference.m_numerator <=> WideInt(0);
}

WideInt Fraction::roundedScaled(int decimals) const
{
    const WideInt scaled = absolute(m_numerator) * powerOfTen(decimals);
    WideInt quotient = scaled / m_denominator;
    const WideInt twiceRest = scaled % m_denominator * 2;
    if (twiceRest > m_denominator || (twiceRest == m_denominator && quotient % 2 == 1))
        ++quotient;
    return m_numerator < 0 ? -quotient : quotient;
}

double Fraction::toDouble() const
{
    return double(m_numerator) / double(m_denominator);
}

} // namespace vx
