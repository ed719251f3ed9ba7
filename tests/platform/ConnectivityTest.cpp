#include "platform/Connectivity.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {
const QString kHeader = u"Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"_s;
const QString kV6Default = u"00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                           u"fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n"_s;
} // namespace

TEST(Connectivity, ADefaultRouteOutsideTheLoopbackCounts)
{
    struct Case
    {
        QString v4, v6;
        bool connected;
    };
    const std::vector<Case> cases = {
        {kHeader + u"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"_s, {}, true},
        {kHeader + u"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"_s, {}, false}, // no default
        {kHeader + u"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"_s, {}, false},
        {kHeader + u"eth0\t00000000\t0102A8C0\t0000\t0\t0\t100\t00000000\t0\t0\t0\n"_s, {}, false}, // down
        {kHeader, kV6Default, true},
        {{}, {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hasDefaultRoute(c.v4, c.v6), c.connected) << c.v4.toStdString() << c.v6.toStdString();
}
