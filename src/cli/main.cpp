#include "cli/Cli.h"

#include <QCoreApplication>
#include <QStringConverter>

#ifdef VARNAPLEX_SLIP_PDF
#include <QGuiApplication>
#endif

#include <csignal>
#include <cstring>
#include <memory>

namespace {

// The tool speaks German on its standard error and says what went wrong
// itself; Qt's own English warnings ("XDG_RUNTIME_DIR not set") stay off it.
void dropQtMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGPIPE
    // A reader that closes the pipe early is a failed write like any other,
    // reported in German with exit code 2, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    qInstallMessageHandler(dropQtMessages);
    std::unique_ptr<QCoreApplication> app;
#ifdef VARNAPLEX_SLIP_PDF
    // Text in a PDF needs the fonts of a GUI application; the tool never
    // shows a window, so it needs no display either.
    if (argc > 2 && std::strcmp(argv[1], "slip") == 0 && std::strcmp(argv[2], "pdf") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    vx::cli::CliIo io{out, err};
    const int code = vx::cli::runCli(QCoreApplication::arguments().mid(1), io);
    out.flush();
    err.flush();
    return code;
}
