#include "cli/CliRunner.h"

#include "support/TestSupport.h"
#include "tickets/TicketFile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

using test::runTool;

} // namespace

TEST(CliTicketShow, PrintsPlusFiveAndTheFieldsInUse)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"Schein.qtk"_s);
    Bytes older(79);
    older.raw(0, {1, 2}).u8(60, 2).u8(66, 1);
    Bytes last(79);
    last.raw(0, {70, 3, 41}).raw(20, {5, 6}).raw(30, {0, 71, 9});
    last.raw(60, {3, 0, 2, 12}).raw(66, {2, 0, 4, 7});
    last.text(72, "01234").u8(78, 1);
    ASSERT_TRUE(test::writeBytes(path, older.bytes() + last.bytes() + "xyz"));

    const test::CliResult r = runTool({u"ticket"_s, u"show"_s, path});
    EXPECT_EQ(r.code, cli::ExitOk);
    EXPECT_EQ(r.out,
              u"Plus5;01234;ja\n"
              u"1;3;2;70,3,41\n"
              u"3;2;4;5,6\n"
              u"4;12;7;0,71,9,0,0,0,0,0,0,0\n"_s);
    EXPECT_TRUE(r.err.isEmpty());
}

// A damaged Plus 5 text must not break the output: a line break or ';' in
// it would give extra lines or fields, an escape would reach the terminal.
TEST(CliTicketShow, DamagedPlusFiveStaysInItsField)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"Schein.qtk"_s);
    ASSERT_TRUE(test::writeBytes(path, Bytes(79).raw(0, {1, 2}).u8(60, 2).u8(66, 1).text(72, "1\n;\x1b\x7f").bytes()));
    const test::CliResult r = runTool({u"ticket"_s, u"show"_s, path});
    EXPECT_EQ(r.code, cli::ExitOk);
    EXPECT_EQ(r.out, u"Plus5;1????;nein\n1;2;1;1,2\n"_s);
}

TEST(CliTicketShow, EmptyAndOldFilesShowTheEmptyTicketUnchanged)
{
    test::TempDataFolder dir;
    for (int size : {0, 40, 78}) {
        SCOPED_TRACE(size);
        const QString path = dir.file(u"Alt.qtk"_s);
        const QByteArray bytes(size, '\x02');
        ASSERT_TRUE(test::writeBytes(path, bytes));
        const test::CliResult r = runTool({u"ticket"_s, u"show"_s, path});
        EXPECT_EQ(r.code, cli::ExitOk);
        EXPECT_EQ(r.out, u"Plus5;;nein\n"_s);
        EXPECT_EQ(test::readBytes(path), bytes);
    }
}

TEST(CliTicketShow, UnreadableFileOrWrongUseEndsWithCodeTwo)
{
    test::TempDataFolder dir;
    const QString missing = dir.file(u"fehlt.qtk"_s);
    const QString huge = dir.file(u"Riesig.qtk"_s); // just above the largest ticket file read
    ASSERT_TRUE(test::writeSparseFile(huge, kMaxTicketFileSize + 1));
    const struct
    {
        QStringList args;
        QString errStart;
    } cases[] = {
        {{u"ticket"_s, u"show"_s, missing}, u"Die Schein-Datei \""_s + missing + u"\" kann nicht gelesen werden: "_s},
        {{u"ticket"_s, u"show"_s, dir.path()},
         u"Die Schein-Datei \""_s + dir.path() + u"\" kann nicht gelesen werden: "_s},
        {{u"ticket"_s, u"show"_s, huge},
         u"Die Schein-Datei \""_s + huge + u"\" kann nicht gelesen werden: Zu groß: 1.048.577 Byte"_s},
        {{u"ticket"_s, u"show"_s, u"/dev/zero"_s},
         u"Die Schein-Datei \"/dev/zero\" kann nicht gelesen werden: Keine gewöhnliche Datei"_s},
        {{u"ticket"_s, u"show"_s}, u"Aufruf: varnaplex-cli ticket show DATEI.qtk"_s},
        {{u"ticket"_s, u"show"_s, missing, missing}, u"Aufruf: varnaplex-cli ticket show DATEI.qtk"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::CliResult r = runTool(c.args);
        EXPECT_EQ(r.code, cli::ExitFileError);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(c.errStart)) << r.err.toStdString();
    }
}

TEST(CliTicketShow, HelpExplainsTheOutput)
{
    const test::CliResult r = runTool({u"ticket"_s, u"show"_s, u"--help"_s});
    EXPECT_EQ(r.code, cli::ExitOk);
    EXPECT_TRUE(r.out.contains(u"Plus5;<Schein-Nr.>;<ja|nein>"_s));
    EXPECT_TRUE(cli::helpText().contains(u"ticket show DATEI.qtk"_s));
}
