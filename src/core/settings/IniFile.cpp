#include "settings/IniFile.h"

#include "common/BinaryIo.h"
#include "common/SafeFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr qsizetype kMaxStringLength = 2047;

// One line of the INI text, as offsets into the whole file.
struct Line
{
    qsizetype start = 0;
    qsizetype contentEnd = 0; // before CR LF / LF
    qsizetype end = 0;        // after the line break
    bool terminated = false;  // ends with a line break
};

bool isHexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
}

bool sameName(QByteArrayView name, QStringView wanted)
{
    return QString::fromLatin1(name.trimmed()).compare(wanted, Qt::CaseInsensitive) == 0;
}

// Where a section and a key stand in the file.
struct Location
{
    QByteArray bytes;
    QList<Line> lines;
    qsizetype section = -1;       // index of the section line
    qsizetype lastInSection = -1; // last non-blank line of the section
    qsizetype key = -1;           // index of the key line
    qsizetype valueStart = 0;     // first byte of the key's value
};

class IniText
{
public:
    IniText(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        qsizetype pos = hasSettingsRecord(m_bytes) ? TEinstellungen::Size : 0;
        while (pos < m_bytes.size()) {
            const qsizetype lf = m_bytes.indexOf('\n', pos);
            Line line;
            line.start = pos;
            line.terminated = lf >= 0;
            line.end = line.terminated ? lf + 1 : m_bytes.size();
            line.contentEnd = line.terminated ? lf : m_bytes.size();
            if (line.contentEnd > line.start && m_bytes.at(line.contentEnd - 1) == '\r')
                --line.contentEnd;
            m_lines.append(line);
            pos = line.end;
        }
    }

    Location locate(QStringView section, QStringView key) const
    {
        Location at{m_bytes, m_lines};
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QByteArrayView text = content(i).trimmed();
            if (text.startsWith('[')) {
                if (at.section >= 0)
                    break;
                const qsizetype close = text.indexOf(']');
                if (close > 0 && sameName(text.sliced(1, close - 1), section))
                    at.section = at.lastInSection = i;
                continue;
            }
            if (at.section < 0 || text.isEmpty())
                continue;
            at.lastInSection = i;
            const qsizetype eq = text.indexOf('=');
            if (at.key >= 0 || text.startsWith(';') || eq < 0 || !sameName(text.first(eq), key))
                continue;
            at.key = i;
            const QByteArrayView raw = content(i);
            qsizetype v = raw.indexOf('=') + 1;
            while (v < raw.size() && (raw.at(v) == ' ' || raw.at(v) == '\t'))
                ++v;
            at.valueStart = m_lines.at(i).start + v;
        }
        return at;
    }

    QByteArrayView content(qsizetype i) const
    {
        const Line &l = m_lines.at(i);
        return QByteArrayView(m_bytes).sliced(l.start, l.contentEnd - l.start);
    }

private:
    QByteArray m_bytes;
    QList<Line> m_lines;
};

std::optional<QByteArray> readValue(const QString &path, QStringView section, QStringView key)
{
    QByteArray bytes;
    if (!QFileInfo::exists(path) || !readWholeFile(path, bytes, nullptr, kMaxSettingsFileSize))
        return std::nullopt;
    const Location at = IniText(bytes).locate(section, key);
    if (at.key < 0)
        return std::nullopt;
    const Line &line = at.lines.at(at.key);
    return at.bytes.sliced(at.valueStart, line.contentEnd - at.valueStart).trimmed();
}

// The file with the key set to value; every other byte as it was.
QByteArray withValue(const QByteArray &bytes, QStringView section, QStringView key, const QByteArray &value)
{
    const Location at = IniText(bytes).locate(section, key);
    QByteArray result = bytes;
    const QByteArray keyLine = key.toLatin1() + '=' + value + "\r\n";
    if (at.key >= 0) {
        const Line &line = at.lines.at(at.key);
        return result.replace(at.valueStart, line.contentEnd - at.valueStart, value);
    }
    if (at.section >= 0) {
        const Line &line = at.lines.at(at.lastInSection);
        return result.insert(line.end, (line.terminated ? QByteArray() : QByteArray("\r\n")) + keyLine);
    }
    const qsizetype textStart = hasSettingsRecord(bytes) ? TEinstellungen::Size : 0;
    if (result.size() > textStart && !result.endsWith('\n'))
        result += "\r\n";
    return result + '[' + section.toLatin1() + "]\r\n" + keyLine;
}

} // namespace

bool hasSettingsRecord(const QByteArray &fileBytes)
{
    if (fileBytes.size() < TEinstellungen::Size)
        return false;
    const auto begin = fileBytes.cbegin();
    return std::any_of(begin, begin + TEinstellungen::Size, [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
    });
}

std::optional<int> parseIniInt(QStringView value)
{
    const QStringView v = value.trimmed();
    if (v.startsWith(u"0x"_s, Qt::CaseInsensitive)) {
        const QStringView digits = v.sliced(2);
        const bool hex
            = !digits.isEmpty() && digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), isHexDigit);
        if (!hex)
            return std::nullopt;
        return int(std::uint32_t(digits.toUInt(nullptr, 16)));
    }
    bool ok = false;
    const int n = v.toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool IniFile::readBool(QStringView section, QStringView key, bool defaultValue) const
{
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

int IniFile::readInt(QStringView section, QStringView key, int defaultValue) const
{
    const std::optional<QByteArray> value = readValue(m_path, section, key);
    if (!value)
        return defaultValue;
    return parseIniInt(QString::fromLatin1(*value)).value_or(defaultValue);
}

QString IniFile::readString(QStringView section, QStringView key, const QString &defaultValue) const
{
    const std::optional<QByteArray> value = readValue(m_path, section, key);
    return value ? pathFromBytes(*value).left(kMaxStringLength) : defaultValue;
}

bool IniFile::writeBool(QStringView section, QStringView key, bool value, QString *errorString) const
{
    return writeValue(section, key, value ? "1" : "0", errorString);
}

bool IniFile::writeInt(QStringView section, QStringView key, int value, QString *errorString) const
{
    return writeValue(section, key, QByteArray::number(value), errorString);
}

bool IniFile::writeString(QStringView section, QStringView key, const QString &value, QString *errorString) const
{
    // A longer text would come back cut, that is lost.
    if (value.size() > kMaxStringLength) {
        if (errorString)
            *errorString = u"Der Wert für „%1“ ist zu lang für die Einstellungen (mehr als %2 Zeichen)."_s.arg(key).arg(
                kMaxStringLength);
        return false;
    }
    return writeValue(section, key, pathToBytes(value), errorString);
}

bool IniFile::writeValue(QStringView section, QStringView key, const QByteArray &value, QString *errorString) const
{
    // A line break would start lines of its own in the file.
    const auto breaksLines
        = [](QByteArrayView text) { return text.contains('\n') || text.contains('\r') || text.contains('\0'); };
    if (breaksLines(section.toUtf8()) || breaksLines(key.toUtf8()) || breaksLines(value)) {
        if (errorString)
            *errorString
                = u"Der Wert für „%1“ enthält einen Zeilenumbruch und kann nicht gespeichert werden."_s.arg(key);
        return false;
    }
    QByteArray bytes;
    // An existing file that cannot be read is not replaced.
    QString reason;
    bool ok = !QFileInfo::exists(m_path) || readWholeFile(m_path, bytes, &reason, kMaxSettingsFileSize);
    const QByteArray changed = ok ? withValue(bytes, section, key, value) : QByteArray();
    // Nor is one that would then be taken for the other kind: INI text with
    // a control character that grows past the record's size would read as a
    // record, and every key in it would be lost (and the other way round).
    ok = ok && hasSettingsRecord(changed) == hasSettingsRecord(bytes)
        && writeFileAtomically(m_path, changed, &reason, kMaxSettingsFileSize);
    if (!ok && errorString)
        *errorString = u"In "_s + m_path + u" kann nicht geschrieben werden"_s
            + (reason.isEmpty() ? QString() : u": "_s + reason);
    return ok;
}

} // namespace vx
