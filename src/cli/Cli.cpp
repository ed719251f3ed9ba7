#include "cli/Cli.h"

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
    QString text = u"varnaplex-cli – der Kern von Varnaplex auf der Kommandozeile\n\n"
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

} // namespace vx::cli
