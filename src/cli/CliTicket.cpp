#include "cli/Cli.h"

namespace vx::cli {

std::vector<CliCommand> ticketCommands()
{
    return {};
}

} // namespace vx::cli
