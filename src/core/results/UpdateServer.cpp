#include "results/UpdateServer.h"

#include "app/Folders.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// This machine's own addresses: names and numbers only, nothing is looked up.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || host == u"::1"_s)
        return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127"_s)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255 || part.isEmpty() || !part.front().isDigit())
            return false;
    }
    return true;
}

bool isLocalHttp(const QUrl &address)
{
    return address.scheme() == u"http"_s && isLoopbackHost(address.host());
}

} // namespace

QString defaultUpdateBaseAddress()
{
    return u"https://www.varnaplex.de/"_s;
}

QString historyDownloadPath()
{
    return u"downloads/KenoZahlen.tpp"_s;
}

QString versionDownloadPath()
{
    return u"downloads/verinfos.vxe"_s;
}

QString installerDownloadPath()
{
    return u"downloads/vxupdate.exe"_s;
}

QString versionFileName()
{
    return u"verinfos.vxe"_s;
}

QString installerFileName()
{
    return u"update.exe"_s;
}

QString oldInstallerFileName()
{
    return u"vxupdate.exe"_s;
}

QString probeFileName()
{
    return u"tmp.tmp"_s;
}

QString downloadFolder()
{
    return dataFilePath(u"tmp/"_s);
}

bool isAllowedUpdateAddress(const QUrl &address, const QUrl &base)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == u"https"_s)
        return true;
    return isLocalHttp(address) && isLocalHttp(base);
}

QUrl updateBaseAddress(const Settings &settings)
{
    const QString configured = settings.read(settingskeys::Basisadresse).trimmed();
    QUrl base(configured, QUrl::StrictMode);
    if (configured.isEmpty() || !isAllowedUpdateAddress(base, base))
        base = QUrl(defaultUpdateBaseAddress());
    base.setQuery(QString());
    base.setFragment(QString());
    if (!base.path().endsWith(u'/'))
        base.setPath(base.path() + u'/');
    return base;
}

QUrl updateFileAddress(const QUrl &base, const QString &path)
{
    return base.resolved(QUrl(path));
}

} // namespace vx
