#include "cli/Cli.h"

namespace vx::cli {

std::vector<CliCommand> historyCommands()
{
    return {};
}

} // namespace vx::cli
