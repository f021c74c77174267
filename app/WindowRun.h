#pragma once

#include "app/CommandLine.h"

namespace engine {
class Harness;
}

namespace app {

// Runs the app in a desktop window, in real time at 60 frames a second, until the window
// closes (or the script or time limit ends the run). Without a display it says so on stderr
// and runs headless. Returns the process's exit status.
int RunWindowed(const AppOptions& options);

// Called by the run once its harness exists: installs the screenshotter and, when a window
// is open, shows each frame in it and feeds it the window's input.
void AttachDisplay(engine::Harness& harness);

}  // namespace app
