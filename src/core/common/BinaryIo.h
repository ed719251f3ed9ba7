#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace vx {

// Little-endian field access for the fixed-size records of our data files.
double readDoubleLE(const std::uint8_t *p);
void writeDoubleLE(std::uint8_t *p, double value);

// Length-prefixed 8-bit strings ("short strings"): byte 0 is the length,
// the characters follow. The capacity is the number of character bytes.
// Reading clamps a length byte larger than the capacity to the capacity.
QString readShortString(std::span<const std::uint8_t> field);
// Writes at most field.size() - 1 characters, zero-fills the rest and
// returns the number of characters stored. Characters are Latin-1; others
// become '?'.
int writeShortString(std::span<std::uint8_t> field, const QString &text);

} // namespace vx
