#include "cli/CliRunner.h"

#include "support/TestSupport.h"
#include "tickets/TipLineImport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

using test::runTool;

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList importArgs(const QString &type, const QString &stake, const QString &in, const QString &out)
{
    return {u"ticket"_s, u"import-lines"_s, u"--type"_s, type, u"--stake"_s, stake, in, out};
}

// Line i (1..count) holds i, i + 10, i + 20 and i + 30, separated as a
// spreadsheet export does.
QByteArray lines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i) + ';' + QByteArray::number(i + 10) + ';' + QByteArray::number(i + 20) + ';'
            + QByteArray::number(i + 30) + "\r\n";
    return text;
}

} // namespace

TEST(CliImportLines, WritesSixLinesPerFileAndNamesEachFile)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.txt"_s);
    ASSERT_TRUE(test::writeBytes(in, "\xEF\xBB\xBF" + lines(14)));
    const test::CliResult r = runTool(importArgs(u"4"_s, u"3"_s, in, dir.file(u"Mai.qtk"_s)));
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(r.out, dir.file(u"Mai-1.qtk;6\n"_s) + dir.file(u"Mai-2.qtk;6\n"_s) + dir.file(u"Mai-3.qtk;2\n"_s));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s, u"tipps.txt"_s}));
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-3.qtk"_s)),
              Bytes(79).raw(0, {13, 23, 33, 43}).raw(10, {14, 24, 34, 44}).raw(60, {4, 4}).raw(66, {3, 3}).bytes());
}

// Scripts are not asked: the older Mai-1 and Mai-2 are replaced, and the
// older Mai-3 that stays beside the new series is named on standard error.
TEST(CliImportLines, ReplacesWithoutAskingAndNamesTheOlderFilesThatStay)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.txt"_s);
    ASSERT_TRUE(test::writeBytes(in, lines(7)));
    for (const QString &name : {u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s})
        ASSERT_TRUE(test::writeBytes(dir.file(name), "alt"));
    const test::CliResult r = runTool(importArgs(u"4"_s, u"1"_s, in, dir.file(u"Mai.qtk"_s)));
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, dir.file(u"Mai-1.qtk;6\n"_s) + dir.file(u"Mai-2.qtk;1\n"_s));
    EXPECT_EQ(r.err, u"Mai-3.qtk aus einer älteren Reihe gleichen Namens bleibt neben der neuen Reihe stehen.\n"_s);
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-2.qtk"_s)), Bytes(79).raw(0, {7, 17, 27, 37}).u8(60, 4).u8(66, 1).bytes());
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-3.qtk"_s)), QByteArray("alt"));
}

// The window's reading: quotes, blanks, empty lines, the first T pieces.
TEST(CliImportLines, ReadsLikeTheWindow)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.csv"_s);
    ASSERT_TRUE(test::writeBytes(in, "\n  \"7\",\"70\",\"1\",\"2\"  \n\t\n 3   5 9 60 61\n"));
    const test::CliResult r = runTool(importArgs(u"3"_s, u"1"_s, in, dir.file(u"Juni"_s)));
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, dir.file(u"Juni-1.qtk;2\n"_s));
    EXPECT_EQ(test::readBytes(dir.file(u"Juni-1.qtk"_s)),
              Bytes(79).raw(0, {7, 70, 1}).raw(10, {3, 5, 9}).raw(60, {3, 3}).raw(66, {1, 1}).bytes());
}

// The first bad line stops the command before the first file: its line in
// the text, its line in the grid and its column are named.
TEST(CliImportLines, ABadLineWritesNoFile)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.txt"_s);
    const struct
    {
        const char *name;
        QByteArray text;
        QString message;
    } cases[] = {
        {"three numbers for type 4", lines(7) + "\n5 6 7\n",
         u", Zeile 9 (Reihe 8), Spalte 4: '' ist kein gültiger Integerwert. Nichts geschrieben.\n"_s},
        {"hyphens", "1-2-3-4\n",
         u", Zeile 1 (Reihe 1), Spalte 1: '1-2-3-4' ist kein gültiger Integerwert. Nichts geschrieben.\n"_s},
        {"above 70", lines(3) + "1 2 3 71",
         u", Zeile 4 (Reihe 4), Spalte 4: 71 liegt nicht zwischen 1 und 70. Nichts geschrieben.\n"_s},
        {"repeated", "1 2 3 2", u", Zeile 1 (Reihe 1), Spalte 4: 2 steht schon in Spalte 2. Nichts geschrieben.\n"_s},
        {"no lines", "\n \r\n\t", u": Es gibt keine Tippreihen. Nichts geschrieben.\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeBytes(in, c.text));
        const test::CliResult r = runTool(importArgs(u"4"_s, u"2"_s, in, dir.file(u"Mai.qtk"_s)));
        EXPECT_EQ(r.code, cli::ExitProblem);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, in + c.message);
        EXPECT_EQ(filesIn(dir.path()), QStringList{u"tipps.txt"_s});
    }
}

TEST(CliImportLines, WrongUseOrUnreadableInputEndsWithCodeTwo)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.txt"_s);
    ASSERT_TRUE(test::writeBytes(in, lines(2)));
    const QString out = dir.file(u"Mai.qtk"_s);
    const QString tooLarge = dir.file(u"gross.txt"_s);
    ASSERT_TRUE(test::writeSparseFile(tooLarge, kMaxTipTextSize + 1));
    const QString usage
        = u"Aufruf: varnaplex-cli ticket import-lines --type T --stake C EIN.txt AUS.qtk\nHilfe: varnaplex-cli --help\n"_s;
    const struct
    {
        QStringList args;
        QString err;
    } cases[] = {
        {importArgs(u"1"_s, u"1"_s, in, out), u"--type muss eine Zahl von 2 bis 10 sein, nicht „1“.\n"_s + usage},
        {importArgs(u"11"_s, u"1"_s, in, out), u"--type muss eine Zahl von 2 bis 10 sein, nicht „11“.\n"_s + usage},
        {importArgs(u"vier"_s, u"1"_s, in, out), u"--type muss eine Zahl von 2 bis 10 sein, nicht „vier“.\n"_s + usage},
        {importArgs(u"4"_s, u"0"_s, in, out), u"--stake muss eine Zahl von 1 bis 4 sein, nicht „0“.\n"_s + usage},
        {importArgs(u"4"_s, u"10"_s, in, out), u"--stake muss eine Zahl von 1 bis 4 sein, nicht „10“.\n"_s + usage},
        {{u"ticket"_s, u"import-lines"_s, u"--type"_s, u"4"_s, in, out}, usage},
        {{u"ticket"_s, u"import-lines"_s, u"--type"_s, u"4"_s, u"--stake"_s, u"1"_s, in}, usage},
        {{u"ticket"_s, u"import-lines"_s, u"--type"_s, u"4"_s, u"--stake"_s, u"1"_s, u"--typ"_s, in, out},
         u"Unbekanntes Argument: --typ\n"_s + usage},
        {importArgs(u"4"_s, u"1"_s, dir.file(u"fehlt.txt"_s), out),
         u"Die Datei „"_s + dir.file(u"fehlt.txt"_s) + u"“ gibt es nicht.\n"_s},
        {importArgs(u"4"_s, u"1"_s, tooLarge, out),
         u"Die Datei „"_s + tooLarge
             + u"“ kann nicht gelesen werden: Zu groß: 1.048.577 Byte, höchstens 1.048.576 Byte sind erlaubt\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::CliResult r = runTool(c.args);
        EXPECT_EQ(r.code, cli::ExitFileError);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(filesIn(dir.path()), (QStringList{u"gross.txt"_s, u"tipps.txt"_s}));
    }
}

// File 3 cannot be written: nothing of the series changes (the player's
// older Mai-1.qtk stays), nothing is reported as written.
TEST(CliImportLines, AFailedWriteLeavesEveryFileAsItWas)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"tipps.txt"_s);
    ASSERT_TRUE(test::writeBytes(in, lines(13)));
    ASSERT_TRUE(test::writeBytes(dir.file(u"Mai-1.qtk"_s), "older"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Mai-3.qtk"_s));
    const test::CliResult r = runTool(importArgs(u"4"_s, u"1"_s, in, dir.file(u"Mai.qtk"_s)));
    EXPECT_EQ(r.code, cli::ExitFileError);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err,
              u"Die Datei „"_s + dir.file(u"Mai-3.qtk"_s)
                  + u"“ kann nicht geschrieben werden: Das ist ein Ordner.\n\n"
                    u"Keine Datei dieser Reihe wurde verändert.\n"_s);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"Mai-1.qtk"_s, u"Mai-3.qtk"_s, u"tipps.txt"_s}));
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-1.qtk"_s)), QByteArray("older"));
}

// A series name that is the text input itself, by its path or through a
// link, is refused before anything is written.
TEST(CliImportLines, ASeriesNameThatIsTheInputIsRefused)
{
    test::TempDataFolder dir;
    const QByteArray text = lines(7);
    ASSERT_TRUE(test::writeBytes(dir.file(u"X-1.qtk"_s), text));
    ASSERT_TRUE(test::writeBytes(dir.file(u"tipps.txt"_s), text));
    ASSERT_TRUE(QFile::link(dir.file(u"tipps.txt"_s), dir.file(u"S-2.qtk"_s)));
    const struct
    {
        QString input;
        QString output;
        QString hit;
    } cases[] = {
        {dir.file(u"X-1.qtk"_s), dir.file(u"X.qtk"_s), dir.file(u"X-1.qtk"_s)},
        {dir.file(u"tipps.txt"_s), dir.file(u"S.qtk"_s), dir.file(u"S-2.qtk"_s)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const test::CliResult r = runTool(importArgs(u"4"_s, u"1"_s, c.input, c.output));
        EXPECT_EQ(r.code, cli::ExitFileError);
        EXPECT_EQ(r.err,
                  u"„"_s + c.hit + u"“ ist die Eingabedatei „"_s + c.input
                      + u"“ selbst und würde überschrieben. Nichts geschrieben.\n"_s);
        EXPECT_EQ(test::readBytes(c.input), text);
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"S-2.qtk"_s, u"X-1.qtk"_s, u"tipps.txt"_s}));
}

TEST(CliImportLines, HelpNamesTheCommand)
{
    const test::CliResult r = runTool({u"ticket"_s, u"import-lines"_s, u"--help"_s});
    EXPECT_EQ(r.code, cli::ExitOk);
    EXPECT_TRUE(r.out.contains(u"<Dateiname>;<Zahl der Reihen>"_s));
    EXPECT_TRUE(cli::helpText().contains(u"ticket import-lines --type T --stake C EIN.txt AUS.qtk"_s));
}

// "-" reads the standard input of the real tool; its bound holds there too.
TEST(CliImportLines, ReadsTheStandardInput)
{
    test::TempDataFolder dir;
    const QString out = dir.file(u"Pipe.qtk"_s);
    const QString tool = QStringLiteral(VARNAPLEX_CLI_PATH);
    // UTF-16 with its mark, as some editors save.
    QByteArray utf16("\xFF\xFE", 2);
    for (char c : QByteArray("5\t6\n7\t8\n"))
        utf16 += QByteArray(1, c) + '\0';
    const test::CliResult r = test::runBuiltTool(tool, importArgs(u"2"_s, u"4"_s, u"-"_s, out), {}, utf16);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, dir.file(u"Pipe-1.qtk;2\n"_s));
    EXPECT_EQ(test::readBytes(dir.file(u"Pipe-1.qtk"_s)),
              Bytes(79).raw(0, {5, 6}).raw(10, {7, 8}).raw(60, {2, 2}).raw(66, {4, 4}).bytes());

    const test::CliResult bad = test::runBuiltTool(tool, importArgs(u"2"_s, u"4"_s, u"-"_s, out), {}, "1 2\n3 x\n");
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err,
              u"Standardeingabe, Zeile 2 (Reihe 2), Spalte 2: 'x' ist kein gültiger Integerwert. "
              u"Nichts geschrieben.\n"_s);

    const test::CliResult huge
        = test::runBuiltTool(tool, importArgs(u"2"_s, u"4"_s, u"-"_s, out), {}, QByteArray(kMaxTipTextSize + 1, '\n'));
    EXPECT_EQ(huge.code, 2);
    EXPECT_EQ(huge.err, u"Die Standardeingabe kann nicht gelesen werden: Zu groß: mehr als 1.048.576 Byte\n"_s);
}
