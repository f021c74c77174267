/*
 * Times the drawing of a made-up leaderboard screen into an offscreen renderer. The sprites are
 * generated in code, a builder assembles the screen from them, and the world is stepped once
 * before any drawing. The timed loop only renders and never steps, so the scene stays the same
 * from frame to frame. A final check fails the benchmark unless the shared coin was rasterised
 * exactly once.
 */
#include "engine/core/World.h"
#include "engine/media/Texture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;

constexpr int ROWS = 50;  // ten nodes a row: 500 nodes, 100 labels

// The 25 odd rows share this one object in equal 32 x 32 boxes; a second size or a second copy
// would upset the count checked at the end.
const engine::VectorArtPtr COIN = engine::MakeArt(
    "coin", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><circle cx="16" cy="16" r="15" fill="#ffc933"/>
<circle cx="16" cy="16" r="10" fill="none" stroke="#c48200" stroke-width="3"/></svg>)svg",
    {32, 32});

// Makes a 64 x 64 picture of four bytes a pixel, with fully transparent pixels among opaque ones.
std::shared_ptr<engine::Sprite> IconSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 64;
    texture->pixels.resize(64 * 64 * 4);
    for (std::size_t i = 0; i < texture->pixels.size(); i += 4) {
        // i counts bytes, so red climbs by 4 from pixel to pixel and wraps at 251: pixel 63 has i
        // = 252 and red 1.
        texture->pixels[i] = static_cast<std::uint8_t>(i % 251);
        texture->pixels[i + 1] = 120;
        texture->pixels[i + 2] = 200;
        // i / 4 is the pixel's index, so pixels 0, 7 and 14 are clear. As 64 is no multiple of 7,
        // the holes shift one column from row to row and form diagonals.
        texture->pixels[i + 3] = (i / 4) % 7 == 0 ? 0 : 255;
    }
    return std::make_shared<engine::Sprite>(engine::WholeSprite(texture, {0.5f, 0.5f}, "icon"));
}

engine::Layout At(float x, float y, float w, float h) { return engine::Anchored({0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}); }

// A frame to slice: a light rim 4 wide around a dark middle, 16 x 16.
std::shared_ptr<engine::Sprite> FrameSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Columns and rows 0 to 3 and 12 to 15 are rim, leaving an 8 x 8 middle. The slice
            // border of 4 set in BuildScreen must match this width.
            const bool rim = x < 4 || y < 4 || x >= 12 || y >= 12;
            const std::uint8_t v = rim ? 230 : 40;
            // Pixels are appended, not indexed, so y must stay the outer loop for the rows to come
            // out in order.
            texture->pixels.insert(texture->pixels.end(), {v, v, v, static_cast<std::uint8_t>(rim ? 255 : 200)});
        }
    return std::make_shared<engine::Sprite>(engine::WholeSprite(texture, {0.5f, 0.5f}, "frame"));
}

// A leaderboard-like screen filling 1080x1920: rows of a panel, an icon, a badge, two labels,
// a divider, a progress bar over its track, an empty holder and a dot; the looks mixed in:
// rounded badges and dots, gradient bars, sliced frames and vector coins.
void BuildScreen(engine::TemplateBuilder& b) {
    auto& canvas = b.Canvas("Canvas");
    auto icon = IconSprite();
    auto frame = FrameSprite();
    // 1920 / 50 gives 38.4 a row; the panels are 2 shorter, which leaves a gap between them.
    const float rowHeight = 1920.0f / ROWS;
    for (int i = 0; i < ROWS; ++i) {
        auto& row = b.Image(canvas, "Row", Color{0.1f, 0.15f, 0.3f, 1},
                            engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -rowHeight * static_cast<float>(i)},
                                             {0, rowHeight - 2})).gameObject();
        // Ten of the 50 rows are drawn through a group alpha.
        if (i % 5 == 0) row.AddComponent<engine::CanvasGroup>().SetAlpha(0.8f);
        auto& picture = b.Image(row, "Icon", Color::White(), At(8, 2, 32, 32));
        if (i % 2 == 0) picture.SetSprite(icon);
        else picture.SetArt(COIN);
        auto& badge = b.Image(row, "Badge", Color{1, 0.8f, 0, 0.6f}, At(30, 20, 14, 14));
        // Half of the badge's side of 14, which makes it a circle.
        badge.SetCornerRadius(7);
        auto& name = b.Text(row, "Name", "Player " + std::to_string(i + 1), At(60, 0, 400, rowHeight - 2));
        name.SetFontSize(24);
        name.SetColor(Color::White());
        name.SetAlignment(engine::TextAnchor::MiddleLeft);
        // The tag colours only the number, so one label holds two colours; the first row reads
        // "1234 pts".
        auto& score = b.Text(row, "Score", "<color=#ffd700>" + std::to_string((i + 1) * 1234) + "</color> pts",
                             At(700, 0, 360, rowHeight - 2));
        score.SetFontSize(22);
        score.SetAlignment(engine::TextAnchor::MiddleRight);
        b.Image(row, "Divider", Color{1, 1, 1, 0.2f}, At(0, 0, 1080, 1));
        b.Image(row, "BarBack", Color{0.2f, 0.2f, 0.2f, 1}, At(460, 14, 200, 8));
        auto& bar = b.Image(row, "Bar", Color{0.2f, 0.8f, 0.3f, 1}, At(460, 14, 200, 8));
        bar.SetType(engine::Image::Type::Filled);
        // Fills run from 0 to 0.9 and repeat after ten rows: row 7 is 0.7 full and row 10 is
        // empty.
        bar.SetFillAmount(static_cast<float>(i % 10) / 10);
        if (i % 2 == 0) bar.SetGradient(engine::Gradient::Horizontal(Color{0.1f, 0.5f, 0.2f, 1}, Color::White()));
        auto& holder = b.Panel(row, "Holder", At(670, 10, 20, 20));
        auto& dot = b.Image(holder, "Dot", Color{1, 0.2f, 0.2f, 1}, engine::Stretch());
        // Rows 0, 3 and so on to 48 give 17 sliced frames; the other 33 dots are circles, with a
        // radius of half the 20-wide holder.
        if (i % 3 == 0) {
            dot.SetSprite(frame);
            dot.SetType(engine::Image::Type::Sliced);
            dot.SetSliceBorder({4, 4, 4, 4});
        } else {
            dot.SetCornerRadius(10);
        }
    }
}

// One 1080x1920 offscreen frame of the screen above, its labels already cached.
void BM_RenderFrame500Nodes100Labels(benchmark::State& state) {
    engine::World world;
    world.SetScreenSize({1080, 1920});
    engine::TemplateBuilder b;
    BuildScreen(b);
    world.Step(1.0f / 60);
    auto created = engine::OffscreenRenderer::Create(1080, 1920);
    if (!created.renderer) {
        state.SkipWithError(created.error.c_str());
        return;
    }
    // This untimed frame fills the label and art caches, so the loop does not pay for them.
    created.renderer->Render(world);
    for (auto _ : state) created.renderer->Render(world);
    // Art is rasterised once per size, never per frame.
    if (created.renderer->artRasterised() != 1) state.SkipWithError("the coin was rasterised more than once");
}
BENCHMARK(BM_RenderFrame500Nodes100Labels)->Unit(benchmark::kMillisecond);

}  // namespace
