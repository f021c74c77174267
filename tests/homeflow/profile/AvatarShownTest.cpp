#include "tests/core/hub/ZipFixture.h"
#include "tests/home/AccountScreensFixture.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/home/screen/HomeView.h"
#include "src/home/profile/ProfileView.h"

#include "devserver/pictures/PngEncoder.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char AVATAR_SHOWN_ARCHIVE_URL[] = "http://test/files/avatars.zip";

// A fresh install whose user has picture: the avatar set (a red a1.png) arrives after home has
// asked for the picture once.
class AvatarShownTest : public AccountScreensTest {
protected:
    void ServeAvatarSet() {
        Reply(engine::HttpMethod::Get, AVATARS_URL,
              Envelope(R"([{"updated_date_time":"s1","avatar_cloud_url":")" + std::string(AVATAR_SHOWN_ARCHIVE_URL) +
                       R"(","avatar_bucket_cloud_url":"http://test/img/avatars"}])"));
        Reply(engine::HttpMethod::Get, AVATAR_SHOWN_ARCHIVE_URL, MakeZip({{"a1.png", devserver::EncodeSolidPng(8, 8, {200, 30, 30})}}));
    }
    static std::string WithPicture(const std::string& picture) {
        std::string user = AccountUser();
        user.replace(user.find("old.png"), 7, picture);
        return user;
    }
    // What the slot shows: the picture in its own colours with the glyph hidden, or only the glyph.
    static void ExpectPicture(const engine::Image& image, bool shown, const std::string& where) {
        const engine::GameObject* person = image.gameObject().FindChild(PERSON_ICON_NAME);
        ASSERT_NE(person, nullptr) << where;
        EXPECT_EQ(person->activeSelf(), !shown) << where;
        if (!shown) {
            EXPECT_EQ(image.sprite(), nullptr) << where;
            return;
        }
        ASSERT_NE(image.sprite(), nullptr) << where;
        ASSERT_NE(image.sprite()->texture, nullptr) << where;
        EXPECT_EQ(image.sprite()->texture->width, 8) << where;
        EXPECT_EQ(image.art(), nullptr) << where;  // art would be drawn instead of the picture
        const engine::Color colour = image.color();
        EXPECT_EQ(std::vector<float>({colour.r, colour.g, colour.b, colour.a}), std::vector<float>({1, 1, 1, 1})) << where;
    }
};

TEST_F(AvatarShownTest, TheChosenAvatarShowsUntintedAtHomeAndOnTheProfile) {
    ServeAvatarSet();
    StartAtHome(WithPicture("a1.png"));
    harness.StepSeconds(2);
    HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->profilePic);
    ExpectPicture(*home->profilePic, true, "home");
    scenes().SwitchScene(SceneType::ProfileScene);
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<ProfileView>() != nullptr; }, 10));
    harness.StepSeconds(1);
    ProfileView* profile = engine::GameObject::FindObjectOfType<ProfileView>();
    ASSERT_TRUE(profile->profilePic);
    ExpectPicture(*profile->profilePic, true, "profile");
}

class AvatarMissingTest : public AvatarShownTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AvatarMissingTest, NoPictureOrOneThatNeverCameKeepsThePersonGlyph) {
    ServeAvatarSet();
    StartAtHome(WithPicture(GetParam()));
    harness.StepSeconds(2);
    HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
    ASSERT_NE(home, nullptr);
    ExpectPicture(*home->profilePic, false, "home");
}

// None chosen, and one whose download fails (the hub's grey stand-in is no picture).
INSTANTIATE_TEST_SUITE_P(Pictures, AvatarMissingTest, ::testing::Values("", "http://test/img/gone.png"));

}  // namespace
}  // namespace game::testing
