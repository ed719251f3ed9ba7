#include "platform/WebEngineSetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace vx {

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

void prepareWebEngineStart()
{
    if (runsAsRoot() && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
}

} // namespace vx
