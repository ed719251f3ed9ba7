#pragma once

#include "cli/CliRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx::test {

// A call the tool must refuse: the arguments after the command, the exit
// code and a part of the message on the error output.
struct CliRefusal
{
    const char *what;
    QStringList args;
    int code;
    QString message;
};

// Runs each call after the command's words and checks its refusal; nothing
// may come out on the standard output.
inline void expectRefusals(const QStringList &command, const std::vector<CliRefusal> &cases)
{
    for (const CliRefusal &c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult r = runTool(command + c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

} // namespace vx::test
