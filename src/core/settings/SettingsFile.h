#pragma once

#include "settings/SettingsRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vx {

// The largest settings file read: the record and a few lines of INI text.
inline constexpr qint64 kMaxSettingsFileSize = 1024 * 1024;

QByteArray encodeSettings(const TEinstellungen &record);
// Decodes the record from TEinstellungen::Size bytes.
TEinstellungen decodeSettings(const char *bytes);

// Reads the record from the start of the settings file. A file that holds
// no record (shorter than the record, or INI text only; see
// hasSettingsRecord) leaves the record unchanged and is no error. A missing
// or unreadable file, or one above kMaxSettingsFileSize, returns false with
// the reason.
bool EinstellungenLesen(const QString &path, TEinstellungen &record, QString *errorString = nullptr);
// Writes the record as the first bytes of the settings file, through a
// temporary file. The INI text of the file is kept behind the record: the
// text after an old record, or the whole file when it held text only. An
// existing file that cannot be read is left alone (false).
bool EinstellungenSchreiben(const QString &path, const TEinstellungen &record, QString *errorString = nullptr);

// Ticket-file slots 0..9 (slot 1 is index 0). The used slots form one run
// from the first slot.
QString ticketSlotPath(const TEinstellungen &record, int index);
// Paths of the non-empty slots in slot order (a used slot behind an empty
// one counts too).
QStringList ticketSlotPaths(const TEinstellungen &record);
// Stores the path in the first empty slot, as the bytes the platform's file
// names hold. A path of more than 255 bytes is refused rather than cut, so
// that no path is ever lost without a word, and so is an eleventh path.
struct SlotAddition
{
    int index = -1;  // the slot, or -1 when refused
    QString message; // why it was refused
};
SlotAddition addTicketSlot(TEinstellungen &record, const QString &path);
// Empties slot index; the following slots move up and the last is emptied.
void removeTicketSlot(TEinstellungen &record, int index);

// The lists the ComboTyp and ComboWie presets point into.
QStringList comboTypItems(); // "--", "2" .. "10"
QStringList comboWieItems(); // "nur aus Restanten" .. "per Zufall"
// The preset of game 0..5 as a list position, or nullopt when the byte is
// no position of its list (255 = nothing chosen).
std::optional<int> comboTypPreset(const TEinstellungen &record, int game);
std::optional<int> comboWiePreset(const TEinstellungen &record, int game);
// A position outside the list is stored as 255.
void setComboTypPreset(TEinstellungen &record, int game, int position);
void setComboWiePreset(TEinstellungen &record, int game, int position);

} // namespace vx
