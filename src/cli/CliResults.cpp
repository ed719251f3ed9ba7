/*
 * Implements the capture subcommand, which filters the twenty winning numbers and the Plus 5
 * number out of pasted text. The text comes from a file or standard input and goes through
 * filterWinningNumbers. The result prints as one semicolon-separated line plus a Plus5 line, or
 * the filter's reason goes to the error stream.
 */
#include "cli/Cli.h"

#include "results/WinningNumberCapture.h"

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

const QString kCaptureCommand = u"capture"_s;
const QString kCaptureUsage = u"[DATEI]"_s;

// The capture window's filter: the twenty numbers and the Plus 5 number
// that "Gewinnzahlen herausfiltern" would transfer, or why it would not.
int capture(const QStringList &args, CliIo &io)
{
    // No options are accepted, and at most one operand.
    const std::optional<CommandLine> line = parseCommandLine(args, {}, {}, io);
    if (!line || line->operands.size() > 1)
        return usageError(kCaptureCommand, kCaptureUsage, io);
    QString text;
    // With no operand, value(0, "-") gives "-", which readTextInput is given as the standard-input
    // name. The text is capped at kMaxCaptureTextSize.
    if (!readTextInput(line->operands.value(0, u"-"_s), kMaxCaptureTextSize, text, io))
        return ExitFileError;
    const CaptureResult result = filterWinningNumbers(text);
    // Only a complete result is printed. Otherwise the filter's problem text is reported and the
    // exit code is ExitProblem.
    if (!result.complete()) {
        io.err << result.problem << u'\n';
        return ExitProblem;
    }
    QStringList fields;
    // The fields are copied into a QStringList so they can be joined with ';' in text order.
    for (const QString &field : result.fields)
        fields.append(field);
    // An empty Plus 5 number still prints the line, as "Plus5;" with nothing after it.
    io.out << fields.join(u';') << u"\nPlus5;"_s << result.plus5 << u'\n';
    return ExitOk;
}

} // namespace

// The only results command: its name, usage, help text and handler.
std::vector<CliCommand> resultsCommands()
{
    return {
        {kCaptureCommand, kCaptureUsage,
         u"Filtert die Gewinnzahlen aus einem von einer Webseite kopierten Text wie das Fenster\n"
         u"„Gewinnzahlen“ (ohne DATEI oder mit „-“ aus der Standardeingabe; UTF-8, mit Byte-Order-Mark oder\n"
         u"Latin-1; höchstens 1 MiB). Datum und Uhrzeit sind keine Zahlen. Die Gewinnzahlen sind 20\n"
         u"verschiedene Zahlen von 1 bis 70, die beieinanderstehen (getrennt nur durch Leerzeichen,\n"
         u"Zeilenumbrüche oder Satzzeichen); Beträge und Quoten dahinter zählen nicht. Die Plus 5-Zahl sind die\n"
         u"fünf Ziffern hinter den Worten „Plus 5“ (auch „PLUS5“, „Plus 5-Gewinnzahl“), in derselben oder der\n"
         u"nächsten Zeile. Ausgabe: die 20 Zahlen in der Reihenfolge des Texts durch ; getrennt, dann\n"
         u"Plus5;<Plus 5-Zahl> (leer ohne Plus 5-Zahl). Rückgabe 1 mit der Meldung, wenn der Text keine\n"
         u"20 verschiedenen Zahlen von 1 bis 70 enthält; 2, wenn er nicht lesbar ist."_s,
         capture},
    };
}

} // namespace vx::cli
