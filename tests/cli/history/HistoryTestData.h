#pragma once

#include "cli/CliRunner.h"

#include "cli/Cli.h"
#include "support/TestSupport.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vx::test {

using namespace Qt::Literals::StringLiterals;

// The first two draws of the shipped history, in drawing order.
inline constexpr std::array<int, 20> kFirstNumbers
    = {19, 32, 18, 45, 5, 27, 57, 65, 25, 40, 8, 17, 43, 33, 69, 21, 52, 3, 31, 62};
inline constexpr std::array<int, 20> kSecondNumbers
    = {31, 1, 65, 49, 53, 7, 38, 20, 30, 57, 17, 5, 19, 55, 50, 3, 68, 40, 29, 34};
inline constexpr double kFirstDay = 44564.0; // 03.01.2022

inline QString csvLine(const QString &date, const std::array<int, 20> &numbers)
{
    QString line = date;
    for (int n : numbers)
        line += u';' + QString::number(n);
    return line;
}

inline const QString &firstLine()
{
    static const QString line = csvLine(u"03.01.2022"_s, kFirstNumbers);
    return line;
}

inline const QString &secondLine()
{
    static const QString line = csvLine(u"04.01.2022"_s, kSecondNumbers);
    return line;
}

// One stored draw built byte by byte; unused bytes stay 0.
inline QByteArray recordBytes(double day, const std::array<int, 20> &numbers, const char *plus5 = "")
{
    Bytes b(40);
    b.text(0, plus5).f64(8, day);
    for (int i = 0; i < 20; ++i)
        b.u8(16 + i, std::uint8_t(numbers[std::size_t(i)]));
    return b;
}

} // namespace vx::test
