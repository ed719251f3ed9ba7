#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace vx::cli {

enum ExitCode {
    ExitOk = 0,
    ExitProblem = 1,   // bad content: a bad CSV line, problems found by a check
    ExitFileError = 2, // a file that cannot be read or written, bad usage
};

struct CliIo
{
    QTextStream &out;
    QTextStream &err;
};

using CommandFunction = int (*)(const QStringList &args, CliIo &io);

struct CliCommand
{
    QString name;        // one or two words: "history import-csv", "evaluate"
    QString usage;       // arguments after the name
    QString description; // German or English help text, several lines allowed
    CommandFunction run;
};

// Runs the tool on the arguments after the program name.
int runCli(const QStringList &args, CliIo &io);
QString helpText();

// The command groups, one per source file.
std::vector<CliCommand> historyCommands();
std::vector<CliCommand> ticketCommands();
std::vector<CliCommand> evaluateCommands();
std::vector<CliCommand> analysisCommands();

// Small helpers shared by the commands.
// Takes "--name value" out of args; returns false if the option is absent.
bool takeOption(QStringList &args, const QString &name, QString &value);
bool takeFlag(QStringList &args, const QString &name);

} // namespace vx::cli
