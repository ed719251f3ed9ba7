#pragma once

#include "cli/Cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vx::test {

// What one run of the command-line tool printed and returned.
struct CliResult
{
    int code = -1;
    QString out;
    QString err;

    QStringList outLines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// Runs the tool in-process on the arguments after the program name.
inline CliResult runTool(const QStringList &args)
{
    CliResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    cli::CliIo io{out, err};
    r.code = cli::runCli(args, io);
    out.flush();
    err.flush();
    return r;
}

} // namespace vx::test
