#pragma once

#include "engine/core/World.h"
#include "engine/formats/HtmlColour.h"
#include "engine/media/Texture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

inline bool Near(engine::Rgba32 a, engine::Rgba32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(engine::Rgba32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

constexpr engine::Rgba32 BLACK{0, 0, 0, 255};
constexpr engine::Rgba32 RED{255, 0, 0, 255};
constexpr engine::Rgba32 GREEN{0, 255, 0, 255};
constexpr engine::Rgba32 BLUE{0, 0, 255, 255};
constexpr engine::Rgba32 WHITE{255, 255, 255, 255};

// A texture of w x h pixels, all of one opaque colour.
inline std::shared_ptr<engine::Texture> SolidTexture(int w, int h, engine::Rgba32 c) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    for (int i = 0; i < w * h; ++i) t->pixels.insert(t->pixels.end(), {c.r, c.g, c.b, 255});
    return t;
}

// A world with a screen-filling canvas on a small screen, drawn offscreen on a black background.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int W = 200;
    static constexpr int H = 100;

    RenderTest() { world.SetScreenSize({W, H}); }

    // An image at r in its parent's space, from the parent's bottom-left.
    engine::Image& Box(engine::GameObject& parent, std::string name, engine::Rect r, engine::Color color) {
        return builder.Image(parent, std::move(name), color,
                             engine::Anchored({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}));
    }

    // Steps a frame (so enables and layout run), then draws it.
    engine::OffscreenRenderer& Draw(const engine::RenderOptions& options = {}) {
        world.Step(1.0f / 60);
        if (!renderer) {
            auto created = engine::OffscreenRenderer::Create(W, H, options);
            EXPECT_TRUE(created.renderer) << created.error;
            renderer = std::move(created.renderer);
        }
        renderer->Render(world);
        return *renderer;
    }

    // The pixel at screen point (x, y), y upwards from the bottom as the UI counts.
    engine::Rgba32 At(int x, int y) const { return renderer->PixelAt(x, H - 1 - y); }

    // Compares the frame with a reference picture written one character a pixel, its first
    // row the top one, its top-left pixel at screen point (left, top); key gives each
    // character's colour and '?' matches anything (a smoothed edge). Says where it differs.
    ::testing::AssertionResult Matches(int left, int top, const std::vector<std::string>& rows,
                                       const std::map<char, engine::Rgba32>& key, int tolerance = 12) const {
        std::string wrong;
        int misses = 0;
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t col = 0; col < rows[row].size(); ++col) {
                const char c = rows[row][col];
                if (c == '?') continue;
                const int x = left + static_cast<int>(col), y = top - static_cast<int>(row);
                const engine::Rgba32 got = At(x, y);
                if (Near(got, key.at(c), tolerance)) continue;
                if (++misses <= 5)
                    wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ") wanted '" + c + "' got " + Show(got);
            }
        if (misses == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << misses << " pixels differ:" << wrong;
    }

    engine::World world;
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");
    std::unique_ptr<engine::OffscreenRenderer> renderer;
};

}  // namespace rendertest
