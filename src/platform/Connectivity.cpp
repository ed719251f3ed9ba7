#include "platform/Connectivity.h"

#include <QFile>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace

bool hasDefaultRoute(const QString &ipv4Routes, const QString &ipv6Routes)
{
    // Iface Destination Gateway Flags ... ; flag 0x1 = route is up.
    const QStringList v4 = ipv4Routes.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < v4.size(); ++i) {
        const QStringList f = v4.at(i).split(u'\t', Qt::SkipEmptyParts);
        if (f.size() < 4 || f.at(0).trimmed() == u"lo"_s)
            continue;
        bool ok = false;
        const uint flags = f.at(3).trimmed().toUInt(&ok, 16);
        if (f.at(1).trimmed() == u"00000000"_s && ok && (flags & 0x1))
            return true;
    }
    // dest prefixlen src srcprefixlen nexthop metric refcnt use flags iface
    const QStringList v6 = ipv6Routes.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : v6) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() < 10 || f.at(9) == u"lo"_s)
            continue;
        bool ok = false;
        const uint flags = f.at(8).toUInt(&ok, 16);
        if (f.at(0) == QString(32, u'0') && f.at(1) == u"00"_s && ok && (flags & 0x1) && !(flags & 0x200))
            return true;
    }
    return false;
}

bool InternetVerbunden()
{
    return hasDefaultRoute(readText(u"/proc/net/route"_s), readText(u"/proc/net/ipv6_route"_s));
}

} // namespace vx
