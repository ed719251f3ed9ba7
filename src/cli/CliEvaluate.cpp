#include "cli/Cli.h"

namespace vx::cli {

std::vector<CliCommand> evaluateCommands()
{
    return {};
}

} // namespace vx::cli
