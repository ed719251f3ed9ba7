#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// Paths in 8-bit text are kept as the bytes the platform's file names hold
// (UTF-8 here), so that every path survives. Bytes that are no valid UTF-8
// come from files of the old single-byte code page and read as Latin-1.
QByteArray pathToBytes(const QString &path);
QString pathFromBytes(QByteArrayView bytes);
// A path in a length-prefixed field. Writing refuses (false, field
// unchanged) a path whose bytes do not fit, instead of cutting it.
QString readPathString(std::span<const std::uint8_t> field);
bool writePathString(std::span<std::uint8_t> field, const QString &path);

} // namespace vx
