#include "cli/Cli.h"
#include "cli/HistoryCsv.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "draws/DrawHistory.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

bool hasArgumentCount(const QStringList &args, qsizetype count, const QString &usage, CliIo &io)
{
    if (args.size() == count)
        return true;
    io.err << u"Aufruf: varnaplex-cli "_s << usage << u"\nHilfe: varnaplex-cli --help\n"_s;
    return false;
}

// Reads a whole input file. A missing file is an error here, unlike at the
// program's start, where it only means an empty history.
bool readInputFile(const QString &path, QByteArray &bytes, CliIo &io)
{
    if (!QFileInfo::exists(path)) {
        io.err << u"Die Datei „"_s << path << u"“ gibt es nicht.\n"_s;
        return false;
    }
    QString error;
    if (!readWholeFile(path, bytes, &error)) {
        io.err << u"Die Datei „"_s << path << u"“ kann nicht gelesen werden: "_s << error << u'\n';
        return false;
    }
    return true;
}

// The single argument of export-csv and check: a history file, read whole.
bool readHistoryArgument(const QStringList &args, const QString &usage, std::vector<TGewZahlen> &draws, CliIo &io)
{
    QByteArray bytes;
    if (!hasArgumentCount(args, 1, usage, io) || !readInputFile(args.at(0), bytes, io))
        return false;
    draws = decodeDraws(bytes);
    return true;
}

int importCsv(const QStringList &args, CliIo &io)
{
    if (!hasArgumentCount(args, 2, u"history import-csv EIN.csv AUS.tpp"_s, io))
        return ExitFileError;
    QByteArray content;
    if (!readInputFile(args.at(0), content, io))
        return ExitFileError;
    std::vector<TGewZahlen> draws;
    QString error;
    if (!parseDrawCsv(content, draws, error)) {
        io.err << args.at(0) << u": "_s << error << u" Nichts geschrieben.\n"_s;
        return ExitProblem;
    }
    if (!writeDrawHistory(args.at(1), draws, &error)) {
        io.err << u"Die Datei „"_s << args.at(1) << u"“ kann nicht geschrieben werden: "_s << error << u'\n';
        return ExitFileError;
    }
    io.out << formatInteger(qint64(draws.size())) << u" Ziehungen nach „"_s << args.at(1) << u"“ geschrieben.\n"_s;
    return ExitOk;
}

int exportCsv(const QStringList &args, CliIo &io)
{
    std::vector<TGewZahlen> draws;
    if (!readHistoryArgument(args, u"history export-csv EIN.tpp"_s, draws, io))
        return ExitFileError;
    io.out << formatDrawCsv(draws);
    return ExitOk;
}

int checkHistory(const QStringList &args, CliIo &io)
{
    std::vector<TGewZahlen> draws;
    if (!readHistoryArgument(args, u"history check EIN.tpp"_s, draws, io))
        return ExitFileError;
    const std::vector<HistoryProblem> problems = findHistoryProblems(draws);
    for (const HistoryProblem &p : problems)
        io.out << problemText(p) << u'\n';
    io.out << formatInteger(qint64(draws.size())) << u" draws, "_s << formatInteger(qint64(problems.size()))
           << u" problems\n"_s;
    return problems.empty() ? ExitOk : ExitProblem;
}

} // namespace

std::vector<CliCommand> historyCommands()
{
    return {
        {u"history import-csv"_s, u"EIN.csv AUS.tpp"_s,
         u"Liest Ziehungen aus einer Textdatei und schreibt sie als Ziehungsdatei (40 Byte je Ziehung).\n"
         u"Jede Zeile: TT.MM.JJJJ;Z1;…;Z20[;Plus5]. Die Zahlen (1 bis 70, keine doppelt) bleiben in der\n"
         u"angegebenen Reihenfolge; Plus 5 ist leer oder genau fünf Ziffern. Eine erste Zeile, die nicht\n"
         u"mit einer Ziffer beginnt, ist eine Kopfzeile; leere Zeilen am Ende sind erlaubt.\n"
         u"Die erste fehlerhafte Zeile bricht ab (Meldung mit Zeilennummer, Rückgabewert 1); dann wird\n"
         u"nichts geschrieben und eine vorhandene AUS.tpp bleibt, wie sie war."_s,
         &importCsv},
        {u"history export-csv"_s, u"EIN.tpp"_s,
         u"Gibt die Ziehungen einer Ziehungsdatei in Dateireihenfolge als Text aus: die Kopfzeile\n"
         u"Datum;Z1;…;Z20;Plus5, dann je Ziehung TT.MM.JJJJ;Z1;…;Z20;Plus5 (Plus 5 leer, wenn keine\n"
         u"bekannt ist). Die Ausgabe lässt sich mit import-csv wieder einlesen."_s,
         &exportCsv},
        {u"history check"_s, u"EIN.tpp"_s,
         u"Prüft eine Ziehungsdatei. Je Problem eine Zeile (Nummer der Ziehung ab 1, Datum, Befund):\n"
         u"Zahl außerhalb von 1 bis 70, Zahl mehrfach, Plus 5 nicht genau fünf Ziffern, Datum nicht nach\n"
         u"dem der vorigen Ziehung. Ein leeres Plus 5 ist kein Problem (die mitgelieferte Historie hat keins).\n"
         u"Zuletzt die Zeile „N draws, M problems“ (N und M im deutschen Zahlenformat, z. B. 1.457).\n"
         u"Rückgabewert 0 ohne Probleme, 1 mit Problemen."_s,
         &checkHistory},
    };
}

} // namespace vx::cli
