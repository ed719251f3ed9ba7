/*
 * Implements the history subcommands: converting draw files to and from CSV text, checking a draw
 * file, printing repeater patterns and merging a downloaded draw file into a local one. Raw input
 * goes through readInputFile. It needs the file to exist and caps its size, and it limits input to
 * regular files except for import-csv, which also accepts pipes. Parsing, checking, pattern and
 * merge logic live in the draws and results code; this file only checks arguments, picks exit
 * codes and prints. Every command that writes reads all its input and validates it first, so a bad
 * input leaves the target file untouched.
 */
#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "draws/DrawCheck.h"
#include "draws/DrawHistory.h"
#include "draws/DrawPatterns.h"
#include "draws/HistoryCsv.h"
#include "results/DrawMerge.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

// The argument count must match exactly. Too many arguments is refused just like too few, and the
// usage is printed.
bool hasArgumentCount(const QStringList &args, qsizetype count, const QString &usage, CliIo &io)
{
    if (args.size() == count)
        return true;
    io.err << u"Aufruf: varnaplex-cli "_s << usage << u"\nHilfe: varnaplex-cli --help\n"_s;
    return false;
}

// Reads a whole input file of at most maxSize bytes. A missing file is an
// error here, unlike at the program's start, where it only means an empty
// history.
bool readInputFile(const QString &path, qint64 maxSize, ReadableFiles files, QByteArray &bytes, CliIo &io)
{
    // inputExists reports the missing file itself, so only false is passed on here.
    if (!inputExists(path, io))
        return false;
    QString error;
    // maxSize bounds the read. files decides whether pipes are accepted or only regular files.
    if (!readWholeFile(path, bytes, &error, maxSize, files)) {
        reportUnreadable(path, error, io);
        return false;
    }
    return true;
}

// The single argument of export-csv and check: a history file, read whole.
bool readHistoryArgument(const QStringList &args, const QString &usage, QByteArray &bytes, CliIo &io)
{
    // The short-circuit avoids touching any file when the argument count is wrong.
    return hasArgumentCount(args, 1, usage, io)
        && readInputFile(args.at(0), kMaxHistoryFileSize, ReadableFiles::RegularOnly, bytes, io);
}

int importCsv(const QStringList &args, CliIo &io)
{
    // Exactly two paths: the CSV input first, the draw file to write second.
    if (!hasArgumentCount(args, 2, u"history import-csv EIN.csv AUS.tpp"_s, io))
        return ExitFileError;
    // Writing would replace the input before it is read again.
    if (isOwnInput(args.at(1), {args.at(0)}, io))
        return ExitFileError;
    QByteArray content;
    // Text may also come through a pipe, as "<(…)" hands it over.
    if (!readInputFile(args.at(0), kMaxDrawCsvSize, ReadableFiles::PipesToo, content, io))
        return ExitFileError;
    std::vector<TGewZahlen> draws;
    QString error;
    // The whole text is parsed before anything is written. On the first bad line no file is
    // created or changed.
    if (!parseDrawCsv(content, draws, error)) {
        io.err << args.at(0) << u": "_s << error << u" Nichts geschrieben.\n"_s;
        return ExitProblem;
    }
    if (!writeDrawHistory(args.at(1), draws, &error)) {
        io.err << u"Die Datei „"_s << args.at(1) << u"“ kann nicht geschrieben werden: "_s << error << u'\n';
        return ExitFileError;
    }
    // formatInteger uses German digit grouping, so 1457 draws print as "1.457".
    io.out << formatInteger(qint64(draws.size())) << u" Ziehungen nach „"_s << args.at(1) << u"“ geschrieben.\n"_s;
    return ExitOk;
}

int exportCsv(const QStringList &args, CliIo &io)
{
    QByteArray bytes;
    if (!readHistoryArgument(args, u"history export-csv EIN.tpp"_s, bytes, io))
        return ExitFileError;
    // Draws are written in file order, in the same text format that import-csv reads.
    io.out << formatDrawCsv(decodeDraws(bytes));
    return ExitOk;
}

int checkHistory(const QStringList &args, CliIo &io)
{
    QByteArray bytes;
    if (!readHistoryArgument(args, u"history check EIN.tpp"_s, bytes, io))
        return ExitFileError;
    const std::vector<TGewZahlen> draws = decodeDraws(bytes);
    // Printed as found: a badly damaged file has millions of faults.
    qint64 problems = 0;
    // The whole vector and an index are passed, so a draw can be checked against the one before
    // it, for example for its date order.
    for (std::size_t i = 0; i < draws.size(); ++i) {
        for (const HistoryProblem &p : findDrawProblems(draws, i)) {
            io.out << problemText(p) << u'\n';
            ++problems;
        }
    }
    // An empty text means the file size is a whole number of draw records.
    if (const QString partial = partialRecordProblem(bytes.size()); !partial.isEmpty()) {
        io.out << partial << u'\n';
        ++problems;
    }
    io.out << formatInteger(qint64(draws.size())) << u" draws, "_s << formatInteger(problems) << u" problems\n"_s;
    // The exit code depends only on whether any problem line was printed.
    return problems == 0 ? ExitOk : ExitProblem;
}

const QString kPatternUsage = u"H.tpp [--runs N]"_s;

// One draw as the pattern view shows it: date, repeater count, 70 cells.
QString patternLine(const DrawPatterns &patterns, int draw, PatternColouring colouring)
{
    // The first draw has no predecessor, so its repeater field stays empty and the line starts
    // "date;;".
    const std::optional<int> repeaters = patterns.repeaterCount(draw);
    return dateText(patterns.date(draw)) + u';' + (repeaters ? QString::number(*repeaters) : QString()) + u';'
        + patterns.patternDigits(draw, colouring);
}

int historyPattern(const QStringList &args, CliIo &io)
{
    const QString command = u"history pattern"_s;
    const std::optional<CommandLine> line = parseCommandLine(args, {u"--runs"_s}, {}, io);
    // Exactly one history file, and --runs as the only option.
    if (!line || line->operands.size() != 1)
        return usageError(command, kPatternUsage, io);
    std::optional<int> runs;
    // --runs must lie in kMinSearchedRun..kMaxSearchedRun. Without it runs stays empty and every
    // draw is printed.
    if (line->has(u"--runs"_s)) {
        runs = numberOption(u"--runs"_s, line->value(u"--runs"_s), kMinSearchedRun, kMaxSearchedRun, io);
        if (!runs)
            return usageError(command, kPatternUsage, io);
    }
    std::vector<TGewZahlen> draws;
    if (!readHistoryFile(line->operands.first(), draws, io))
        return ExitFileError;
    const DrawPatterns patterns(draws);
    // The no-search mode prints every draw, coloured by repeat runs.
    if (!runs) {
        for (int draw = 0; draw < patterns.drawCount(); ++draw)
            io.out << patternLine(patterns, draw, PatternColouring::Runs) << u'\n';
        return ExitOk;
    }
    // Sondieren returns the indices of matching draws. They are printed with plain drawn/not-drawn
    // digits, then their count.
    const std::vector<int> found = patterns.Sondieren(*runs);
    for (int draw : found)
        io.out << patternLine(patterns, draw, PatternColouring::DrawnOnly) << u'\n';
    io.out << qint64(found.size()) << u" gefunden\n"_s;
    return ExitOk;
}

int mergeHistory(const QStringList &args, CliIo &io)
{
    const QString usage = u"LOKAL.tpp HERUNTERGELADEN.tpp"_s;
    const std::optional<CommandLine> line = parseCommandLine(args, {}, {}, io);
    // No error text here, since parseCommandLine is relied on to report its own failures.
    if (!line)
        return ExitFileError;
    if (line->operands.size() != 2)
        return usageError(u"history merge"_s, usage, io);
    const QString localPath = line->operands.at(0);
    const QString downloadedPath = line->operands.at(1);
    std::vector<TGewZahlen> draws;
    QByteArray downloaded;
    // The local file is decoded into draws. The downloaded one is read raw so the merge can check
    // it record by record.
    if (!readHistoryFile(localPath, draws, io)
        || !readInputFile(downloadedPath, kMaxHistoryFileSize, ReadableFiles::RegularOnly, downloaded, io))
        return ExitFileError;
    // mergeIntoHistoryFile writes the local file only when it merges new draws.
    const DrawMerge merge = mergeIntoHistoryFile(localPath, draws, downloaded);
    switch (merge.outcome) {
    case DrawMerge::Outcome::Merged:
    case DrawMerge::Outcome::NothingNewer:
        io.out << mergeOutcomeText(merge) << u'\n';
        // Nothing newer is not a failure of the file but still gives ExitProblem, so scripts can
        // tell that no draw was added.
        return merge.outcome == DrawMerge::Outcome::Merged ? ExitOk : ExitProblem;
    case DrawMerge::Outcome::BadDownload:
        io.err << downloadedPath << u": "_s << merge.problem << u". Nichts geschrieben.\n"_s;
        return ExitProblem;
    case DrawMerge::Outcome::WriteFailed:
        io.err << u"Die Datei „"_s << localPath << u"“ kann nicht geschrieben werden: "_s << merge.problem << u'\n';
        return ExitFileError;
    }
    // Reached only if the outcome holds a value outside the four listed cases.
    return ExitFileError;
}

} // namespace

// Each entry holds the command name, usage, German help text and handler. The help texts describe
// the file formats and exit codes.
std::vector<CliCommand> historyCommands()
{
    return {
        {u"history import-csv"_s, u"EIN.csv AUS.tpp"_s,
         u"Liest Ziehungen aus einer Textdatei und schreibt sie als Ziehungsdatei (40 Byte je Ziehung).\n"
         u"Jede Zeile: TT.MM.JJJJ;Z1;…;Z20[;Plus5]. Die Zahlen (1 bis 70, keine doppelt) bleiben in der\n"
         u"angegebenen Reihenfolge; Plus 5 ist leer oder genau fünf Ziffern. Eine erste Zeile, die nicht\n"
         u"mit einer Ziffer beginnt, ist eine Kopfzeile; leere Zeilen am Ende sind erlaubt.\n"
         u"Die erste fehlerhafte Zeile bricht ab (Meldung mit Zeilennummer, Rückgabewert 1); dann wird\n"
         u"nichts geschrieben und eine vorhandene AUS.tpp bleibt, wie sie war. AUS.tpp darf nicht\n"
         u"EIN.csv selbst sein, auch nicht über einen anderen Pfad oder eine Verknüpfung (Rückgabewert 2)."_s,
         &importCsv},
        {u"history export-csv"_s, u"EIN.tpp"_s,
         u"Gibt die Ziehungen einer Ziehungsdatei in Dateireihenfolge als Text aus: die Kopfzeile\n"
         u"Datum;Z1;…;Z20;Plus5, dann je Ziehung TT.MM.JJJJ;Z1;…;Z20;Plus5 (Plus 5 leer, wenn keine\n"
         u"bekannt ist). Die Ausgabe lässt sich mit import-csv wieder einlesen."_s,
         &exportCsv},
        {u"history check"_s, u"EIN.tpp"_s,
         u"Prüft eine Ziehungsdatei. Je Problem eine Zeile (Nummer der Ziehung ab 1, Datum, Befund):\n"
         u"Zahl außerhalb von 1 bis 70, Zahl mehrfach, Plus 5 nicht genau fünf Ziffern, Datum außerhalb\n"
         u"von 01.01.0001 bis 31.12.9999 (als TT.MM.JJJJ nicht darstellbar), Datum nicht nach dem der vorigen\n"
         u"Ziehung. Ein leeres Plus 5 ist kein Problem (die mitgelieferte Historie hat keins).\n"
         u"Bytes am Dateiende, die keine ganze Ziehung ergeben, meldet eine Zeile „Dateiende: …“.\n"
         u"Zuletzt die Zeile „N draws, M problems“ (N und M im deutschen Zahlenformat, z. B. 1.457).\n"
         u"Rückgabewert 0 ohne Probleme, 1 mit Problemen."_s,
         &checkHistory},
        {u"history pattern"_s, kPatternUsage,
         u"Gibt die Ziehungen wie die Ansicht „Wiederholer-Markierung“ aus, je Ziehung eine Zeile\n"
         u"TT.MM.JJJJ;W;Z mit W = Zahl der Wiederholer aus der Ziehung davor (leer bei der ersten) und\n"
         u"Z = 70 Zeichen für die Zahlen 1 bis 70: 0 nicht gezogen, F gezogen, aber nicht in der Ziehung\n"
         u"davor, 1 bis 9 und A (10) die wievielte Wiederholung in Folge (ab 10 bleibt es bei A).\n"
         u"Mit --runs N (3 bis 20) nur die Ziehungen, die genau N aufeinanderfolgende Zahlen enthalten\n"
         u"(eine längere Folge zählt nicht), wie in der Ansicht ohne Wiederholungsfarben (F für jede\n"
         u"gezogene Zahl), und zuletzt die Zeile „n gefunden“."_s,
         &historyPattern},
        {u"history merge"_s, u"LOKAL.tpp HERUNTERGELADEN.tpp"_s,
         u"Übernimmt neuere Ziehungen aus einer anderswo geholten Ziehungsdatei wie die Online-Aktualisierung:\n"
         u"Die n-te Ziehung beider Dateien ist dieselbe; die Ziehungen hinter den lokalen werden angehängt,\n"
         u"die lokalen bleiben unverändert. Zuvor wird jede neue Ziehung geprüft (20 verschiedene Zahlen\n"
         u"von 1 bis 70, Plus 5 leer oder genau fünf Ziffern, Datum nach dem der vorigen Ziehung), und\n"
         u"HERUNTERGELADEN.tpp muss aus ganzen Ziehungen (40 Byte) bestehen.\n"
         u"Ausgabe „<n> neue Ziehungen übernommen“ (Rückgabewert 0; LOKAL.tpp wird erst ersetzt, wenn\n"
         u"sie vollständig geschrieben ist), „Nichts aktuelleres online“, wenn HERUNTERGELADEN.tpp nicht\n"
         u"größer ist oder keine neueren Ziehungen enthält, oder die erste fehlerhafte Ziehung (beides\n"
         u"Rückgabewert 1; dann wird nichts geschrieben)."_s,
         &mergeHistory},
    };
}

} // namespace vx::cli
