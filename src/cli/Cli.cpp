#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

std::vector<CliCommand> allCommands()
{
    std::vector<CliCommand> commands;
    for (auto group : {historyCommands, ticketCommands, evaluateCommands, analysisCommands}) {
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

int runCli(const QStringList &args, CliIo &io)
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
    io.err << u"Unbekannter Befehl: "_s << args.join(u' ') << u"\nHilfe: varnaplex-cli --help\n"_s;
    return ExitFileError;
}

bool takeOption(QStringList &args, const QString &name, QString &value)
{
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size())
        return false;
    value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

void reportUnreadable(const QString &path, const QString &reason, CliIo &io)
{
    io.err << u"Die Datei „"_s << path << u"“ kann nicht gelesen werden: "_s << reason << u'\n';
}

QString fieldText(QString text)
{
    for (QChar &c : text)
        if (!c.isPrint() || c == u';')
            c = u'?';
    return text;
}

bool readHistoryFile(const QString &path, std::vector<TGewZahlen> &draws, CliIo &io)
{
    if (!QFileInfo::exists(path)) {
        io.err << u"Die Datei „"_s << path << u"“ gibt es nicht.\n"_s;
        return false;
    }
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
        io.err << u"„"_s << text << u"“ ist kein Datum der Form TT.MM.JJJJ.\n"_s;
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
