#pragma once

#include "draws/DrawRecord.h"

#include <QString>

#include <vector>

namespace vx::test {

// A long history for save tests: draws on consecutive days from 01.01.2000,
// twenty distinct numbers each. Different variants give different bytes in
// every record.
inline std::vector<TGewZahlen> saveTestHistory(int variant, int count = 50000)
{
    std::vector<TGewZahlen> draws(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TGewZahlen &d = draws[std::size_t(i)];
        const int shift = (i * 7 + variant * 13) % 51; // 0..50: numbers 1 + shift .. 20 + shift
        for (int k = 0; k < 20; ++k)
            d.GZ[std::size_t(k)] = std::uint8_t(1 + shift + (k * 3 + variant) % 20);
        d.setPlus5Text(QString::number(10000 + (i * 37 + variant * 101) % 90000));
        d.datum = 36526.0 + i;
    }
    return draws;
}

} // namespace vx::test
