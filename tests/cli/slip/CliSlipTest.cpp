#include "cli/CliRunner.h"

#include "printing/SlipFormat.h"
#include "support/SlipFixtures.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using test::runTool;

namespace {

// "1 x 5"; number n of field f at (1000 f + n, 1), type t at (1000 f + t, 2),
// stake code c at (1000 f + c, 3); Plus 5 "ja" at (872, 1982), "nein" none,
// Joker "nein" at (908, 1990); slip number at (800, 810) in yellow; the
// corrections +5 and -5.
TDruckFormat namedFormat()
{
    TDruckFormat f = test::namedSlipFormat();
    f.plus5Yes = {872, 1982};
    f.plus5No = {-1, -1};
    f.jokerYes = {950, 1990};
    f.jokerNo = {908, 1990};
    f.ENrx = 800;
    f.ENry = 810;
    f.cbBlack = 0;
    f.Ehori = 5;
    f.Evert = -5;
    return f;
}

// The six lines, the last with stake code 4.
TSchein sixLines(bool plus5)
{
    TSchein t = test::sixLineTicket();
    t.einsatz[5] = 4;
    t.mit = plus5 ? 1 : 0;
    return t;
}

struct SlipFiles
{
    test::TempDataFolder dir;
    QString format = dir.file(u"Schein.vxdr"_s);
    QString ticket = dir.file(u"Sechs.qtk"_s);

    explicit SlipFiles(bool plus5 = true)
    {
        EXPECT_TRUE(FormatSchreiben(format, namedFormat()));
        EXPECT_TRUE(ScheinSchreiben(ticket, sixLines(plus5)));
    }
};

} // namespace

TEST(CliSlipMarks, PrintsEverySlipsMarksInTheOrderOfTheRun)
{
    SlipFiles files;
    const test::CliResult r = runTool({u"slip"_s, u"marks"_s, u"--format"_s, files.format, u"--from"_s, u"5"_s,
                                       u"--nr"_s, u"7"_s, u"--laufzeit"_s, u"402,1982"_s, u"--joker"_s, files.ticket});
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out,
              u"Schein;7\n"
              u"1006;-2;x;navy\n1007;-3;x;navy\n1010;-4;x;navy\n1020;-4;x;navy\n"
              u"2009;-2;x;navy\n2007;-3;x;navy\n2011;-4;x;navy\n2021;-4;x;navy\n"
              u"877;1977;x;navy\n407;1977;x;navy\n955;1985;x;navy\n"
              u"805;805;7;gelb\n"_s);
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CliSlipMarks, WithoutOptionsEveryLineAndThePlusFiveOfTheTicket)
{
    SlipFiles files(false);
    const test::CliResult r = runTool({u"slip"_s, u"marks"_s, u"--format"_s, files.format, files.ticket});
    EXPECT_EQ(r.code, cli::ExitOk);
    const QStringList lines = r.outLines();
    ASSERT_EQ(lines.count(u"Schein;1"_s) + lines.count(u"Schein;2"_s), 2);
    EXPECT_EQ(lines.at(0), u"Schein;1"_s);
    // Five lines of four marks, then Joker "nein"; no Plus 5 "nein" box, no Laufzeit, no number.
    EXPECT_EQ(lines.at(21), u"913;1985;x;navy"_s);
    EXPECT_EQ(lines.at(22), u"Schein;2"_s);
    EXPECT_EQ(lines.size(), 1 + 21 + 1 + 4 + 1);
}

TEST(CliSlipMarks, RefusesBadCallsAndEmptyTickets)
{
    SlipFiles files;
    const QString empty = files.dir.file(u"Leer.qtk"_s);
    ASSERT_TRUE(ScheinSchreiben(empty, TSchein{}));
    const QString shortFormat = files.dir.file(u"Kurz.vxdr"_s);
    ASSERT_TRUE(test::writeBytes(shortFormat, QByteArray(10, '\0')));
    const struct
    {
        const char *name;
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {"no format", {files.ticket}, cli::ExitFileError, u"Aufruf: varnaplex-cli slip marks"_s},
        {"missing format",
         {u"--format"_s, files.dir.file(u"fehlt.vxdr"_s), files.ticket},
         cli::ExitFileError,
         u"gibt es nicht"_s},
        {"short format", {u"--format"_s, shortFormat, files.ticket}, cli::ExitFileError, u"4104 Bytes"_s},
        {"empty ticket",
         {u"--format"_s, files.format, empty},
         cli::ExitProblem,
         u"Es gibt nichts zu drucken, ich breche ab."_s},
        {"to before from",
         {u"--format"_s, files.format, u"--from"_s, u"4"_s, u"--to"_s, u"3"_s, files.ticket},
         cli::ExitFileError,
         u"Bitte prüfen Sie Start und Ende"_s},
        {"bad Laufzeit",
         {u"--format"_s, files.format, u"--laufzeit"_s, u"402"_s, files.ticket},
         cli::ExitFileError,
         u"--laufzeit braucht zwei Zahlen"_s},
        {"line 0",
         {u"--format"_s, files.format, u"--from"_s, u"0"_s, files.ticket},
         cli::ExitFileError,
         u"--from muss eine Zahl von 1 bis 9999 sein"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliResult r = runTool(QStringList{u"slip"_s, u"marks"_s} + c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CliSlipPdf, WritesOnePagePerSlip)
{
#ifndef VARNAPLEX_SLIP_PDF
    GTEST_SKIP() << "built without the windows: no PDF export";
#endif
    SlipFiles files;
    const QString pdf = files.dir.file(u"Scheine.pdf"_s);
    const test::CliResult r = test::runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH),
                                                 {u"slip"_s, u"pdf"_s, u"--format"_s, files.format, files.ticket, pdf});
    ASSERT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, pdf + u";2\n"_s);
    const QByteArray bytes = test::readBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    const QString text = QString::fromLatin1(bytes);
    EXPECT_EQ(text.count(QRegularExpression(u"/Type\\s*/Page(?!s)"_s)), 2);

    const test::CliResult bad = test::runBuiltTool(
        QStringLiteral(VARNAPLEX_CLI_PATH),
        {u"slip"_s, u"pdf"_s, u"--format"_s, files.format, files.ticket, files.dir.file(u"fehlt/x.pdf"_s)});
    EXPECT_EQ(bad.code, cli::ExitFileError);
    EXPECT_TRUE(bad.err.contains(u"kann nicht geschrieben werden"_s));
}

// The PDF never replaces one of the command's inputs: the ticket, the format
// or a link to either.
TEST(CliSlipPdf, RefusesToWriteOverItsOwnInput)
{
#ifndef VARNAPLEX_SLIP_PDF
    GTEST_SKIP() << "built without the windows: no PDF export";
#endif
    SlipFiles files;
    ASSERT_TRUE(QFile::link(files.ticket, files.dir.file(u"Verweis.pdf"_s)));
    const QByteArray ticket = test::readBytes(files.ticket);
    const QByteArray format = test::readBytes(files.format);
    for (const QString &output : {files.ticket, files.format, files.dir.file(u"Verweis.pdf"_s)}) {
        SCOPED_TRACE(output.toStdString());
        const test::CliResult r = runTool({u"slip"_s, u"pdf"_s, u"--format"_s, files.format, files.ticket, output});
        EXPECT_EQ(r.code, cli::ExitFileError);
        EXPECT_TRUE(r.err.contains(u"selbst und würde überschrieben. Nichts geschrieben."_s)) << r.err.toStdString();
        EXPECT_EQ(test::readBytes(files.ticket), ticket);
        EXPECT_EQ(test::readBytes(files.format), format);
    }
}
