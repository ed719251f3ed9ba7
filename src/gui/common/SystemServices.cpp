#include "gui/common/SystemServices.h"

#include "gui/common/HelpWindow.h"
#include "gui/common/WebEngineProbe.h"
#include "platform/Calculator.h"
#include "platform/Connectivity.h"
#include "platform/ProgramCheck.h"
#include "platform/UpdateService.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

class RealServices final : public SystemServices
{
public:
    bool internetConnected() override { return InternetVerbunden(); }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    bool startCalculator() override { return startDesktopCalculator(); }
    void showHelp(int context) override { HelpWindow::instance()->showTopic(context); }
    void checkWebEngine(QObject *context, std::function<void(bool usable)> answer) override
    {
        if (m_webEngineUsable) {
            answer(*m_webEngineUsable);
            return;
        }
        ProgramCheck::start(QCoreApplication::applicationFilePath(), webEngineProbeArguments(), kWebEngineProbeMs,
                            context, [this, answer = std::move(answer)](bool usable) {
                                m_webEngineUsable = usable;
                                answer(usable);
                            });
    }

    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    void setClipboardImage(const QImage &image) override { QGuiApplication::clipboard()->setImage(image); }
    bool startProgram(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        return QProcess::startDetached(program, arguments, folder);
    }
    void endProgram() override { QCoreApplication::exit(0); }

private:
    // The engine needs a few seconds for its first start on a slow machine.
    static constexpr int kWebEngineProbeMs = 30000;
    std::optional<bool> m_webEngineUsable;
};

SystemServices *g_replacement = nullptr;

} // namespace

SystemServices &systemServices()
{
    static RealServices real;
    return g_replacement ? *g_replacement : real;
}

void setSystemServices(SystemServices *replacement)
{
    g_replacement = replacement;
}

UpdateSystem updateSystem()
{
    return {[] { return systemServices().internetConnected(); },
            [](const QString &program, const QStringList &arguments, const QString &folder) {
                return systemServices().startProgram(program, arguments, folder);
            },
            [] { systemServices().endProgram(); }};
}

void Hilfe(int context)
{
    systemServices().showHelp(context);
}

void addHelpKey(QWidget *window, int context)
{
    auto *key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window, [context] { Hilfe(context); });
}

} // namespace vx
