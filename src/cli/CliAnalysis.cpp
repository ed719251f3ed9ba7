#include "cli/Cli.h"

namespace vx::cli {

std::vector<CliCommand> analysisCommands()
{
    return {};
}

} // namespace vx::cli
