#include "cli/CliRunner.h"

#include "printing/SlipFormat.h"
#include "support/SlipFixtures.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Every family of writers of the tool on a 64 KiB file system that is full
// but for the old file: the command ends with 2 and the German reason,
// claims nothing on its standard output, and the old file stays whole with
// nothing beside it. The inputs lie on an ordinary disk.
TEST(CliFullDisk, EveryWriterKeepsTheOldFileAndFails)
{
    test::TempDataFolder inputs;
    const QString csv = inputs.file(u"neu.csv"_s);
    ASSERT_TRUE(test::writeBytes(csv, "03.01.2022;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20\r\n"));
    const QString downloaded = inputs.file(u"H203.tpp"_s);
    ASSERT_TRUE(test::writeBytes(downloaded, test::dailyHistoryBytes(203)));
    const QString tips = inputs.file(u"tipps.txt"_s);
    ASSERT_TRUE(test::writeBytes(tips, QByteArray("1 2 3 4\n").repeated(7)));
    const QString format = inputs.file(u"Schein.vxdr"_s);
    ASSERT_TRUE(FormatSchreiben(format, test::namedSlipFormat()));
    const QString ticket = inputs.file(u"Eins.qtk"_s);
    ASSERT_TRUE(ScheinSchreiben(ticket, test::oneLineTicket()));

    const QByteArray history = test::dailyHistoryBytes(200);
    const struct
    {
        const char *family;
        QString target; // the file the command would replace, on the small disk
        QByteArray old;
        QStringList args; // %1 stands for the small disk's folder
    } cases[] = {
        {"history merge", u"K.tpp"_s, history, {u"history"_s, u"merge"_s, u"%1K.tpp"_s, downloaded}},
        {"history import-csv", u"K.tpp"_s, history, {u"history"_s, u"import-csv"_s, csv, u"%1K.tpp"_s}},
        {"ticket import-lines",
         u"AUS-1.qtk"_s,
         encodeTicket(test::oneLineTicket()),
         {u"ticket"_s, u"import-lines"_s, u"--type"_s, u"4"_s, u"--stake"_s, u"1"_s, tips, u"%1AUS.qtk"_s}},
#ifdef VARNAPLEX_SLIP_PDF // a build without the windows has no PDF export
        {"slip pdf",
         u"S.pdf"_s,
         QByteArray(3000, 'p'),
         {u"slip"_s, u"pdf"_s, u"--format"_s, format, ticket, u"%1S.pdf"_s}},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        test::SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        ASSERT_TRUE(test::writeBytes(disk.file(c.target), c.old));
        ASSERT_TRUE(disk.fill());
        QStringList args;
        for (const QString &arg : c.args)
            args.append(arg.contains(u"%1"_s) ? arg.arg(disk.path()) : arg);
        const test::CliResult r = test::runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH), args);
        EXPECT_EQ(r.code, cli::ExitFileError);
        EXPECT_TRUE(r.err.contains(u"Kein Speicherplatz mehr auf dem Gerät"_s)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(test::readBytes(disk.file(c.target)), c.old);
        QStringList expected = {c.target, u"Fuellung"_s};
        expected.sort();
        EXPECT_EQ(entriesOf(disk.path()), expected);
    }
}
