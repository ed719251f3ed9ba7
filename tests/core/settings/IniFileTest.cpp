#include "settings/IniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

namespace keys = settingskeys;

// A record whose bytes look like INI lines, which no read may take: slot 1
// holds 91 characters, so the file starts with '[' and reads as
// "[NeueGZ]" followed by key lines.
QByteArray recordWithIniLookalikes()
{
    Bytes b(3152);
    const QByteArray path = QByteArray("NeueGZ]\r\nPosLeft=1\r\nPosTop=2\r\n").leftJustified(91, 'x');
    b.u8(0, std::uint8_t(path.size()));
    for (int i = 0; i < path.size(); ++i)
        b.u8(1 + i, std::uint8_t(path.at(i)));
    b.text(256, "\n[Druck]\nFormatdatei=falsch\n");
    b.u8(3076, 1);
    return b;
}

class IniFileTest : public ::testing::Test
{
protected:
    test::TempDataFolder dir;
    QString path = dir.file(u"Einstellungen.vxo"_s);
    IniFile ini{path};

    void setFile(const QByteArray &bytes) { ASSERT_TRUE(test::writeBytes(path, bytes)); }
    QByteArray file() const { return test::readBytes(path); }
};

} // namespace

TEST_F(IniFileTest, ReadsValuesAndFallsBackToDefaults)
{
    setFile("; Kommentar\r\n"
            "AutoDelete=0\r\n" // before any section: belongs to none
            "[neuegz]\r\n"
            "  autodelete = 2 \r\n"
            "PosLeft=0x1F4\n"
            "PosTop=abc\r\n"
            "Transfer=0\r\n"
            "AutoFiltern=ja\r\n"
            "[Druck]\r\n"
            "Formatdatei= C:\\Formate\\a.vxdr \r\n"
            "Fragen=0\r\n"
            "Zusatz1=-1\r\n"
            "[NeueGZ]\r\n"
            "Transfer=1\r\n"); // second section of the same name: ignored
    EXPECT_TRUE(ini.read(keys::AutoDelete)) << "2 reads as true, names ignore case";
    EXPECT_EQ(ini.read(keys::PosLeft), 500);
    EXPECT_EQ(ini.read(keys::PosTop), 200) << "letters give the default";
    EXPECT_FALSE(ini.read(keys::Transfer));
    EXPECT_TRUE(ini.read(keys::AutoFiltern)) << "a word gives the default";
    EXPECT_EQ(ini.read(keys::Formatdatei), u"C:\\Formate\\a.vxdr"_s);
    EXPECT_FALSE(ini.read(keys::Fragen));
    EXPECT_TRUE(ini.read(keys::Zusatz1));
    EXPECT_FALSE(ini.read(keys::Zusatz2)) << "missing key";
    EXPECT_EQ(ini.readInt(u"Fehlt", u"PosLeft", 42), 42) << "missing section";
}

TEST(IniFile, MissingFileReadsDefaults)
{
    test::TempDataFolder dir;
    const IniFile ini(dir.file(u"fehlt.vxo"_s));
    EXPECT_TRUE(ini.read(settingskeys::Fragen));
    EXPECT_EQ(ini.read(settingskeys::PosTop), 200);
    EXPECT_EQ(ini.readString(u"Druck", u"Formatdatei", u"vorgabe"_s), u"vorgabe"_s);
}

TEST(IniFile, ParsesIntegers)
{
    const struct
    {
        QString text;
        std::optional<int> value;
    } cases[] = {
        {u"500"_s, 500},   {u"-12"_s, -12},       {u"+7"_s, 7},     {u" 8 "_s, 8},          {u"0x1F4"_s, 500},
        {u"0X1f4"_s, 500}, {u"0xFFFFFFFF"_s, -1}, {u"0x"_s, {}},    {u"0x1G"_s, {}},        {u"0x123456789"_s, {}},
        {u"abc"_s, {}},    {u""_s, {}},           {u"12abc"_s, {}}, {u"99999999999"_s, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseIniInt(c.text), c.value) << c.text.toStdString();
}

TEST_F(IniFileTest, StringsAreCutTo2047Characters)
{
    setFile("[Druck]\r\nFormatdatei=" + QByteArray(3000, 'y') + "\xE4\r\n");
    EXPECT_EQ(ini.read(keys::Formatdatei), QString(2047, u'y'));
}

TEST_F(IniFileTest, PathsKeepEveryCharacter)
{
    // The bytes of the file name; an older file's single-byte text still reads.
    ASSERT_TRUE(ini.write(keys::Formatdatei, u"/home/σοφία/Übung €.vxdr"_s));
    EXPECT_EQ(file(), "[Druck]\r\nFormatdatei=" + u"/home/σοφία/Übung €.vxdr"_s.toUtf8() + "\r\n");
    EXPECT_EQ(ini.read(keys::Formatdatei), u"/home/σοφία/Übung €.vxdr"_s);
    setFile("[Druck]\r\nFormatdatei=C:/\xDC"
            "bung.vxdr\r\n");
    EXPECT_EQ(ini.read(keys::Formatdatei), u"C:/Übung.vxdr"_s);
}

TEST_F(IniFileTest, ValuesThatWouldNotComeBackAreRefused)
{
    const QByteArray before = "[Druck]\r\nFormatdatei=/alt.vxdr\r\n";
    const struct
    {
        const char *name;
        QString value;
        QString message;
    } cases[] = {
        {"line feed", u"/a\n[NeueGZ]\nPosLeft=1"_s,
         u"Der Wert für „Formatdatei“ enthält einen Zeilenumbruch und kann nicht gespeichert werden."_s},
        {"carriage return", u"/a\r.vxdr"_s,
         u"Der Wert für „Formatdatei“ enthält einen Zeilenumbruch und kann nicht gespeichert werden."_s},
        {"longer than a read returns", QString(2048, u'p'),
         u"Der Wert für „Formatdatei“ ist zu lang für die Einstellungen (mehr als 2047 Zeichen)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setFile(before);
        QString error;
        EXPECT_FALSE(ini.write(keys::Formatdatei, c.value, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(file(), before);
    }
    ASSERT_TRUE(ini.write(keys::Formatdatei, QString(2047, u'p')));
    EXPECT_EQ(ini.read(keys::Formatdatei), QString(2047, u'p'));
}

TEST_F(IniFileTest, FirstWriteCreatesIniTextOnly)
{
    ASSERT_TRUE(ini.write(keys::AutoFiltern, true));
    ASSERT_TRUE(ini.write(keys::AutoDelete, true));
    ASSERT_TRUE(ini.write(keys::Transfer, false));
    ASSERT_TRUE(ini.write(keys::PosLeft, 500));
    ASSERT_TRUE(ini.write(keys::PosTop, -20));
    EXPECT_EQ(file(),
              QByteArray("[NeueGZ]\r\nAutoFiltern=1\r\nAutoDelete=1\r\nTransfer=0\r\n"
                         "PosLeft=500\r\nPosTop=-20\r\n"));
}

TEST_F(IniFileTest, WritesChangeOnlyTheKeysLine)
{
    const struct
    {
        const char *name;
        QByteArray before;
        QByteArray after; // after PosLeft := 640
    } cases[] = {
        {"replace the value, keep spacing and other lines",
         "; Kopf\n[NeueGZ]\r\nAutoFiltern=0\r\nposleft = 12  \r\nPosTop=3\r\n[Druck]\r\n",
         "; Kopf\n[NeueGZ]\r\nAutoFiltern=0\r\nposleft = 640\r\nPosTop=3\r\n[Druck]\r\n"},
        {"add the key behind the last line of its section", "[NeueGZ]\r\nAutoFiltern=0\r\n\r\n[Druck]\r\nFragen=1\r\n",
         "[NeueGZ]\r\nAutoFiltern=0\r\nPosLeft=640\r\n\r\n[Druck]\r\nFragen=1\r\n"},
        {"add the key to a last line without line break", "[NeueGZ]\r\nPosTop=3",
         "[NeueGZ]\r\nPosTop=3\r\nPosLeft=640\r\n"},
        {"add the section at the end", "[Druck]\r\nFragen=1", "[Druck]\r\nFragen=1\r\n[NeueGZ]\r\nPosLeft=640\r\n"},
        {"empty file", "", "[NeueGZ]\r\nPosLeft=640\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setFile(c.before);
        ASSERT_TRUE(ini.write(keys::PosLeft, 640));
        EXPECT_EQ(file(), c.after);
        EXPECT_EQ(ini.read(keys::PosLeft), 640);
    }
}

TEST_F(IniFileTest, RecordBytesAreNeverReadOrTouched)
{
    const QByteArray record = recordWithIniLookalikes();
    setFile(record);
    EXPECT_EQ(ini.read(keys::PosLeft), 500);
    EXPECT_EQ(ini.read(keys::Formatdatei), QString());

    ASSERT_TRUE(ini.write(keys::PosTop, 250));
    ASSERT_TRUE(ini.write(keys::Formatdatei, u"/f.vxdr"_s));
    ASSERT_TRUE(ini.write(keys::PosLeft, 7));
    EXPECT_EQ(file(), record + "[NeueGZ]\r\nPosTop=250\r\nPosLeft=7\r\n[Druck]\r\nFormatdatei=/f.vxdr\r\n");
    EXPECT_EQ(ini.read(keys::PosTop), 250);
}

TEST_F(IniFileTest, RefusedWriteNamesThePath)
{
    const IniFile nowhere(dir.file(u"fehlt/Einstellungen.vxo"_s));
    QString error;
    EXPECT_FALSE(nowhere.write(keys::PosLeft, 1, &error));
    EXPECT_TRUE(error.startsWith(u"In "_s + nowhere.path() + u" kann nicht geschrieben werden: "_s))
        << error.toStdString();
}

// Whether a file holds the record is told from its first 3152 bytes, so a
// write that moves text across that mark could turn INI text into a record
// or a record into text. Such a write is refused and the file kept.
TEST_F(IniFileTest, WriteThatWouldChangeWhatTheFileIsIsRefused)
{
    // Text with a DOS end-of-file mark, 2 bytes short of the record's size.
    const QByteArray head = "[NeueGZ]\r\nPosLeft=12345\r\n";
    const QByteArray growing = head + "; " + QByteArray(3152 - 2 - head.size() - 5, '-') + "\r\n\x1a";
    // Text of 3152 bytes and more whose control character sits behind them.
    const QByteArray shrinking = head + "; " + QByteArray(3152 - head.size() - 2, '-') + "\x1a\r\n; Ende\r\n";
    const struct
    {
        const char *name;
        QByteArray before;
        int value;
    } cases[] = {
        {"text that would read as a record", growing, 1234567},
        {"text whose control character would move into the first 3152 bytes", shrinking, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setFile(c.before);
        ASSERT_FALSE(hasSettingsRecord(c.before));
        QString error;
        EXPECT_FALSE(ini.write(keys::PosLeft, c.value, &error));
        EXPECT_EQ(error, u"In "_s + path + u" kann nicht geschrieben werden"_s);
        EXPECT_EQ(file(), c.before);
        EXPECT_EQ(ini.read(keys::PosLeft), 12345);
        EXPECT_TRUE(ini.write(keys::PosLeft, 54321)) << "a write of the same length is fine";
    }
}
