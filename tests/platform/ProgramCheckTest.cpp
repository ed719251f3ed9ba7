#include "platform/ProgramCheck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

std::optional<bool> check(const QString &program, const QStringList &arguments, int timeoutMs)
{
    std::optional<bool> answer;
    int answers = 0;
    QEventLoop loop;
    ProgramCheck::start(program, arguments, timeoutMs, &loop, [&](bool passed) {
        answer = passed;
        ++answers;
        loop.quit();
    });
    loop.exec();
    QCoreApplication::processEvents(); // a second answer would come now
    EXPECT_EQ(answers, 1);
    return answer;
}

} // namespace

TEST(ProgramCheck, OnlyANormalExitWithCodeZeroPasses)
{
    struct Case
    {
        const char *name;
        QString program;
        QStringList arguments;
        bool passed;
    };
    const Case cases[] = {
        {"exit 0", u"/bin/sh"_s, {u"-c"_s, u"exit 0"_s}, true},
        {"exit 1", u"/bin/sh"_s, {u"-c"_s, u"exit 1"_s}, false},
        {"killed by a signal", u"/bin/sh"_s, {u"-c"_s, u"kill -SEGV $$"_s}, false},
        {"no such program", u"/nonexistent/probe"_s, {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(check(c.program, c.arguments, 10000), c.passed) << c.name;
}

TEST(ProgramCheck, AChildThatHangsIsKilledAndFails)
{
    EXPECT_EQ(check(u"/bin/sleep"_s, {u"30"_s}, 200), false);
}
