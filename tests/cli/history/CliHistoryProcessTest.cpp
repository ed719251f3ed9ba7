#include "HistoryTestData.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx::test;

namespace {

// Runs the built tool under an English C locale: dates, counts and system
// errors must still come out in German form. Standard output goes to the
// given file instead of the test when one is named.
CliResult runBinary(const QStringList &args, const QString &outputFile = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C"_s);
    env.insert(u"LANG"_s, u"en_US"_s);
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(VARNAPLEX_CLI_PATH), args);
    CliResult r;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return r; // code -1: did not finish or crashed
    r.code = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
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

} // namespace
