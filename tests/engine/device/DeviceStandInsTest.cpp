/*
 * Checks the desktop behaviour of the device services: where folders are placed, when the keyboard
 * shows, when pausing is reported and what the camera delivers. The folder test works on
 * process-wide state, the environment and the static overrides in DeviceFolders, and puts both
 * back when it ends. The other tests each use a local object; those for the keyboard and the
 * lifecycle collect the raised events in a vector and compare the whole sequence, so a surplus
 * event fails as surely as a missing one.
 */
#include "engine/device/AppLifecycle.h"
#include "engine/device/CameraFeed.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/ScratchFolder.h"
#include "engine/media/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied before the change, since the pointer from getenv may not survive
        // a later setenv.
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was absent before is removed again and not left behind as an empty one.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DeviceFolders, XdgDefaultsOverridesAndCreation) {
    testing::ScratchFolder home;
    const std::string root = home.path().string();
    struct Case {
        const char* name;
        std::optional<std::string> xdg;  // the XDG variable
        std::string chosen;              // as --data-dir / --cache-dir would set
        std::string data;
        std::string cache;
    };
    // Each row gives the same value to both XDG variables and to both overrides. That is why data
    // and cache differ only where the defaults under HOME apply.
    const std::vector<Case> cases = {
        {"unset", std::nullopt, "", root + "/.local/share/huddle", root + "/.cache/huddle"},
        {"relative is ignored", "rel/dir", "", root + "/.local/share/huddle", root + "/.cache/huddle"},
        {"absolute", root + "/xdg", "", root + "/xdg/huddle", root + "/xdg/huddle"},
        {"chosen wins", root + "/xdg", root + "/mine/deep", root + "/mine/deep", root + "/mine/deep"},
    };
    // Moves the default folders into the scratch folder. It is declared after home, so HOME is
    // restored before that folder is removed.
    ScopedEnv homeVar("HOME", root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv data("XDG_DATA_HOME", c.xdg);
        ScopedEnv cache("XDG_CACHE_HOME", c.xdg);
        // An empty choice means no override, which lets the environment decide in the first three
        // rows.
        DeviceFolders::SetPersistent(c.chosen);
        DeviceFolders::SetTemporaryCache(c.chosen);
        EXPECT_EQ(DeviceFolders::Persistent(), c.data);
        EXPECT_EQ(DeviceFolders::TemporaryCache(), c.cache);
        // Nothing in the test makes these folders, so asking for the path must create them,
        // missing parents included, as with "mine/deep".
        EXPECT_TRUE(fs::is_directory(c.data));
        EXPECT_TRUE(fs::is_directory(c.cache));
    }
    // The overrides are static and would otherwise still name a folder inside the removed scratch
    // folder.
    DeviceFolders::SetPersistent({});
    DeviceFolders::SetTemporaryCache({});
}

TEST(OnScreenKeyboard, DesktopHasNoneAndASimulatedOneCoversItsArea) {
    OnScreenKeyboard keyboard;
    std::vector<bool> changes;
    auto listening = keyboard.onVisibilityChanged.Subscribe([&](bool visible) { changes.push_back(visible); });
    keyboard.Open();
    EXPECT_FALSE(keyboard.IsVisible());
    EXPECT_EQ(keyboard.Area(), Rect{});
    EXPECT_TRUE(changes.empty());

    const Rect area{0, 0, 1080, 700};
    keyboard.Simulate(area);
    EXPECT_EQ(keyboard.Area(), Rect{});  // not open yet
    keyboard.Open();
    // Opening twice must raise one event only; the list checked at the end holds a single true.
    keyboard.Open();
    EXPECT_TRUE(keyboard.IsVisible());
    EXPECT_EQ(keyboard.Area(), area);
    keyboard.Simulate({});  // taken away while open
    EXPECT_FALSE(keyboard.IsVisible());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(AppLifecycle, PauseAndResumeAreRaisedOnChangeOnly) {
    AppLifecycle app;
    std::vector<bool> heard;
    auto listening = app.onPause.Subscribe([&](bool paused) { heard.push_back(paused); });
    // The app starts out not paused, so the first false is silent. Of the five calls only the
    // second and the fourth change anything.
    for (bool paused : {false, true, true, false, false}) app.SetPaused(paused);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(CameraFeed, ShowsColourBarsOfTheSizeAsked) {
    CameraFeed camera;
    // Covers a zero width, a zero height, a negative side and a side one past the limit.
    for (auto [width, height] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {-4, 4}, {static_cast<int>(MAX_IMAGE_SIDE) + 1, 1}}) {
        EXPECT_FALSE(camera.Play(width, height)) << width << "x" << height;
        EXPECT_FALSE(camera.isPlaying());
        EXPECT_EQ(camera.texture(), nullptr);
    }
    // Sixteen pixels across eight bars make each bar two pixels wide.
    ASSERT_TRUE(camera.Play(16, 2));
    const auto frame = camera.texture();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 16);
    ASSERT_EQ(frame->height, 2);
    ASSERT_EQ(frame->pixels.size(), 16u * 2 * 4);
    const auto pixel = [&](int x, int y) {
        // Pixels lie row by row with four bytes each, so pixel (10, 1) starts at byte (16 + 10) *
        // 4 = 104.
        const auto* p = &frame->pixels[static_cast<std::size_t>((y * 16 + x) * 4)];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 255, 255, 255}));  // white on the left
    EXPECT_EQ(pixel(15, 1), (std::vector<int>{0, 0, 0, 255}));       // black on the right
    // Column 10 divided by a bar width of 2 gives index 5, the sixth bar.
    EXPECT_EQ(pixel(10, 1), (std::vector<int>{255, 0, 0, 255}));     // red, sixth of eight
    camera.Stop();
    EXPECT_FALSE(camera.isPlaying());
    EXPECT_EQ(camera.texture(), nullptr);
}

}  // namespace
}  // namespace engine
