#include "HistoryTestData.h"

#include "draws/HistoryCsv.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx::test;

namespace {

CliResult runBinary(const QStringList &args, const QString &outputFile = {})
{
    return runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH), args, outputFile);
}

TEST(Tool, ImportCheckAndExportTheShippedHistory)
{
    TempDataFolder dir;
    const QString tpp = dir.file(u"KenoZahlen.tpp"_s);

    const CliResult import = runBinary({u"history"_s, u"import-csv"_s, realDrawsCsvPath(), tpp});
    ASSERT_EQ(import.code, 0) << import.err.toStdString();

    const CliResult check = runBinary({u"history"_s, u"check"_s, tpp});
    EXPECT_EQ(check.code, 0);
    EXPECT_EQ(check.out, u"1.457 draws, 0 problems\n"_s);

    const CliResult exported = runBinary({u"history"_s, u"export-csv"_s, tpp});
    EXPECT_EQ(exported.code, 0);
    const QStringList lines = exported.out.split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(1), firstLine() + u';');

    const CliResult missing = runBinary({u"history"_s, u"check"_s, dir.file(u"missing.tpp"_s)});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains(u"missing.tpp"_s));
}

// Output that cannot be written is a failure, not a success: on a full
// disk every command ends with code 2 and says why on standard error.
TEST(Tool, OutputToAFullDiskEndsWithCodeTwo)
{
    TempDataFolder dir;
    const QString tpp = dir.file(u"KenoZahlen.tpp"_s);
    ASSERT_EQ(runBinary({u"history"_s, u"import-csv"_s, realDrawsCsvPath(), tpp}).code, 0);
    for (const QStringList &args :
         {QStringList{u"history"_s, u"export-csv"_s, tpp}, QStringList{u"history"_s, u"check"_s, tpp},
          QStringList{u"--help"_s}, QStringList{u"stats"_s, u"--history"_s, tpp}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult r = runBinary(args, u"/dev/full"_s);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, u"Die Ausgabe kann nicht geschrieben werden: Kein Speicherplatz mehr auf dem Gerät\n"_s);
    }
}

// Memory grows with the bytes read, not with the lines or faults in them:
// the tool runs with 400 MB of address space, a few times the 64 MB of text
// it may read. A text of nothing but line breaks or separators, and a
// history with 22 faults in every record, stay within it.
TEST(Tool, DamagedInputNeedsNoMoreMemoryThanItsSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; a 400 MB limit cannot hold it";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; a 400 MB limit cannot hold it";
#endif
#endif
    TempDataFolder dir;
    const qint64 csvSize = vx::kMaxDrawCsvSize;
    QByteArray damagedRecord = Bytes(40).text(0, "1a345").f64(8, std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i < 20; ++i)
        damagedRecord[16 + i] = char(100 + i);
    const struct
    {
        const char *name;
        QStringList command; // "@" is the input file
        QByteArray input;
        QString message; // on standard error
    } cases[] = {
        {"only line breaks",
         {u"history"_s, u"import-csv"_s, u"@"_s, dir.file(u"aus.tpp"_s)},
         QByteArray(csvSize, '\n'),
         u"Die Datei enthält keine Ziehungen."_s},
        {"one line of separators",
         {u"history"_s, u"import-csv"_s, u"@"_s, dir.file(u"aus.tpp"_s)},
         "01.01.2022" + QByteArray(csvSize - 11, ';') + '\n',
         u"Zeile 1: 67.108.853 Felder nach dem Datum statt 20 Zahlen und Plus 5."_s},
        {"a fault in every field", {u"history"_s, u"check"_s, u"@"_s}, damagedRecord.repeated(100000), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = dir.file(u"eingabe"_s);
        ASSERT_TRUE(writeBytes(input, c.input));
        QStringList args = c.command;
        args.replaceInStrings(u"@"_s, input);
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(
            u"/bin/sh"_s,
            QStringList{u"-c"_s, u"ulimit -v 400000 && exec \"$0\" \"$@\""_s, QStringLiteral(VARNAPLEX_CLI_PATH)}
                + args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(c.message.isEmpty() ? err.isEmpty() : err.contains(c.message)) << err.toStdString();
    }
}

} // namespace
