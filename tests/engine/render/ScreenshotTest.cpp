/*
 * Boots a small harness on a one-scene registry, has its screenshotter write a PNG, then decodes
 * that file and checks size and pixels against a layout known in advance. The fixture registers
 * the scene and installs the screenshotter before it boots, and each test takes its file paths
 * from the fixture's own scratch folder. The last test stands apart and covers opening a window
 * where there is no display.
 */
#include "engine/device/ScratchFolder.h"
#include "engine/formats/HtmlColour.h"
#include "engine/media/ImageDecoder.h"
#include "engine/testing/Screenshotter.h"
#include "engine/render/Window.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using engine::testing::ScratchFolder;

// A black screen with a red band over the left half of its bottom quarter.
void BuildBandScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    b.Image(canvas, "Band", engine::Color{1, 0, 0, 1},
            engine::Anchored({0, 0}, {0.5f, 0.25f}, {0, 0}, {0, 0}, {0, 0}));
}

// The scene registry is static, so it is cleared on both sides of each test. Scene 0 has to be
// registered before Boot(0) asks for it.
struct ScreenshotTest : ::testing::Test {
    void SetUp() override {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Band", BuildBandScene);
        engine::InstallScreenshotter(harness);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    // The pixel at column x, row y from the top.
    static engine::Rgba32 PixelOf(const engine::Texture& t, int x, int y) {
        // Assumes four bytes a pixel, rows stored top first with no padding. In a 120-wide image,
        // (10, 75) starts at byte (75 * 120 + 10) * 4 = 36040. Nothing checks the range, so
        // callers assert the size first.
        const auto* p = &t.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
                                   static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    engine::Harness harness{{120, 80}};
    ScratchFolder folder;
};

TEST_F(ScreenshotTest, WritesAPngOfTheFrameAtTheCanvasSize) {
    const std::string file = folder.File("shot.png");
    ASSERT_TRUE(harness.screenshotter(file));
    const auto decoded = engine::DecodeImage(ScratchFolder::Read(file), "shot");
    ASSERT_TRUE(decoded) << decoded.error;
    const engine::Texture& t = *decoded.texture;
    ASSERT_EQ(t.width, 120);
    ASSERT_EQ(t.height, 80);
    // On 120x80 the band covers columns 0 to 59 and rows 60 to 79. The next two points lie just
    // outside it: one to its right, one above it.
    EXPECT_EQ(PixelOf(t, 10, 75), (engine::Rgba32{255, 0, 0, 255}));  // bottom left: the band
    EXPECT_EQ(PixelOf(t, 70, 75), (engine::Rgba32{0, 0, 0, 255}));
    EXPECT_EQ(PixelOf(t, 10, 50), (engine::Rgba32{0, 0, 0, 255}));
}

TEST_F(ScreenshotTest, TheScriptCommandWritesOneToo) {
    const std::string file = folder.File("scripted.png");
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    EXPECT_EQ(runner.Run("wait 0.1\nscreenshot " + file + "\n"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_TRUE(engine::DecodeImage(ScratchFolder::Read(file)));
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsAndLeavesNothing) {
    // The parent folder is not created here, so the file cannot be opened for writing.
    const std::string file = folder.File("missing-folder/shot.png");
    EXPECT_FALSE(harness.screenshotter(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(harness.screenshotter(folder.File("after.png")));  // the next one still works
}

TEST(RenderWindow, WithoutADisplayOpeningFailsWithAReason) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
    const auto opened = engine::Window::Open({100, 100}, "test");
    EXPECT_FALSE(opened.window);
    EXPECT_FALSE(opened.error.empty());
}

}  // namespace
