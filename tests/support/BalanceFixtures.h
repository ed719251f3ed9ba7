#pragma once

#include "support/DrawFixtures.h"

#include <QString>

#include <vector>

namespace vx::test {

// The draw of first .. first + 19 on a day, with a Plus 5 number.
inline TGewZahlen drawWith(int first, double day, const QString &plus5)
{
    TGewZahlen d = drawOf(numbersFrom(first), day);
    d.setPlus5Text(plus5);
    return d;
}

// 03.01.2022: 1..20, Plus 5 12345; 04.01.2022: 21..40, 99345; 05.01.2022: 41..60, 00000.
inline std::vector<TGewZahlen> threeDraws()
{
    return {drawWith(1, 44564.0, QStringLiteral("12345")), drawWith(21, 44565.0, QStringLiteral("99345")),
            drawWith(41, 44566.0, QStringLiteral("00000"))};
}

} // namespace vx::test
