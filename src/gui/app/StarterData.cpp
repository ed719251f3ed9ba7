#include "gui/app/StarterData.h"

#include "app/AppConstants.h"
#include "common/SafeFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx {

bool installStarterData(const QString &dataFolder, QString *errorString)
{
    for (const QString &name : {historyFileName(), demoTicketFileName()}) {
        const QString target = dataFolder + name;
        if (QFileInfo::exists(target))
            continue;
        QByteArray bytes;
        if (!readWholeFile(u":/starter/"_s + name, bytes, errorString)
            || !writeFileAtomically(target, bytes, errorString))
            return false;
    }
    return true;
}

} // namespace vx
