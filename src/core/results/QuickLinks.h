#pragma once

#include "app/AppConstants.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace vx {

// The two favourite results pages of the capture window, kept in
// "QLinks.ejql" in the data folder: line 1 the address of Link 1, line 2
// that of Link 2, each line ending in CR LF; an empty line means no address.
inline constexpr int kQuickLinks = 2;
using QuickLinkAddresses = std::array<QString, kQuickLinks>;

// The file holds two addresses; anything above this bound is no such file.
inline constexpr qint64 kMaxQuickLinksFileSize = 64 * 1024;

// The pages taken when there is no file yet: the yearly KENO results of
// one results site and the numbers and payouts of another.
QuickLinkAddresses defaultQuickLinks();
// The search engine's result page for "aktuelle gewinnzahlen keno".
QString kenoWebSearchUrl();

// The address test: only absolute http and https addresses with a host
// pass (surrounding blanks aside), so nothing else is ever handed to the
// web browser. A bare host with a path, file:, javascript: and every other
// scheme fail.
bool isWebAddress(const QString &text);
// The text that is held for an address that passes, otherwise empty.
QString heldAddress(const QString &text);
// Why the text typed for link 1 or 2 cannot be saved, or nullopt when it
// can: an address that passes the test, or nothing (blanks aside), which
// leaves the link without an address.
std::optional<QString> quickLinkRefusal(int link, const QString &text);

// The addresses of the file's bytes (UTF-8 when valid, otherwise the old
// single-byte code page; CR LF, LF or CR end a line). A line that fails the
// address test gives no address; a file of fewer than two lines has no
// address for the missing lines; lines after the second are ignored.
QuickLinkAddresses decodeQuickLinks(QByteArrayView bytes);
// Exactly two lines, each ending in CR LF; an address that fails the test
// is written as an empty line.
QByteArray encodeQuickLinks(const QuickLinkAddresses &addresses);

struct QuickLinksLoad
{
    QuickLinkAddresses addresses; // only addresses that passed the test
    bool fileFound = false;       // false: the defaults
    QString error;                // in German; set when the file exists but cannot be read
};
// No file: the defaults. A file that cannot be read (or is above the
// bound): no addresses and the reason.
QuickLinksLoad loadQuickLinks(const QString &path);
// Replaces the file only once it is completely written.
bool saveQuickLinks(const QString &path, const QuickLinkAddresses &addresses, QString *errorString = nullptr);

// The panels of the links in the capture window: light green with an
// address, light red without.
inline constexpr Rgb kLinkedPanelColour{128, 255, 128};
inline constexpr Rgb kMissingLinkPanelColour{255, 128, 128};

} // namespace vx
