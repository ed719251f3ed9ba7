#include "app/Folders.h"

#include "app/AppConstants.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

Folders &state()
{
    static Folders f;
    return f;
}

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

void setTempFolder()
{
    state().tempFolder = withSlash(QDir::tempPath());
    state().tempFile = state().tempFolder + u"tmp.tmp"_s;
}

} // namespace

bool initFolders()
{
    setTempFolder();
    // An undeterminable location leaves the base empty, so the data folder
    // becomes "/Varnaplex/".
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    state().dataFolder = withSlash(base) + productName() + u'/';
    QDir dir(state().dataFolder);
    if (dir.exists())
        return false;
    // A fresh account may lack the parent folders too, so create the path.
    QDir().mkpath(state().dataFolder);
    return true;
}

const Folders &folders()
{
    return state();
}

void setDataFolder(const QString &path)
{
    if (state().tempFolder.isEmpty())
        setTempFolder();
    state().dataFolder = withSlash(path);
}

QString dataFolder()
{
    return state().dataFolder;
}
QString tempFolder()
{
    return state().tempFolder;
}
QString tempFile()
{
    return state().tempFile;
}

QString dataFilePath(const QString &fileName)
{
    return state().dataFolder + fileName;
}

} // namespace vx
