#include "draws/DrawRecord.h"

#include "common/BinaryIo.h"

#include <algorithm>

namespace vx {

TGewZahlen TGewZahlen::fromBytes(const std::uint8_t *bytes)
{
    TGewZahlen r;
    std::copy_n(bytes, 6, r.plus5.begin());
    std::copy_n(bytes + 6, 2, r.unused1.begin());
    r.datum = readDoubleLE(bytes + 8);
    std::copy_n(bytes + 16, 20, r.GZ.begin());
    std::copy_n(bytes + 36, 4, r.unused2.begin());
    return r;
}

void TGewZahlen::toBytes(std::uint8_t *bytes) const
{
    std::copy(plus5.begin(), plus5.end(), bytes);
    std::copy(unused1.begin(), unused1.end(), bytes + 6);
    writeDoubleLE(bytes + 8, datum);
    std::copy(GZ.begin(), GZ.end(), bytes + 16);
    std::copy(unused2.begin(), unused2.end(), bytes + 36);
}

QString TGewZahlen::plus5Text() const
{
    return readShortString(plus5);
}

void TGewZahlen::setPlus5Text(const QString &digits)
{
    writeShortString(plus5, digits);
}

NumberSet TGewZahlen::numberSet() const
{
    NumberSet set;
    for (std::uint8_t b : GZ)
        set.insert(b);
    return set;
}

} // namespace vx
