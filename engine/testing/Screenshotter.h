#pragma once

#include "engine/render/RenderOptions.h"

namespace engine {

class Harness;

// Sets harness.screenshotter to draw the harness's world offscreen at its screen size and
// write that frame as a PNG. Needs no display. A failure says why on stderr and returns false.
void InstallScreenshotter(Harness& harness, const RenderOptions& options = {});

}  // namespace engine
