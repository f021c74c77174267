#include "engine/testing/Screenshotter.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/log/Log.h"

#include <cmath>
#include <memory>

namespace engine {

namespace {

// One offscreen frame kept between screenshots, with its caches; remade when the screen size changes.
class ScreenshotWriter {
public:
    explicit ScreenshotWriter(RenderOptions options) : _options(std::move(options)) {}

    bool Write(World& world, const std::string& file) {
        const Vector2 size = world.ScreenSize();
        const int w = static_cast<int>(std::lround(std::clamp(size.x, 0.0f, 1e6f)));
        const int h = static_cast<int>(std::lround(std::clamp(size.y, 0.0f, 1e6f)));
        if (!_renderer || _renderer->width() != w || _renderer->height() != h) {
            auto created = OffscreenRenderer::Create(w, h, _options);
            if (!created.renderer) {
                Log::Error("render", "no frame for the screenshot: " + created.error);
                return false;
            }
            _renderer = std::move(created.renderer);
        }
        _renderer->Render(world);
        std::string error;
        if (!_renderer->SavePng(file, error)) {
            Log::Error("render", error);
            return false;
        }
        return true;
    }

private:
    RenderOptions _options;
    std::unique_ptr<OffscreenRenderer> _renderer;
};

}  // namespace

void InstallScreenshotter(Harness& harness, const RenderOptions& options) {
    // Shared by the copies of the std::function the harness may make.
    auto writer = std::make_shared<ScreenshotWriter>(options);
    harness.screenshotter = [&harness, writer](const std::string& file) { return writer->Write(harness.world(), file); };
}

}  // namespace engine
