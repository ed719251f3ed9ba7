#pragma once

#include "cli/Cli.h"

#include <QProcess>
#include <QProcessEnvironment>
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

// Runs the built tool under an English C locale: dates, counts and system
// errors must still come out in German form. Standard output goes to the
// given file instead of the test when one is named; the standard input gets
// the given bytes and then its end.
inline CliResult runBuiltTool(const QString &program, const QStringList &args, const QString &outputFile = {},
                              const QByteArray &standardInput = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US"));
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, args);
    process.write(standardInput);
    process.closeWriteChannel();
    CliResult r;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return r; // code -1: did not finish or crashed
    r.code = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

} // namespace vx::test
