/*
 * Checks which of two objects the top bar's avatar shows, the picture or the placeholder glyph, as
 * the user's picture address changes. The fixture puts a small PNG into a scratch folder that
 * stands in for the device's storage, and the test then changes the address and lets the bar
 * notice it by itself.
 */
#include "core/chrome/ChromeFixture.h"
#include "core/mediacache/MediaCacheFixture.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace game::testing {
namespace {

constexpr char AVATAR[] = "TopCanvas/TopPanel/TopPanelinfo/Level_group/Avatar";

// The top bar's avatar: the signed-in user's picture from the device, round, in the XP ring.
class TopBarAvatarTest : public ChromeTest {
protected:
    TopBarAvatarTest() {
        // Redirected before any path is asked for, so that paths built on the device folder end up
        // in the scratch folder.
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        AppConfig config;
        config.PROFILEIMAGES_PATH = "/ProfilePics";
        AppConfig::SetInstance(config);
        // Opening a file for writing does not create its folder, so the folder comes first. The
        // file name equals the last part of the address the test sets later.
        std::filesystem::create_directories(config.ProfilePicsPath());
        std::ofstream(config.ProfilePicsPath() + "/avatar7.png", std::ios::binary) << Png(8, 8);
    }
    // The body runs before the folder member is destroyed, so the process-wide settings are undone
    // while the scratch folder still exists.
    ~TopBarAvatarTest() override {
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
    }
    bool PictureShown() { return harness.IsActive(std::string(AVATAR) + "/Picture"); }
    bool PlaceholderShown() { return harness.IsActive(std::string(AVATAR) + "/Placeholder"); }

    engine::testing::ScratchFolder folder;
};

TEST_F(TopBarAvatarTest, ThePersonGlyphShowsUntilTheUserHasAPictureThenThePictureRound) {
    UseReadyScreens({"HomePanel"});
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    harness.StepSeconds(1.5);
    EXPECT_TRUE(PlaceholderShown()) << "no picture yet";
    EXPECT_FALSE(PictureShown());

    // The picture chosen later shows within a second.
    user().profile_picture = "http://cdn.test/avatars/avatar7.png";
    harness.StepSeconds(1.5);
    ASSERT_TRUE(PictureShown());
    EXPECT_FALSE(PlaceholderShown());
    const auto* picture = harness.Find(std::string(AVATAR) + "/Picture")->GetComponent<engine::Image>();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->name, "avatar7.png");
    // A square picture becomes a circle once the radius reaches half its width, for example 40 at
    // a width of 80.
    EXPECT_GE(picture->cornerRadius(), picture->transform().WorldRect().width / 2) << "round";

    // A picture that does not come shows as the glyph again, not as the stand-in picture.
    user().profile_picture = "http://cdn.test/avatars/missing.png";
    harness.StepSeconds(1.5);
    EXPECT_FALSE(PictureShown());
    EXPECT_TRUE(PlaceholderShown());
}

}  // namespace
}  // namespace game::testing
