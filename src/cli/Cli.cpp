#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "common/SystemErrors.h"
#include "common/TextFile.h"
#include "draws/DrawHistory.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

std::vector<CliCommand> allCommands()
{
    std::vector<CliCommand> commands;
    for (auto group :
         {historyCommands, ticketCommands, evaluateCommands, analysisCommands, resultsCommands, slipCommands}) {
        std::vector<CliCommand> more = group();
        commands.insert(commands.end(), more.begin(), more.end());
    }
    return commands;
}

} // namespace

QString helpText()
{
    QString text
        = u"varnaplex-cli – der Kern von Varnaplex auf der Kommandozeile\n\n"
          u"Aufruf: varnaplex-cli BEFEHL [ARGUMENTE]\n\n"
          u"Datumsangaben: TT.MM.JJJJ. Zahlen werden immer im deutschen Format ausgegeben.\n"
          u"Rückgabewerte: 0 = in Ordnung, 1 = Problem im Inhalt, 2 = Datei nicht lesbar oder falscher Aufruf.\n\n"
          u"Befehle:\n"_s;
    for (const CliCommand &c : allCommands()) {
        text += u"  "_s + c.name + u' ' + c.usage + u'\n';
        for (const QString &line : c.description.split(u'\n'))
            text += u"      "_s + line + u'\n';
    }
    return text;
}

namespace {

int runCommand(const QStringList &args, CliIo &io)
{
    if (args.isEmpty() || args.first() == u"--help"_s || args.first() == u"-h"_s || args.first() == u"help"_s) {
        io.out << helpText();
        return args.isEmpty() ? ExitFileError : ExitOk;
    }
    const std::vector<CliCommand> commands = allCommands();
    for (const CliCommand &c : commands) {
        const int words = int(c.name.count(u' ')) + 1;
        if (args.size() < words || args.mid(0, words).join(u' ') != c.name)
            continue;
        QStringList rest = args.mid(words);
        if (rest.contains(u"--help"_s)) {
            io.out << c.name << u' ' << c.usage << u'\n' << c.description << u'\n';
            return ExitOk;
        }
        return c.run(rest, io);
    }
    io.err << u"Unbekannter Befehl: "_s << excerpt(args.join(u' ')) << u"\nHilfe: varnaplex-cli --help\n"_s;
    return ExitFileError;
}

} // namespace

int runCli(const QStringList &args, CliIo &io)
{
    const int code = runCommand(args, io);
    // Output that did not arrive (a full disk, a closed pipe) is a failure,
    // whatever the command found.
    io.out.flush();
    if (io.out.status() == QTextStream::Ok)
        return code;
    const auto *file = qobject_cast<const QFileDevice *>(io.out.device());
    const QString reason = file ? fileErrorText(*file) : QString();
    io.err << u"Die Ausgabe kann nicht geschrieben werden: "_s
           << (reason.isEmpty() ? fileErrorKindText(QFileDevice::WriteError) : reason) << u'\n';
    return ExitFileError;
}

std::optional<CommandLine> parseCommandLine(const QStringList &args, const QStringList &valueOptions,
                                            const QStringList &flagOptions, CliIo &io)
{
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool isValueOption = valueOptions.contains(arg);
        if (!isValueOption && !flagOptions.contains(arg)) {
            if (arg.startsWith(u"--"_s)) {
                io.err << u"Unbekanntes Argument: "_s << excerpt(arg) << u'\n';
                return std::nullopt;
            }
            line.operands.append(arg);
            continue;
        }
        if (line.has(arg)) {
            io.err << u"Die Option "_s << arg << u" ist mehrfach angegeben.\n"_s;
            return std::nullopt;
        }
        if (!isValueOption) {
            line.flags.insert(arg);
            continue;
        }
        if (i + 1 >= args.size() || args.at(i + 1).startsWith(u"--"_s)) {
            io.err << u"Nach der Option "_s << arg << u" fehlt ihr Wert.\n"_s;
            return std::nullopt;
        }
        line.values.insert(arg, args.at(++i));
    }
    return line;
}

bool noOperands(const CommandLine &line, CliIo &io)
{
    for (const QString &arg : line.operands)
        io.err << u"Unbekanntes Argument: "_s << excerpt(arg) << u'\n';
    return line.operands.isEmpty();
}

int usageError(const QString &command, const QString &usage, CliIo &io)
{
    io.err << u"Aufruf: varnaplex-cli "_s << command << u' ' << usage << u"\nHilfe: varnaplex-cli --help\n"_s;
    return ExitFileError;
}

// A whole number within [low, high], or nullopt after a message.
std::optional<int> numberOption(const QString &name, const QString &text, int low, int high, CliIo &io)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= low && value <= high)
        return value;
    io.err << name << u" muss eine Zahl von "_s << low << u" bis "_s << high << u" sein, nicht "_s << quoted(text)
           << u".\n"_s;
    return std::nullopt;
}

void reportUnreadable(const QString &path, const QString &reason, CliIo &io)
{
    io.err << u"Die Datei „"_s << path << u"“ kann nicht gelesen werden: "_s << reason << u'\n';
}

bool inputExists(const QString &path, CliIo &io)
{
    if (QFileInfo::exists(path))
        return true;
    // A link whose chain never ends is there, but cannot be opened.
    QByteArray nothing;
    QString reason;
    if (QFileInfo(path).isSymLink() && !readWholeFile(path, nothing, &reason, 0) && reason != systemErrorText(ENOENT)) {
        reportUnreadable(path, reason, io);
        return false;
    }
    io.err << u"Die Datei „"_s << path << u"“ gibt es nicht.\n"_s;
    return false;
}

bool isOwnInput(const QString &output, const QStringList &inputs, CliIo &io)
{
    for (const QString &input : inputs) {
        // The standard input may be a file handed over with "<".
        const QString file = input == u"-"_s ? u"/dev/stdin"_s : input;
        if (!isSameFile(file, output))
            continue;
        io.err << u"„"_s << output << u"“ ist die Eingabedatei „"_s << (input == u"-"_s ? u"Standardeingabe"_s : input)
               << u"“ selbst und würde überschrieben. Nichts geschrieben.\n"_s;
        return true;
    }
    return false;
}

bool readTextInput(const QString &input, qint64 maxSize, QString &text, CliIo &io)
{
    QByteArray bytes;
    QString error;
    if (input == u"-"_s) {
        if (!readStandardInput(bytes, &error, maxSize)) {
            io.err << u"Die Standardeingabe kann nicht gelesen werden: "_s << error << u'\n';
            return false;
        }
    } else if (!inputExists(input, io)) {
        return false;
    } else if (!readWholeFile(input, bytes, &error, maxSize, ReadableFiles::PipesToo)) {
        reportUnreadable(input, error, io);
        return false;
    }
    text = decodeTextFile(bytes);
    return true;
}

bool readHistoryFile(const QString &path, std::vector<TGewZahlen> &draws, CliIo &io)
{
    if (!inputExists(path, io))
        return false;
    DrawHistory history;
    QString error;
    if (!KenoZahlenLesen(path, history, &error)) {
        reportUnreadable(path, error, io);
        return false;
    }
    draws = std::move(history.draws);
    return true;
}

std::optional<int> chosenDraw(const std::vector<TGewZahlen> &draws, const QString &text, int &exitCode, CliIo &io)
{
    const std::optional<double> day = parseDateText(text);
    if (!day) {
        io.err << quoted(text) << u" ist kein Datum der Form TT.MM.JJJJ.\n"_s;
        exitCode = ExitFileError;
        return std::nullopt;
    }
    const QString date = dateText(*day);
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (dateText(draws[i].datum) == date)
            return int(i);
    io.err << u"Für den "_s << date << u" gibt es keine Ausspielung in der Ziehungsliste.\n"_s;
    exitCode = ExitProblem;
    return std::nullopt;
}

} // namespace vx::cli
