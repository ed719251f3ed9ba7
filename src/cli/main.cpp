#include "cli/Cli.h"

#include <QCoreApplication>
#include <QStringConverter>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    vx::cli::CliIo io{out, err};
    const int code = vx::cli::runCli(app.arguments().mid(1), io);
    out.flush();
    err.flush();
    return code;
}
