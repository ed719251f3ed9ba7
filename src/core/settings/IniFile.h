#pragma once

#include "settings/SettingsKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace vx {

// True when the first TEinstellungen::Size bytes of a settings file are the
// binary record rather than INI text: the file is at least that long and
// those bytes hold a control byte (0x00..0x1F other than TAB, LF and CR).
// INI text never holds one, while every record does: the update flags at
// 3076 and 3078 are 0 or 1, and so is the length byte of an empty slot.
// (The first byte alone cannot tell: a slot length of 91 is a '['.)
bool hasSettingsRecord(const QByteArray &fileBytes);

// Key access to the INI text of the settings file, behind the binary record
// when there is one. Every call reads (and a write rewrites) the file anew;
// nothing is cached.
//
// Strings are written as the bytes the platform's file names hold (UTF-8
// here), so that a path keeps every character; a value that is no valid
// UTF-8 comes from an older file and reads as Latin-1. Lines end in CR LF
// (LF alone is read too). Section and
// key names compare without regard to case; the first matching section and
// the first matching key in it count. Lines starting with ';' are comments.
// Names and values are trimmed of surrounding blanks.
//
// Reads return the default for a missing file, section or key, for a file
// that cannot be read or is above kMaxSettingsFileSize, and for an integer
// value that does not parse. Writes replace the value of the key's
// line, or add the key at the end of its section, or add the section at the
// end of the file; every other byte, the record above all, stays as it was.
// A missing file is created with INI text only. Writes go through a
// temporary file; a refused write returns false with the message
// "In <path> kann nicht geschrieben werden". A write is refused too, and the
// file left as it was, when it would change whether the file reads as one
// holding the record (see hasSettingsRecord). A value with a line break, or
// a string longer than a read returns, is refused with a message of its own.
class IniFile
{
public:
    explicit IniFile(QString path)
        : m_path(std::move(path))
    {
    }

    const QString &path() const { return m_path; }

    // True when the value reads as a non-zero integer.
    bool readBool(QStringView section, QStringView key, bool defaultValue) const;
    // Decimal, or hexadecimal after "0x".
    int readInt(QStringView section, QStringView key, int defaultValue) const;
    // At most 2047 characters.
    QString readString(QStringView section, QStringView key, const QString &defaultValue = {}) const;

    bool writeBool(QStringView section, QStringView key, bool value, QString *errorString = nullptr) const;
    bool writeInt(QStringView section, QStringView key, int value, QString *errorString = nullptr) const;
    bool writeString(QStringView section, QStringView key, const QString &value, QString *errorString = nullptr) const;

    // The same for the keys of settings/SettingsKeys.h.
    bool read(const IniBoolKey &k) const { return readBool(k.section, k.key, k.defaultValue); }
    int read(const IniIntKey &k) const { return readInt(k.section, k.key, k.defaultValue); }
    QString read(const IniStringKey &k) const { return readString(k.section, k.key); }
    bool write(const IniBoolKey &k, bool value, QString *errorString = nullptr) const
    {
        return writeBool(k.section, k.key, value, errorString);
    }
    bool write(const IniIntKey &k, int value, QString *errorString = nullptr) const
    {
        return writeInt(k.section, k.key, value, errorString);
    }
    bool write(const IniStringKey &k, const QString &value, QString *errorString = nullptr) const
    {
        return writeString(k.section, k.key, value, errorString);
    }

private:
    bool writeValue(QStringView section, QStringView key, const QByteArray &value, QString *errorString) const;

    QString m_path;
};

// The integer an INI value stands for, if any: decimal with an optional
// sign, or hexadecimal after "0x" / "0X".
std::optional<int> parseIniInt(QStringView value);

} // namespace vx
