// A tiny program for the kill-during-save test: builds a long history of the
// given variant, says "bereit" on standard output and saves it to the given
// path. Exit code 0 when the save succeeded.

#include "SaveTestHistory.h"
#include "draws/DrawHistory.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const std::vector<vx::TGewZahlen> draws = vx::test::saveTestHistory(args.at(2).toInt());
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    return vx::writeDrawHistory(args.at(1), draws) ? 0 : 1;
}
