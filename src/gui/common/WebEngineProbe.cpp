#include "gui/common/WebEngineProbe.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {
const QString kProbeArgument = u"--web-engine-probe"_s;
constexpr int kProbeLimitMs = 20000;
} // namespace

bool isWebEngineProbe(const QStringList &arguments)
{
    return arguments.size() == 2 && arguments.at(1) == kProbeArgument;
}

QStringList webEngineProbeArguments()
{
    return {kProbeArgument};
}

int runWebEngineProbe()
{
    QWebEnginePage page;
    QObject::connect(&page, &QWebEnginePage::loadFinished, qApp, [](bool ok) { QApplication::exit(ok ? 0 : 1); });
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, qApp, [] { QApplication::exit(3); });
    QTimer::singleShot(kProbeLimitMs, qApp, [] { QApplication::exit(2); });
    page.setUrl(QUrl(u"about:blank"_s));
    return QApplication::exec();
}

} // namespace vx
