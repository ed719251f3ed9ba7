#include "settings/SettingsFile.h"

#include "settings/IniFile.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

// Slot 1 "C:\a.qtk", slot 2 a path whose length byte is '[' (91), leftover
// bytes behind slot 1's path, a marker in every reserved area, both update
// flags on, presets in ComboTyp / ComboWie (255 = nothing chosen).
QByteArray handBuiltRecord()
{
    Bytes b(3152);
    b.text(0, "C:\\a.qtk").raw(20, {0x55, 0x66});
    b.u8(256, 91);
    for (int i = 0; i < 91; ++i)
        b.u8(257 + i, 'p');
    b.text(2560, "reserve").u8(3072, 0xA1).u8(3075, 0xA4).u8(3077, 0xB1).u8(3079, 0xC1).u8(3091, 0xCD);
    b.u8(3076, 1).u8(3078, 1);
    b.raw(3092, {0, 1, 9, 10, 255, 3}).raw(3098, {0, 3, 4, 255, 2, 1});
    b.u8(3104, 0xD1).u8(3151, 0xDF);
    return b;
}

const QByteArray kIniText = "[NeueGZ]\r\nAutoFiltern=0\r\nPosLeft=17\r\n";

} // namespace

TEST(SettingsRecord, DecodesHandBuiltBytesAndEncodesThemBack)
{
    const QByteArray bytes = handBuiltRecord();
    const TEinstellungen r = decodeSettings(bytes.constData());
    EXPECT_EQ(ticketSlotPath(r, 0), u"C:\\a.qtk"_s);
    EXPECT_EQ(ticketSlotPath(r, 1), QString(91, u'p'));
    EXPECT_EQ(r.Gewinnreihen, 1);
    EXPECT_EQ(r.Updates, 1);
    EXPECT_EQ(r.reserved3, 0xB1);
    EXPECT_EQ(r.reserved4.back(), 0xCD);
    EXPECT_EQ(comboTypPreset(r, 2), 9);
    EXPECT_EQ(comboTypPreset(r, 3), std::nullopt);
    EXPECT_EQ(comboTypPreset(r, 4), std::nullopt);
    EXPECT_EQ(comboWiePreset(r, 1), 3);
    EXPECT_EQ(comboWiePreset(r, 2), std::nullopt);
    EXPECT_EQ(encodeSettings(r), bytes);
}

TEST(SettingsFile, ReadTakesTheRecordOnlyWhereThereIsOne)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        bool recordRead;
    };
    const QByteArray longIniText = "[Druck]\r\nFormatdatei=" + QByteArray(3200, 'x') + "\r\n";
    const Case cases[] = {
        {"record and INI text", handBuiltRecord() + kIniText, true},
        {"record only", handBuiltRecord(), true},
        {"INI text only", kIniText, false},
        {"INI text longer than a record", longIniText, false},
        {"3151 bytes", handBuiltRecord().left(3151), false},
    };
    test::TempDataFolder dir;
    const QString path = dir.file(u"Einstellungen.vxo"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeBytes(path, c.file));
        TEinstellungen record;
        record.Updates = 7;
        ASSERT_TRUE(EinstellungenLesen(path, record));
        EXPECT_EQ(encodeSettings(record) == handBuiltRecord(), c.recordRead);
        if (!c.recordRead) {
            EXPECT_EQ(record.Updates, 7) << "record left unchanged";
        }
    }
    TEinstellungen record;
    QString error;
    EXPECT_FALSE(EinstellungenLesen(dir.file(u"fehlt.vxo"_s), record, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SettingsFile, SaveReplacesTheRecordAndKeepsTheIniText)
{
    TEinstellungen saved = decodeSettings(handBuiltRecord().constData());
    saved.Gewinnreihen = 0;
    removeTicketSlot(saved, 0);
    const QByteArray savedBytes = encodeSettings(saved);
    const QByteArray longIniText = "[Druck]\r\nFormatdatei=" + QByteArray(3200, 'x') + "\r\n";

    struct Case
    {
        const char *name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"missing file", {}, savedBytes},
        {"INI text only", kIniText, savedBytes + kIniText},
        {"long INI text only", longIniText, savedBytes + longIniText},
        {"record and INI text", QByteArray(3152, '\x01') + kIniText, savedBytes + kIniText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataFolder dir;
        const QString path = dir.file(u"Einstellungen.vxo"_s);
        if (!c.before.isNull()) {
            ASSERT_TRUE(test::writeBytes(path, c.before));
        }
        ASSERT_TRUE(EinstellungenSchreiben(path, saved));
        EXPECT_EQ(test::readBytes(path), c.after);

        TEinstellungen reread;
        ASSERT_TRUE(EinstellungenLesen(path, reread));
        EXPECT_EQ(reread, saved) << "reserved bytes come back as they were";
    }
}

TEST(SettingsFile, SaveIntoMissingFolderFails)
{
    test::TempDataFolder dir;
    QString error;
    EXPECT_FALSE(EinstellungenSchreiben(dir.file(u"fehlt/Einstellungen.vxo"_s), TEinstellungen{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SettingsFile, RecordAndIniKeysLiveSideBySide)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"Einstellungen.vxo"_s);
    const IniFile ini(path);
    ASSERT_TRUE(ini.write(settingskeys::AutoFiltern, true));
    ASSERT_TRUE(ini.write(settingskeys::PosLeft, 640));

    TEinstellungen record;
    addTicketSlot(record, u"[NeueGZ]"_s); // a path that looks like a section line
    record.Updates = 1;
    ASSERT_TRUE(EinstellungenSchreiben(path, record));
    ASSERT_TRUE(ini.write(settingskeys::PosLeft, 320));

    TEinstellungen reread;
    ASSERT_TRUE(EinstellungenLesen(path, reread));
    EXPECT_EQ(reread, record);
    EXPECT_EQ(ini.read(settingskeys::PosLeft), 320);
    EXPECT_TRUE(ini.read(settingskeys::AutoFiltern));
    EXPECT_EQ(test::readBytes(path).sliced(3152), QByteArray("[NeueGZ]\r\nAutoFiltern=1\r\nPosLeft=320\r\n"));
}

// On a full disk neither the record's save nor a key's write empties the
// settings file (3,196 bytes here); both say why.
TEST(SettingsFile, AFullDiskKeepsTheSettingsFile)
{
    test::SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.file(u"Einstellungen.vxo"_s);
    const IniFile ini(path);
    TEinstellungen record;
    record.Updates = 1;
    ASSERT_TRUE(EinstellungenSchreiben(path, record));
    ASSERT_TRUE(ini.write(settingskeys::PosLeft, 640));
    const QByteArray before = test::readBytes(path);
    ASSERT_TRUE(disk.fill());

    record.Updates = 0;
    QString error;
    EXPECT_FALSE(EinstellungenSchreiben(path, record, &error));
    EXPECT_EQ(error, u"Kein Speicherplatz mehr auf dem Gerät"_s);
    EXPECT_FALSE(ini.write(settingskeys::PosLeft, 320, &error));
    EXPECT_TRUE(error.endsWith(u": Kein Speicherplatz mehr auf dem Gerät"_s)) << error.toStdString();
    EXPECT_EQ(test::readBytes(path), before);
}

// A file far too large to be the settings file is neither read into memory
// nor replaced: the record, the INI keys and the file stay as they were.
TEST(SettingsFile, FileTooLargeForSettingsIsRefusedAndLeftAlone)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"Einstellungen.vxo"_s);
    ASSERT_TRUE(test::writeSparseFile(path, test::kHugeFileSize));
    TEinstellungen record = decodeSettings(handBuiltRecord().constData());
    const TEinstellungen before = record;
    QString error;
    EXPECT_FALSE(EinstellungenLesen(path, record, &error));
    EXPECT_TRUE(error.startsWith(u"Zu groß"_s)) << error.toStdString();
    EXPECT_EQ(encodeSettings(record), encodeSettings(before));
    error.clear();
    EXPECT_FALSE(EinstellungenSchreiben(path, record, &error));
    EXPECT_TRUE(error.startsWith(u"Zu groß"_s)) << error.toStdString();

    const IniFile ini(path);
    EXPECT_EQ(ini.read(settingskeys::PosLeft), 500);
    EXPECT_FALSE(ini.write(settingskeys::PosLeft, 1));
    EXPECT_EQ(QFileInfo(path).size(), test::kHugeFileSize);
}

TEST(TicketSlots, PathsKeepEveryCharacterOrAreRefused)
{
    TEinstellungen r;
    // Characters beyond Latin-1 survive: the bytes are those of the file name.
    const QString greek = u"/home/σοφία/Schein ä €.qtk"_s;
    EXPECT_EQ(addTicketSlot(r, greek).index, 0);
    EXPECT_EQ(ticketSlotPath(r, 0), greek);
    EXPECT_EQ(r.Dateien[0][0], greek.toUtf8().size());

    // 255 bytes fit; 256 bytes are refused with a message, not cut.
    const QString fits = u"/"_s + QString(127, u'ä');     // 1 + 254 bytes
    const QString tooLong = u"/x"_s + QString(127, u'ä'); // 2 + 254 bytes
    EXPECT_EQ(addTicketSlot(r, fits).index, 1);
    EXPECT_EQ(ticketSlotPath(r, 1), fits);
    const SlotAddition refused = addTicketSlot(r, tooLong);
    EXPECT_EQ(refused.index, -1);
    EXPECT_TRUE(refused.message.contains(tooLong));
    EXPECT_TRUE(refused.message.endsWith(u"Ich breche erst einmal ab."_s));
    EXPECT_EQ(r.Dateien[2], (std::array<std::uint8_t, 256>{}));

    for (int i = 2; i < kTicketSlots; ++i)
        EXPECT_EQ(addTicketSlot(r, u"/s/%1.qtk"_s.arg(i)).index, i);
    const SlotAddition eleventh = addTicketSlot(r, u"/s/elf.qtk"_s);
    EXPECT_EQ(eleventh.index, -1);
    EXPECT_EQ(eleventh.message,
              u"Die Datei-Liste kann maximal 10 Einträge umfassen.\n\nBitte löschen Sie einen "
              u"bestehenden Eintrag über die rechte Maustaste.\n\nIch breche erst einmal ab."_s);
    EXPECT_EQ(ticketSlotPaths(r).size(), 10);
}

TEST(TicketSlots, OldSingleBytePathsStillRead)
{
    Bytes b(3152);
    b.raw(0, {8, '/', 0xE4, 'r', 'g', '.', 'q', 't', 'k'}); // "/ärg.qtk" in the old code page
    EXPECT_EQ(ticketSlotPath(decodeSettings(b.bytes().constData()), 0), u"/ärg.qtk"_s);
}

TEST(TicketSlots, RemoveMovesTheFollowingSlotsUp)
{
    TEinstellungen r;
    for (int i = 0; i < kTicketSlots; ++i)
        addTicketSlot(r, u"/s/%1.qtk"_s.arg(i + 1));
    const auto slot10 = r.Dateien[9];
    removeTicketSlot(r, 1);
    EXPECT_EQ(ticketSlotPath(r, 0), u"/s/1.qtk"_s);
    EXPECT_EQ(ticketSlotPath(r, 1), u"/s/3.qtk"_s);
    EXPECT_EQ(r.Dateien[8], slot10);
    EXPECT_EQ(r.Dateien[9], (std::array<std::uint8_t, 256>{}));
    EXPECT_EQ(addTicketSlot(r, u"/s/neu.qtk"_s).index, 9);

    removeTicketSlot(r, 9);
    removeTicketSlot(r, -1);
    removeTicketSlot(r, 10);
    EXPECT_EQ(ticketSlotPaths(r).size(), 9);
}

TEST(TicketSlots, PathBehindAnEmptySlotIsStillListed)
{
    Bytes b(3152);
    b.text(256, "/s/zwei.qtk");
    const TEinstellungen r = decodeSettings(b.bytes().constData());
    EXPECT_EQ(ticketSlotPaths(r), QStringList{u"/s/zwei.qtk"_s});
}

TEST(ComboPresets, PositionsOutsideTheListsMeanNoPreset)
{
    EXPECT_EQ(comboTypItems().size(), 10);
    EXPECT_EQ(comboTypItems().first(), u"--"_s);
    EXPECT_EQ(comboTypItems().last(), u"10"_s);
    EXPECT_EQ(comboWieItems().size(), 4);

    TEinstellungen r;
    setComboTypPreset(r, 0, 9);
    setComboTypPreset(r, 1, -1);
    setComboWiePreset(r, 5, 4);
    setComboWiePreset(r, 6, 1); // no game 7: ignored
    EXPECT_EQ(r.ComboTyp[0], 9);
    EXPECT_EQ(r.ComboTyp[1], 255);
    EXPECT_EQ(r.ComboWie[5], 255);
    EXPECT_EQ(comboTypPreset(r, 0), 9);
    EXPECT_EQ(comboTypPreset(r, 1), std::nullopt);
    EXPECT_EQ(comboWiePreset(r, 0), 0);
    EXPECT_EQ(comboWiePreset(r, 6), std::nullopt);
}
