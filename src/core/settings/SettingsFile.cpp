#include "settings/SettingsFile.h"

#include "app/Folders.h"
#include "common/BinaryIo.h"
#include "common/Messages.h"
#include "common/SafeFile.h"
#include "settings/IniFile.h"

#include <QFileInfo>

#include <cstring>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace vx {

static_assert(std::is_trivially_copyable_v<TEinstellungen>);

namespace {

constexpr std::uint8_t kNoPreset = 255;

bool isSlot(int index)
{
    return index >= 0 && index < kTicketSlots;
}

std::optional<int> preset(const std::array<std::uint8_t, 6> &bytes, int game, int listSize)
{
    if (game < 0 || game >= int(bytes.size()) || bytes[std::size_t(game)] >= listSize)
        return std::nullopt;
    return bytes[std::size_t(game)];
}

void setPreset(std::array<std::uint8_t, 6> &bytes, int game, int position, int listSize)
{
    if (game < 0 || game >= int(bytes.size()))
        return;
    bytes[std::size_t(game)] = position >= 0 && position < listSize ? std::uint8_t(position) : kNoPreset;
}

} // namespace

QByteArray encodeSettings(const TEinstellungen &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), TEinstellungen::Size);
}

TEinstellungen decodeSettings(const char *bytes)
{
    TEinstellungen record;
    std::memcpy(&record, bytes, TEinstellungen::Size);
    return record;
}

bool EinstellungenLesen(const QString &path, TEinstellungen &record, QString *errorString)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes, errorString, kMaxSettingsFileSize))
        return false;
    if (hasSettingsRecord(bytes))
        record = decodeSettings(bytes.constData());
    return true;
}

bool EinstellungenSchreiben(const QString &path, const TEinstellungen &record, QString *errorString)
{
    QByteArray bytes;
    if (QFileInfo::exists(path) && !readWholeFile(path, bytes, errorString, kMaxSettingsFileSize))
        return false;
    const QByteArray iniText = hasSettingsRecord(bytes) ? bytes.sliced(TEinstellungen::Size) : bytes;
    return writeFileAtomically(path, encodeSettings(record) + iniText, errorString, kMaxSettingsFileSize);
}

QString ticketSlotPath(const TEinstellungen &record, int index)
{
    return isSlot(index) ? readPathString(record.Dateien[std::size_t(index)]) : QString();
}

QStringList ticketSlotPaths(const TEinstellungen &record)
{
    QStringList paths;
    for (int i = 0; i < kTicketSlots; ++i) {
        const QString path = ticketSlotPath(record, i);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

SlotAddition addTicketSlot(TEinstellungen &record, const QString &path)
{
    SlotAddition result;
    for (int i = 0; i < kTicketSlots; ++i) {
        auto &slot = record.Dateien[std::size_t(i)];
        if (slot[0] != 0)
            continue;
        if (writePathString(slot, path))
            result.index = i;
        else
            result.message = withAbortNote(u"Der Pfad der Datei ist für die Datei-Liste zu lang (mehr als 255 Byte):"
                                           u"\n\n"_s
                                           + path);
        return result;
    }
    result.message = withAbortNote(u"Die Datei-Liste kann maximal 10 Einträge umfassen.\n\n"
                                   u"Bitte löschen Sie einen bestehenden Eintrag über die rechte Maustaste."_s);
    return result;
}

void removeTicketSlot(TEinstellungen &record, int index)
{
    if (!isSlot(index))
        return;
    std::move(record.Dateien.begin() + index + 1, record.Dateien.end(), record.Dateien.begin() + index);
    record.Dateien.back().fill(0);
}

QStringList comboTypItems()
{
    QStringList items{u"--"_s};
    for (int type = 2; type <= 10; ++type)
        items.append(QString::number(type));
    return items;
}

QStringList comboWieItems()
{
    return {u"nur aus Restanten"_s, u"nur aus Favoriten"_s, u"aus Restanten und Favoriten"_s, u"per Zufall"_s};
}

std::optional<int> comboTypPreset(const TEinstellungen &record, int game)
{
    return preset(record.ComboTyp, game, int(comboTypItems().size()));
}

std::optional<int> comboWiePreset(const TEinstellungen &record, int game)
{
    return preset(record.ComboWie, game, int(comboWieItems().size()));
}

void setComboTypPreset(TEinstellungen &record, int game, int position)
{
    setPreset(record.ComboTyp, game, position, int(comboTypItems().size()));
}

void setComboWiePreset(TEinstellungen &record, int game, int position)
{
    setPreset(record.ComboWie, game, position, int(comboWieItems().size()));
}

} // namespace vx
