#pragma once

#include <QString>

namespace vx {

// Whether the system reports an active internet connection. Asks the
// system only; makes no network access of its own.
bool InternetVerbunden();

// The same decision on the routing tables' text (as /proc/net/route and
// /proc/net/ipv6_route give them): a default route on an interface other
// than the loopback counts as connected.
bool hasDefaultRoute(const QString &ipv4Routes, const QString &ipv6Routes);

} // namespace vx
