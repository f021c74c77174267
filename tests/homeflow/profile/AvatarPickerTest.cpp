/*
 * Opens the profile's avatar picker on a served picture archive and checks which pictures it
 * lists, which one it highlights and what a save or a cancel does to the user record. OpenProfile
 * registers the avatar set and the archive, then opens the screen; OpenPicker uses the screen it
 * stored, so it must come second. Files left on disk and the archiveFails flag have to be in place
 * before OpenProfile, since the set is fetched from then on. Outcomes are read from the list's
 * cells, the request counts and the shared user record.
 */
#include "tests/core/hub/ZipFixture.h"
#include "tests/home/AccountScreensFixture.h"

#include "src/core/DataHandler.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/home/profile/ProfileView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
constexpr char ARCHIVE_URL[] = "http://test/files/avatars.zip";

// The profile open with the server's avatar set, whose archive holds two pictures and three
// hostile entries.
class AvatarPickerTest : public AccountScreensTest {
protected:
    void OpenProfile(const std::string& picture = "old.png") {
        // An absolute path in the test's own folder, set before the archive is built because it
        // becomes the name of one entry.
        outside = folder.File("outside-abs.png");
        Reply(engine::HttpMethod::Get, AVATARS_URL,
              Envelope(R"([{"updated_date_time":"s1","avatar_cloud_url":")" + std::string(ARCHIVE_URL) +
                       R"(","avatar_bucket_cloud_url":"http://test/img/avatars"}])"));
        // With the flag set no reply is registered for the archive, while the set's description
        // still arrives: the client knows of the avatars but cannot fetch them.
        if (!archiveFails)
            Reply(engine::HttpMethod::Get, ARCHIVE_URL,
                  MakeZip({{"a1.png", "one"}, {"a2.png", "two"}, {"../x.png", "up"}, {"../../y.png", "up"}, {outside, "abs"}}));
        std::string user = AccountUser();
        // The user record has to contain old.png, whose length is the 7; if it were missing, find
        // would return npos and replace would throw.
        user.replace(user.find("old.png"), 7, picture);
        profile = Open<ProfileView>(SceneType::ProfileScene, user);
    }
    // Gives null when no picker opened, so callers check before use. The second of stepping leaves
    // time for the requests made on opening and for the cells to be built.
    ProfilePicSelectionPicker* OpenPicker() {
        profile->OnProfilePicAction();
        harness.StepSeconds(1);
        return engine::GameObject::FindObjectOfType<ProfilePicSelectionPicker>();
    }
    static std::vector<std::string> Listed(const ProfilePicSelectionPicker& picker) {
        std::vector<std::string> names;
        const engine::GameObject& content = picker.list->content->gameObject();
        // The cells carry their file names as object names, so the list can be compared in display
        // order without reading the models.
        for (int i = 0; i < content.childCount(); ++i) names.push_back(content.GetChild(i).name());
        return names;
    }
    static std::vector<std::string> Highlighted(const ProfilePicSelectionPicker& picker) {
        std::vector<std::string> names;
        const engine::GameObject& content = picker.list->content->gameObject();
        // Returns all highlighted cells rather than the first, so a second highlight left on by
        // mistake fails the comparison.
        for (int i = 0; i < content.childCount(); ++i)
            if (content.GetChild(i).FindChild("Highlight")->activeSelf()) names.push_back(content.GetChild(i).name());
        return names;
    }
    UserDetailsResponseModel& User() { return *hub->Data()->userDataModel; }

    ProfileView* profile = nullptr;
    std::string outside;
    bool archiveFails = false;
};

TEST_F(AvatarPickerTest, HostileEntriesAreSkippedAndAnUnchangedSetIsFetchedOnce) {
    OpenProfile("http://test/img/avatars/a2.png");
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Listed(*picker), (std::vector<std::string>{"a1.png", "a2.png"}));
    EXPECT_EQ(Highlighted(*picker), std::vector<std::string>{"a2.png"});  // a full address, matched by file name
    const fs::path pictures = HubMediaCache::AvatarPicsPath();
    // These are the places the entries would reach if their names were followed: one folder up for
    // ../x.png, two for ../../y.png, and the absolute path itself.
    EXPECT_FALSE(Exists(pictures.parent_path() / "x.png"));
    EXPECT_FALSE(Exists(pictures.parent_path().parent_path() / "y.png"));
    EXPECT_FALSE(Exists(outside));
    // The home screen fetched the set; the picker asked for its stamp and found it unchanged.
    EXPECT_EQ(CountRequests(ARCHIVE_URL), 1);
    EXPECT_GE(CountRequests(AVATARS_URL), 2);

    // Closing and opening again within one run must not fetch the archive a second time either.
    picker->OnCancelButtonAction();
    Frames();
    ASSERT_NE(OpenPicker(), nullptr);
    EXPECT_EQ(CountRequests(ARCHIVE_URL), 1);
}

TEST_F(AvatarPickerTest, AFailedFetchWithNoPicturesShowsTheFailure) {
    archiveFails = true;
    OpenProfile();
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->fetchFailed->activeSelf());
    EXPECT_TRUE(Listed(*picker).empty());
}

TEST_F(AvatarPickerTest, AFailedFetchListsThePicturesAnEarlierOneLeft) {
    archiveFails = true;
    // The picture must be on disk before the profile opens, so that the failed fetch finds
    // something to fall back on. Each stream is a temporary that closes at the end of its
    // statement, so the file is complete by then.
    fs::create_directories(HubMediaCache::AvatarPicsPath());
    std::ofstream(fs::path(HubMediaCache::AvatarPicsPath()) / "kept.png") << "k";
    std::ofstream(fs::path(Config().ProfilePicsPath()) / "fbpic") << "mine";  // the user's own, not offered
    OpenProfile();
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->fetchFailed->activeSelf());
    EXPECT_EQ(Listed(*picker), std::vector<std::string>{"kept.png"});
}

TEST_F(AvatarPickerTest, ARefusedSavePutsTheOldAvatarBack) {
    OpenProfile();
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // The refusal is the status inside the reply's body. It is registered before the save, as the
    // request goes out from there.
    Reply(engine::HttpMethod::Put, UPDATE_USER_URL, R"({"status":500,"message":"try later","timestamp":"1"})");
    picker->SelectAvatar("a1.png");
    picker->OnSaveButtonAction();
    EXPECT_EQ(User().profile_picture, "a1.png");  // at once, while the request is out
    Frames(6);
    // One request only: a refused save is rolled back, not sent again.
    EXPECT_EQ(CountRequests(UPDATE_USER_URL), 1);
    EXPECT_EQ(User().profile_picture, "old.png");
}

TEST_F(AvatarPickerTest, AnAcceptedSaveKeepsTheChoiceAndAnUnchangedOneSendsNothing) {
    OpenProfile();
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    Reply(engine::HttpMethod::Put, UPDATE_USER_URL, R"({"status":200,"message":"ok","timestamp":"1"})");
    picker->SelectAvatar("a1.png");
    picker->OnSaveButtonAction();
    Frames(6);
    EXPECT_EQ(User().profile_picture, "a1.png");
    // The picker is opened afresh and starts from the picture just saved, so saving without a tap
    // is a save of the same choice, and the count stays at 1.
    picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    picker->OnSaveButtonAction();  // a1.png again
    Frames(6);
    EXPECT_EQ(CountRequests(UPDATE_USER_URL), 1);
}

// A tapped cell becomes the only one highlighted and is what the save stores; cancel keeps the
// opener's callback silent and sends nothing.
TEST_F(AvatarPickerTest, ATappedCellIsTheOneChoiceSavedAndCancelSavesNothing) {
    OpenProfile("http://test/img/avatars/a1.png");
    ProfilePicSelectionPicker* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->profilePics.size(), 2u);
    EXPECT_TRUE(picker->profilePics[0].isSelected);  // a full address, matched by file name
    EXPECT_FALSE(picker->profilePics[1].isSelected);
    EXPECT_EQ(picker->profilePics[1].imageUrl, "http://test/img/avatars/a2.png");  // the bucket + "/" + the file
    EXPECT_EQ(picker->profilePics[1].fileName, "");
    ASSERT_EQ(picker->cells.size(), 2u);
    ASSERT_TRUE(picker->cells[1]);
    // A tap at the cell's screen position, unlike SelectAvatar in the tests above, so the cell's
    // own tap handling is covered too.
    TapOn(picker->cells[1]->gameObject());
    EXPECT_EQ(Highlighted(*picker), std::vector<std::string>{"a2.png"});
    // The cells' models have to change along with the highlight, or the picture shown as chosen
    // and the one marked as selected would differ.
    EXPECT_TRUE(picker->cells[1]->dataModel.isSelected);
    EXPECT_FALSE(picker->cells[0]->dataModel.isSelected);
    EXPECT_EQ(picker->SelectedAvatar(), "http://test/img/avatars/a2.png");

    int calls = 0;
    // Replaces the opener's callback with a counter and sets the choice back to a1.png, so a
    // cancel that wrongly reported a choice would show up in calls.
    picker->SetDefaultProfilePic("a1.png", [&calls](const std::string&) { ++calls; }, {});
    EXPECT_EQ(Highlighted(*picker), std::vector<std::string>{"a1.png"});
    picker->OnCancelButtonAction();
    Frames(6);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountRequests(UPDATE_USER_URL), 0);
    EXPECT_EQ(User().profile_picture, "http://test/img/avatars/a1.png");

    Reply(engine::HttpMethod::Put, UPDATE_USER_URL, R"({"status":200,"message":"ok","timestamp":"1"})");
    // Cancel closed the earlier picker, so both the pointer and its cells have to be fetched
    // again.
    picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->cells.size(), 2u);
    TapOn(picker->cells[1]->gameObject());
    picker->OnSaveButtonAction();
    Frames(6);
    EXPECT_EQ(CountRequests(UPDATE_USER_URL), 1);
    // A tapped cell saves its full address, and that is what the record keeps; a bare name given
    // to SelectAvatar is kept as the bare name.
    EXPECT_NE(BodyOf(UPDATE_USER_URL).find(R"({"profile_picture":"http://test/img/avatars/a2.png","source":"Email"})"), std::string::npos) << BodyOf(UPDATE_USER_URL);
    EXPECT_EQ(User().profile_picture, "http://test/img/avatars/a2.png");
}

}  // namespace
}  // namespace game::testing
