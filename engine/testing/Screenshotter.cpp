#include "engine/testing/Screenshotter.h"

#include "engine/render/FrameCapture.h"
#include "engine/testing/Harness.h"
#include "engine/log/Log.h"

#include <memory>

namespace engine {

void InstallScreenshotter(Harness& harness, const RenderOptions& options) {
    // Shared by the copies of the std::function the harness may make.
    auto capture = std::make_shared<FrameCapture>(options);
    harness.screenshotter = [&harness, capture](const std::string& file) {
        std::string error;
        if (capture->SavePng(harness.world(), file, error)) return true;
        Log::Error("render", error);
        return false;
    };
}

}  // namespace engine
