#pragma once

#include "app/CommandLine.h"

namespace app {

// Boots the registered scenes and runs the frame loop until the script, the time limit or a
// quit ends it. Returns the process's exit status.
int Run(const AppOptions& options);

}  // namespace app
