#include "settings/Settings.h"

#include "settings/IniFile.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

using Change = Settings::Change;

const QByteArray kIniText = "[NeueGZ]\r\nAutoFiltern=0\r\nPosLeft=17\r\n";

// The parts each changed() carried, in order.
QList<Settings::Changes> announced(const QSignalSpy &spy)
{
    QList<Settings::Changes> parts;
    for (const QList<QVariant> &arguments : spy)
        parts.append(arguments.at(0).value<Settings::Changes>());
    return parts;
}

class SettingsStoreTest : public ::testing::Test
{
protected:
    QString path() const { return folder.file(u"Einstellungen.vxo"_s); }
    QString ticket(const char *name) const { return folder.file(QString::fromLatin1(name) + u".qtk"_s); }

    // A file saved by an earlier run: one ticket file, the draw check, a preset.
    void writeEarlierRun()
    {
        TEinstellungen record;
        ASSERT_GE(addTicketSlot(record, ticket("Alpha")).index, 0);
        record.Gewinnreihen = 1;
        setComboTypPreset(record, 0, 4);
        ASSERT_TRUE(EinstellungenSchreiben(path(), record));
        ASSERT_TRUE(IniFile(path()).write(settingskeys::PosLeft, 17));
    }

    test::TempDataFolder folder;
};

} // namespace

TEST_F(SettingsStoreTest, LoadTakesTheRecordOfTheFileWhenThereIsOne)
{
    Settings settings;
    EXPECT_EQ(settings.path(), path()) << "the data folder's file";
    QSignalSpy changed(&settings, &Settings::changed);

    // No file: nothing read, nothing announced, no error.
    EXPECT_TRUE(settings.load());
    EXPECT_FALSE(settings.exists());
    EXPECT_EQ(settings.record(), TEinstellungen{});
    EXPECT_TRUE(changed.isEmpty());

    writeEarlierRun();
    ASSERT_TRUE(settings.load());
    EXPECT_TRUE(settings.exists());
    EXPECT_EQ(ticketSlotPaths(settings.record()), QStringList{ticket("Alpha")});
    EXPECT_EQ(settings.record().Gewinnreihen, 1);
    EXPECT_EQ(comboTypPreset(settings.record(), 0), 4);
    EXPECT_EQ(announced(changed),
              QList<Settings::Changes>{Change::TicketFiles | Change::StartChecks | Change::Presets});

    // A file that cannot be read: the reason, and the settings count as missing.
    Settings unreadable(folder.path());
    QString error;
    EXPECT_FALSE(unreadable.load(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(unreadable.exists());
}

// Edits live in memory and announce their part; only a save writes them,
// keeping the INI text, and a revert goes back to what was last saved.
TEST_F(SettingsStoreTest, EditsReachTheFileOnlyWithASave)
{
    writeEarlierRun();
    const QByteArray earlier = test::readBytes(path());
    Settings settings(path());
    ASSERT_TRUE(settings.load());
    QSignalSpy changed(&settings, &Settings::changed);
    QSignalSpy added(&settings, &Settings::ticketFileAdded);

    EXPECT_EQ(settings.addTicketFile(ticket("Beta"), true).index, 1);
    EXPECT_EQ(settings.addTicketFile(ticket("Gamma"), false).index, 2);
    settings.removeTicketFile(0);
    settings.setStartChecks(false, true);
    settings.setStartChecks(false, true); // no change: nothing to announce
    settings.setPresets({9, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, -1});
    EXPECT_EQ(announced(changed),
              (QList<Settings::Changes>{Change::TicketFiles, Change::TicketFiles, Change::TicketFiles,
                                        Change::StartChecks, Change::Presets}));
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0], (QList<QVariant>{ticket("Beta"), true}));
    EXPECT_EQ(added[1], (QList<QVariant>{ticket("Gamma"), false}));
    EXPECT_EQ(test::readBytes(path()), earlier);

    changed.clear();
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(announced(changed), QList<Settings::Changes>{Change::Saved});
    TEinstellungen stored;
    ASSERT_TRUE(EinstellungenLesen(path(), stored));
    EXPECT_EQ(stored, settings.record());
    EXPECT_EQ(ticketSlotPaths(stored), (QStringList{ticket("Beta"), ticket("Gamma")}));
    EXPECT_EQ(stored.Gewinnreihen, 0);
    EXPECT_EQ(stored.Updates, 1);
    EXPECT_EQ(comboTypPreset(stored, 0), 9);
    EXPECT_EQ(comboWiePreset(stored, 5), std::nullopt);
    EXPECT_EQ(settings.read(settingskeys::PosLeft), 17) << "the INI text stays behind the record";

    changed.clear();
    settings.removeTicketFile(0);
    settings.setStartChecks(true, true);
    settings.revert();
    EXPECT_EQ(settings.record(), stored);
    EXPECT_EQ(announced(changed).last(), Change::TicketFiles | Change::StartChecks | Change::Presets);
}

// The record does not fit behind INI text that fills the file's bound: the
// save is refused, the file stays, nothing is announced and the edit stays
// in memory, unsaved.
TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFileAndAnnouncesNothing)
{
    QByteArray full = "[Druck]\r\n";
    full += QByteArray(kMaxSettingsFileSize - full.size() - 2, ';') + "\r\n";
    ASSERT_TRUE(test::writeBytes(path(), full));
    Settings settings(path());
    ASSERT_TRUE(settings.load());
    settings.setStartChecks(true, false);
    QSignalSpy changed(&settings, &Settings::changed);

    QString error;
    EXPECT_FALSE(settings.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(test::readBytes(path()), full);
    EXPECT_EQ(settings.record().Gewinnreihen, 1);
    settings.revert();
    EXPECT_EQ(settings.record().Gewinnreihen, 0);
}

TEST_F(SettingsStoreTest, KeysAreReadAndWrittenInTheFileItself)
{
    Settings settings(path());
    QSignalSpy changed(&settings, &Settings::changed);
    EXPECT_FALSE(settings.fileExists());
    EXPECT_EQ(settings.read(settingskeys::PosTop), 200);
    EXPECT_TRUE(settings.read(settingskeys::Fragen));

    ASSERT_TRUE(settings.write(settingskeys::PosTop, 45));
    ASSERT_TRUE(settings.write(settingskeys::Fragen, false));
    ASSERT_TRUE(settings.write(settingskeys::Formatdatei, u"/tmp/Schein.vxdr"_s));
    EXPECT_EQ(announced(changed), QList<Settings::Changes>(3, Change::Keys));
    EXPECT_TRUE(settings.fileExists());
    EXPECT_EQ(IniFile(path()).read(settingskeys::PosTop), 45);
    EXPECT_EQ(Settings(path()).read(settingskeys::Formatdatei), u"/tmp/Schein.vxdr"_s);
    EXPECT_FALSE(Settings(path()).read(settingskeys::Fragen));

    // A refused write says why and announces nothing.
    changed.clear();
    QString error;
    EXPECT_FALSE(settings.write(settingskeys::Formatdatei, u"zwei\nZeilen"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
}
