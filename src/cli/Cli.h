#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "draws/DrawRecord.h"

#include <optional>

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
std::vector<CliCommand> resultsCommands();
std::vector<CliCommand> slipCommands();

// The arguments of one command, split by the options it knows.
struct CommandLine
{
    QHash<QString, QString> values; // "--name value", by name
    QSet<QString> flags;            // "--name" alone
    QStringList operands;           // everything else, in order

    bool has(const QString &option) const { return values.contains(option) || flags.contains(option); }
    QString value(const QString &option) const { return values.value(option); }
};

// Splits the arguments after the command's name. Every option may be given
// once; a value option takes the next argument, which must not begin with
// "--". An option given twice, a value option without its value and an
// unknown argument beginning with "--" are reported on io.err (nullopt).
std::optional<CommandLine> parseCommandLine(const QStringList &args, const QStringList &valueOptions,
                                            const QStringList &flagOptions, CliIo &io);
// Reports each operand as an unknown argument; true when there is none.
bool noOperands(const CommandLine &line, CliIo &io);

// Small helpers shared by the commands.
// "Aufruf: varnaplex-cli <command> <usage>" and the hint to the help; returns ExitFileError.
int usageError(const QString &command, const QString &usage, CliIo &io);
// A whole number within [low, high], or nullopt after a message.
std::optional<int> numberOption(const QString &name, const QString &text, int low, int high, CliIo &io);
void reportUnreadable(const QString &path, const QString &reason, CliIo &io);
// False after a message when the input file is not there: "gibt es nicht",
// or why its name leads nowhere (links in a loop).
bool inputExists(const QString &path, CliIo &io);
// True after a message when writing the output would replace one of the
// command's inputs: the same file by another path, through a link or as
// another hard link of it ("-" stands for the standard input).
bool isOwnInput(const QString &output, const QStringList &inputs, CliIo &io);
// The text a command reads: a file (also a pipe, as "<(…)" hands it over)
// or, for "-", the standard input, of at most maxSize bytes; UTF-8, with a
// byte-order mark or in the old single-byte code page. False after a message.
bool readTextInput(const QString &input, qint64 maxSize, QString &text, CliIo &io);
// Reads a history file that must exist: at the program's start a missing
// file only means an empty history, on the command line it is a mistake.
bool readHistoryFile(const QString &path, std::vector<TGewZahlen> &draws, CliIo &io);
// The draw a date box would choose for the text: the first one showing that
// date. Reports a text that is no date (usage) or a date without a draw
// (content) and sets exitCode accordingly.
std::optional<int> chosenDraw(const std::vector<TGewZahlen> &draws, const QString &text, int &exitCode, CliIo &io);

} // namespace vx::cli
