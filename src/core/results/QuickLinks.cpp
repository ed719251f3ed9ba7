#include "results/QuickLinks.h"

#include "common/Messages.h"
#include "common/SafeFile.h"
#include "common/TextFile.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The yearly KENO results of one results site, the numbers and payouts of
// the lottery's own site, and the search engine behind "Google-Suche".
constexpr auto kDefaultLink1 = u"https://www.lottozahlenonline.de/keno/year";
constexpr auto kDefaultLink2 = u"https://www.lotto.de/keno/zahlen-quoten/";
constexpr auto kSearchEngineBase = u"https://www.google.de/";

} // namespace

QuickLinkAddresses defaultQuickLinks()
{
    return {QString::fromUtf16(kDefaultLink1), QString::fromUtf16(kDefaultLink2)};
}

QString kenoWebSearchUrl()
{
    return QString::fromUtf16(kSearchEngineBase) + u"search?q=aktuelle+gewinnzahlen+keno"_s;
}

bool isWebAddress(const QString &text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s;
}

QString heldAddress(const QString &text)
{
    return isWebAddress(text) ? text.trimmed() : QString();
}

std::optional<QString> quickLinkRefusal(int link, const QString &text)
{
    if (text.trimmed().isEmpty() || isWebAddress(text))
        return std::nullopt;
    return withAbortNote(u"Der Eintrag bei Link "_s + QString::number(link)
                         + u" ist keine vollständige Internetadresse. Eine Adresse beginnt mit \"https://\" oder "
                           u"\"http://\", zum Beispiel \""_s
                         + defaultQuickLinks()[1] + u"\"."_s);
}

QuickLinkAddresses decodeQuickLinks(QByteArrayView bytes)
{
    const QString text = decodeTextFile(bytes);
    QuickLinkAddresses addresses;
    qsizetype start = 0;
    for (int link = 0; link < kQuickLinks && start <= text.size(); ++link) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        addresses[std::size_t(link)] = heldAddress(text.sliced(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return addresses;
}

QByteArray encodeQuickLinks(const QuickLinkAddresses &addresses)
{
    QByteArray bytes;
    for (const QString &address : addresses)
        bytes += heldAddress(address).toUtf8() + "\r\n";
    return bytes;
}

QuickLinksLoad loadQuickLinks(const QString &path)
{
    QuickLinksLoad load;
    if (!QFileInfo::exists(path)) {
        load.addresses = defaultQuickLinks();
        return load;
    }
    load.fileFound = true;
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(path, bytes, &reason, kMaxQuickLinksFileSize)) {
        load.error = u"Die Datei „%1“ kann nicht gelesen werden: %2"_s.arg(path, reason);
        return load;
    }
    load.addresses = decodeQuickLinks(bytes);
    return load;
}

bool saveQuickLinks(const QString &path, const QuickLinkAddresses &addresses, QString *errorString)
{
    QString reason;
    if (writeFileAtomically(path, encodeQuickLinks(addresses), &reason, kMaxQuickLinksFileSize))
        return true;
    if (errorString)
        *errorString = u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(path, reason);
    return false;
}

} // namespace vx
