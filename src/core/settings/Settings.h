#pragma once

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsRecord.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <array>

namespace vx {

// The program settings in "Einstellungen.vxo": the settings record (the
// ticket files opened at start, the two checks at start, the tip
// generator's presets) and the INI keys behind it. The windows read and
// write both here and never open the file themselves.
//
// The record lives in memory for the whole run: read once at start (load),
// edited here by the options window, written by save. The INI keys are read
// and written key by key, each access naming the file anew.
//
// Every change is announced once the store holds the new state, by
// changed(what) with the parts that changed:
//   TicketFiles, StartChecks, Presets - those parts of the record in memory
//                                        (a load that read the file, an
//                                        edit, a revert: all three),
//   Saved                             - the record was written to the file,
//   Keys                              - an INI key was written.
// A save or a key write that fails leaves the file as it was and announces
// nothing. Two requests of the options window reach the windows that act
// on them through the store as well: ticketFileAdded and presetsTransferred.
class Settings : public QObject
{
    Q_OBJECT

public:
    enum class Change {
        TicketFiles = 0x1,
        StartChecks = 0x2,
        Presets = 0x4,
        Saved = 0x8,
        Keys = 0x10,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    static constexpr int kPresetGames = 6;
    using PresetPositions = std::array<int, kPresetGames>;

    // The settings file of the data folder, wherever that is at each access
    // (the store is made before the start fixes the folder).
    explicit Settings(QObject *parent = nullptr);
    explicit Settings(QString path, QObject *parent = nullptr);

    QString path() const;
    bool fileExists() const;

    // --- The record ---------------------------------------------------------

    // Reads the record at start. A missing file is no error and reads
    // nothing; a file that cannot be read returns false with the reason and
    // leaves the record as it was. exists() tells whether a file was read.
    bool load(QString *errorString = nullptr);
    // The settings file was read at start, or the record has been saved since.
    bool exists() const { return m_exists; }
    // The record in memory, with the edits not saved yet.
    const TEinstellungen &record() const { return m_record; }

    // Edits in memory; they reach the file with the next save. A ticket
    // file goes into the first empty slot (see addTicketSlot); with openNow
    // the main window opens it at once as well.
    SlotAddition addTicketFile(const QString &path, bool openNow);
    // Empties the slot; the slots behind it move up.
    void removeTicketFile(int index);
    // The flags Gewinnreihen (draws) and Updates (version).
    void setStartChecks(bool drawCheck, bool versionCheck);
    // List positions of each game's type and method; a position outside
    // its list means no preset.
    void setPresets(const PresetPositions &types, const PresetPositions &methods);

    // Writes the record in memory to the file, keeping the INI text.
    bool save(QString *errorString = nullptr);
    // The record in memory goes back to what was read at start or last saved.
    void revert();

    // "In Tipp-Center übertragen": the tip generator takes the presets of
    // the record in memory for the games they give a type.
    void transferPresets();

    // --- The INI keys ---------------------------------------------------------

    // The key's value, or its default (also without a file).
    bool read(const IniBoolKey &key) const;
    int read(const IniIntKey &key) const;
    QString read(const IniStringKey &key) const;
    // False with the reason when the file refused the write.
    bool write(const IniBoolKey &key, bool value, QString *errorString = nullptr);
    bool write(const IniIntKey &key, int value, QString *errorString = nullptr);
    bool write(const IniStringKey &key, const QString &value, QString *errorString = nullptr);

    // The Plus 5 stake per draw the balance counts, in cents: the stored
    // one when it is 0 .. 1.000.000 €, else 75.
    qint64 plus5StakeCents() const;

Q_SIGNALS:
    void changed(vx::Settings::Changes what);
    // A ticket file was added to the record; openNow: open it now as well.
    void ticketFileAdded(const QString &path, bool openNow);
    void presetsTransferred();

private:
    bool keyWritten(bool written);

    QString m_path;
    TEinstellungen m_record;
    // The record as read at start or last saved.
    TEinstellungen m_savedRecord;
    bool m_exists = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Settings::Changes)

} // namespace vx
