/*
 * Runs the downloads made at launch, and the separate avatar download, against prepared replies
 * and a file system filled beforehand. Each test sets up the stored stamps, folders and archives,
 * starts the hub and then checks which addresses were requested, which files exist and which stamp
 * was stored. The rule behind them is that an archive is fetched when its stamp is new or its
 * files are missing, and that the stamp is kept once the work is done. Replies and files must be
 * in place before the hub is initialised, because the launch requests follow from that.
 */
#include "tests/core/hub/HubFixture.h"
#include "tests/core/hub/ZipFixture.h"

#include "src/core/TimeStamps.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/net/TeamsZipModel.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;
namespace fs = std::filesystem;

constexpr char LOGO_ARCHIVE_URL[] = "http://test/files/logos.zip";
constexpr char AVATAR_ARCHIVE_URL[] = "http://test/files/avatars.zip";

// The stamp is the part that varies; the archive address and the single team T1 stay the same, so
// differences between tests come from the stamp alone.
std::string TeamsReply(const std::string& stamp) {
    return HubTest::Envelope(R"({"zip_url":")" + std::string(LOGO_ARCHIVE_URL) +
                             R"(","zip_last_modified_time":")" + stamp +
                             R"(","list":[{"id":1,"teamId":"T1","name":"Bears","market":"Chicago"}]})");
}

// Only the first banner carries the given stamp and the others say "older". The stored banner
// stamp therefore shows that the first entry is the one that counts.
std::string BannersReply(int count, const std::string& firstStamp) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"abs_image_url":"http://test/img/banner)" + std::to_string(i) + R"(.png","created_date_time":")" +
                (i == 0 ? firstStamp : "older") + R"("})";
    }
    return HubTest::Envelope("[" + list + "]");
}

class LaunchDownloadsTest : public HubTest {
protected:
    void Start() {
        Initialize();
        // The subscriptions are made right after Initialize and before any frame is stepped, so
        // that no progress step is missed.
        steps = hub->Timestamps()->OnSingleLaunchAPIFinished.Subscribe([this](int step) { progress.push_back(step); });
        finished = hub->Timestamps()->OnLaunchDownloadsFinished.Subscribe([this] { ++finishedCount; });
        ASSERT_TRUE(harness.StepUntil([this] { return hub->Timestamps()->IsLaunchDownloadFinished; }, 5))
            << "the launch downloads finished within 5 s";
        // A few more frames after the end give a repeated finish event or a late step the chance
        // to show up.
        Frames(3);
    }
    fs::path LogoFolder() const { return Config().LogoImagesPath(); }
    // The downloaded archive stays in the temporary cache, apart from the extracted logos. Either
    // can be missing without the other, which the refetch cases rely on.
    fs::path LogoArchive() const { return fs::path(engine::DeviceFolders::TemporaryCache()) / "TeamLogos.zip"; }
    fs::path BannerFolder() const { return Config().LaunchBannersCachePath(); }
    static void WriteFile(const fs::path& path, const std::string& text) {
        // The parent folders are created first, since opening a file in a missing folder fails
        // silently. Binary mode keeps zip bytes unchanged.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> BannerImageRequests() const {
        std::vector<std::string> urls;
        for (const auto& url : RequestedUrls())
            if (url.rfind("http://test/img/", 0) == 0) urls.push_back(url);
        return urls;
    }

    std::vector<int> progress;
    int finishedCount = 0;
    // The subscriptions are declared after the values their callbacks write to, so they are
    // destroyed before them.
    engine::Subscription steps;
    engine::Subscription finished;
};

TEST_F(LaunchDownloadsTest, AFirstLaunchFetchesEverythingAndStoresTheNewStamps) {
    Reply(HttpMethod::Get, TEAMS_URL, TeamsReply("v2"));
    // The last entry's name climbs out of the logo folder. It must not be written, while the two
    // ordinary entries still are.
    Reply(HttpMethod::Get, LOGO_ARCHIVE_URL,
          MakeZip({{"T1_logo.png", "logo"}, {"T1_helmet.png", "helmet"}, {"../escaped.png", "hostile"}}));
    Reply(HttpMethod::Get, BANNERS_URL, BannersReply(4, "b1"));
    Start();

    EXPECT_TRUE(hub->Timestamps()->IsLaunchDownloadFinished);
    EXPECT_EQ(finishedCount, 1);
    // One step of 5 per finished download and steps of 1 after banner images 0 to 2, in that
    // order; the teams' step ends when its archive is extracted on the worker, so it may land
    // anywhere among the banners' steps.
    const std::vector<std::vector<int>> inOrder = {
        {5, 1, 1, 1, 5}, {1, 5, 1, 1, 5}, {1, 1, 5, 1, 5}, {1, 1, 1, 5, 5}};
    EXPECT_NE(std::find(inOrder.begin(), inOrder.end(), progress), inOrder.end()) << ::testing::PrintToString(progress);
    EXPECT_EQ(BannerImageRequests(),
              (std::vector<std::string>{"http://test/img/banner0.png", "http://test/img/banner1.png",
                                        "http://test/img/banner2.png", "http://test/img/banner3.png"}));

    EXPECT_EQ(engine::testing::ScratchFolder::Read((LogoFolder() / "T1_logo.png").string()), "logo");
    EXPECT_EQ(engine::testing::ScratchFolder::Read((LogoFolder() / "T1_helmet.png").string()), "helmet");
    EXPECT_FALSE(Exists(LogoFolder().parent_path() / "escaped.png"));
    ASSERT_EQ(hub->AllTeams().size(), 1u);
    EXPECT_EQ(hub->AllTeams()[0].teamId, "T1");
    // The teams reply is stored encrypted next to the logos' data, so it is read through
    // FileEncryptor and not as plain text.
    auto stored = TryParseRecord<TeamsZipModel>(FileEncryptor::Read(Config().TeamsInfoPath()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->zip_last_modified_time, "v2");

    auto stamps = TimeStamps::Read();
    EXPECT_EQ(stamps->teams, "v2");
    EXPECT_EQ(stamps->loginBanners, "b1");
}

TEST_F(LaunchDownloadsTest, ALaunchWithNothingChangedFetchesNothing) {
    // Everything is current here: both stamps match the replies, and a logo, the archive and a
    // banner are on disk.
    FileEncryptor::Write(Config().TimeStampsPath(), R"({"teams":"v2","loginBanners":"b1"})");
    WriteFile(LogoFolder() / "T1_logo.png", "logo");
    WriteFile(LogoArchive(), "archive");
    WriteFile(BannerFolder() / "0", "banner");
    Reply(HttpMethod::Get, TEAMS_URL, TeamsReply("v2"));
    // The reply lists two banners but only "0" is on disk. With an unchanged stamp that is enough,
    // and no image is requested.
    Reply(HttpMethod::Get, BANNERS_URL, BannersReply(2, "b1"));
    Start();

    EXPECT_EQ(CountRequests(LOGO_ARCHIVE_URL), 0);
    EXPECT_TRUE(BannerImageRequests().empty());
    // One step of 5 is all that is reported; the steps of 1 belong to banner images, and none was
    // fetched.
    EXPECT_EQ(progress, (std::vector<int>{5}));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(Exists(BannerFolder() / "0"));
}

struct RefetchCase {
    const char* name;
    bool logos;    // the logo folder holds the logos
    bool archive;  // the cached archive is there
    const char* stamp;  // the archive's stamp in the reply; "v2" is the stored one
};

// Takes the helpers from the launch fixture and the case from the parameter, so each case runs on
// a fresh hub and fresh folders.
class RefetchTest : public LaunchDownloadsTest, public ::testing::WithParamInterface<RefetchCase> {};

TEST_P(RefetchTest, TheArchiveIsFetchedAgainWhenSomethingIsMissingOrNew) {
    const RefetchCase& c = GetParam();
    FileEncryptor::Write(Config().TimeStampsPath(), R"({"teams":"v2","loginBanners":"b1"})");
    // The folder is created even for the case without logos, so that case tests an empty folder
    // and not a missing one.
    fs::create_directories(LogoFolder());
    if (c.logos) WriteFile(LogoFolder() / "T1_logo.png", "logo");
    if (c.archive) WriteFile(LogoArchive(), "archive");
    Reply(HttpMethod::Get, TEAMS_URL, TeamsReply(c.stamp));
    // The content "new" differs from the "logo" written above, which shows that the old file was
    // overwritten.
    Reply(HttpMethod::Get, LOGO_ARCHIVE_URL, MakeZip({{"T1_logo.png", "new"}}));
    Start();
    EXPECT_EQ(CountRequests(LOGO_ARCHIVE_URL), 1);
    EXPECT_EQ(engine::testing::ScratchFolder::Read((LogoFolder() / "T1_logo.png").string()), "new");
    // For the "v2" cases the stamp ends as it began; for the new one it must have moved on to
    // "v3".
    EXPECT_EQ(TimeStamps::Read()->teams, c.stamp);
}

// Each case departs in one point from the state in which nothing is fetched. The names become part
// of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RefetchTest,
                         ::testing::Values(RefetchCase{"EmptyLogoFolder", false, true, "v2"},
                                           RefetchCase{"ArchiveRemoved", true, false, "v2"},
                                           RefetchCase{"NewStamp", true, true, "v3"}),
                         [](const ::testing::TestParamInfo<RefetchCase>& info) { return std::string(info.param.name); });

TEST_F(LaunchDownloadsTest, AFailedBannerRequestStillFinishesTheLaunch) {
    Start();  // nothing answers
    EXPECT_TRUE(hub->Timestamps()->IsLaunchDownloadFinished);
    EXPECT_EQ(finishedCount, 1);
    // After a failed request the stored banner stamp is the literal word "loginBanners", not the
    // empty text that an unreadable stamp file gives.
    EXPECT_EQ(TimeStamps::Read()->loginBanners, "loginBanners");
    EXPECT_TRUE(hub->AllTeams().empty());
}

TEST_F(LaunchDownloadsTest, ADamagedStampFileCountsAsNone) {
    // Written past the encryptor, so this text cannot be decrypted. The second file decrypts well
    // but holds an array instead of an object. Both must read as the defaults, "-1" for the teams.
    WriteFile(Config().TimeStampsPath(), "not a cipher text at all");
    auto stamps = TimeStamps::Read();
    EXPECT_EQ(stamps->teams, "-1");
    EXPECT_EQ(stamps->loginBanners, "");
    FileEncryptor::Write(Config().TimeStampsPath(), "[1, 2, 3]");
    EXPECT_EQ(TimeStamps::Read()->teams, "-1");
}

// Adds the avatar download, which a caller asks for explicitly and which keeps its version in the
// preferences instead of the stamp file.
class AvatarTest : public LaunchDownloadsTest {
protected:
    void AskForAvatars() {
        Reply(HttpMethod::Get, AVATARS_URL,
              Envelope(R"([{"updated_date_time":"a5","avatar_cloud_url":")" + std::string(AVATAR_ARCHIVE_URL) + R"("}])"));
        Initialize();
        AskAgain();
    }
    // One more call on the same hub; answers records what its completion said.
    void AskAgain() {
        hub->DownloadAvatarImages([this](bool ok) { answers.push_back(ok); });
        // Eight frames leave room for the whole chain: the list, the archive and its extraction.
        Frames(8);
    }
    std::vector<bool> answers;
    // "0" is what is read while no version has been stored.
    static std::string StoredVersion() { return engine::Preferences::Instance().GetString("avatarTimestamp", "0"); }
};

TEST_F(AvatarTest, TheVersionIsStoredOnlyOnceTheArchiveIsExtracted) {
    AskForAvatars();  // the archive itself does not come
    // The archive was asked for but never came. Storing the version at that point would make the
    // next run take the images for present.
    EXPECT_EQ(CountRequests(AVATAR_ARCHIVE_URL), 1);
    EXPECT_EQ(StoredVersion(), "0");
}

TEST_F(AvatarTest, AnArchiveIsExtractedSafelyAndItsVersionKept) {
    // The user's own pictures share the profile pictures folder with the avatar set's folder.
    const fs::path own = Config().ProfilePicsPath();
    WriteFile(own / "fbpic", "my picture");
    // One ordinary entry, one with the same name as the user's picture, and two that climb one and
    // two folders up. The picture must survive both the equal name and "../fbpic", which points
    // straight at it.
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL,
          MakeZip({{"avatar1.png", "a1"}, {"fbpic", "not mine"}, {"../fbpic", "up"}, {"../../outside.png", "x"}}));
    AskForAvatars();
    const fs::path pictures = HubMediaCache::AvatarPicsPath();
    EXPECT_EQ(pictures, own / "Avatars");
    EXPECT_EQ(engine::testing::ScratchFolder::Read((pictures / "avatar1.png").string()), "a1");
    EXPECT_EQ(engine::testing::ScratchFolder::Read((own / "fbpic").string()), "my picture");
    EXPECT_FALSE(Exists(own / "avatar1.png"));
    // Two folders above the avatar folder is where "../../outside.png" would have landed.
    EXPECT_FALSE(Exists(pictures.parent_path().parent_path() / "outside.png"));
    EXPECT_EQ(StoredVersion(), "a5");

    hub->DownloadAvatarImages();  // once per run
    Frames(3);
    EXPECT_EQ(CountRequests(AVATARS_URL), 1);
}

TEST_F(AvatarTest, AChangedVersionReplacesAnOlderArchiveStillInTheCache) {
    // The old archive is a valid zip, so extracting it by mistake would succeed and leave old.png
    // behind.
    WriteFile(fs::path(engine::DeviceFolders::TemporaryCache()) / "avatarimages.zip", MakeZip({{"old.png", "old"}}));
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL, MakeZip({{"new.png", "new"}}));
    AskForAvatars();
    EXPECT_EQ(CountRequests(AVATAR_ARCHIVE_URL), 1);
    EXPECT_TRUE(Exists(fs::path(HubMediaCache::AvatarPicsPath()) / "new.png"));
    EXPECT_FALSE(Exists(fs::path(HubMediaCache::AvatarPicsPath()) / "old.png"));
}

TEST_F(AvatarTest, TheSameVersionFetchesNothingWhileItsImagesAreThere) {
    // The stored version equals the "a5" of the reply, so only the state of the folder decides
    // whether to fetch.
    engine::Preferences::Instance().SetString("avatarTimestamp", "a5");
    WriteFile(fs::path(HubMediaCache::AvatarPicsPath()) / "kept.png", "k");
    AskForAvatars();
    EXPECT_EQ(CountRequests(AVATAR_ARCHIVE_URL), 0);
    // Nothing had to be fetched, yet the caller still gets its answer, and it is true.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AvatarTest, TheSameVersionWithAnEmptyFolderIsFetchedAgain) {
    engine::Preferences::Instance().SetString("avatarTimestamp", "a5");
    WriteFile(fs::path(Config().ProfilePicsPath()) / "fbpic", "my picture");  // not part of the set
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL, MakeZip({{"avatar1.png", "a1"}}));
    AskForAvatars();
    // The picture in the parent folder must not count as an avatar; otherwise the set would be
    // taken for complete and never fetched.
    EXPECT_EQ(CountRequests(AVATAR_ARCHIVE_URL), 1);
    EXPECT_TRUE(Exists(fs::path(HubMediaCache::AvatarPicsPath()) / "avatar1.png"));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AvatarTest, TheCompletionTellsEachStepsFailureAndAFailedFetchMayBeAskedAgain) {
    AskForAvatars();  // the archive itself does not come
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The failure clears the mark that limits the download to once per run, which is what allows
    // the next call to ask again.
    EXPECT_FALSE(hub->AvatarsAsked());
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL, MakeZip({{"avatar1.png", "a1"}}));
    AskAgain();
    // The second attempt starts over from the list, so its address is requested twice.
    EXPECT_EQ(CountRequests(AVATARS_URL), 2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    AskAgain();  // done: answered from the folder, nothing asked
    EXPECT_EQ(CountRequests(AVATARS_URL), 2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

TEST_F(AvatarTest, ADamagedArchiveOrAFailedListAnswersFalse) {
    // The download itself succeeds and only the extraction fails. The answer is false and the
    // version stays unset.
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL, "not a zip archive");
    AskForAvatars();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(StoredVersion(), "0");
    // A list without entries names no archive, so this second attempt also ends in false.
    Reply(HttpMethod::Get, AVATARS_URL, Envelope("[]"));
    AskAgain();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(AvatarTest, CallersDuringAFetchAreAllAnsweredByIt) {
    Reply(HttpMethod::Get, AVATARS_URL,
          Envelope(R"([{"updated_date_time":"a5","avatar_cloud_url":")" + std::string(AVATAR_ARCHIVE_URL) + R"("}])"));
    Reply(HttpMethod::Get, AVATAR_ARCHIVE_URL, MakeZip({{"avatar1.png", "a1"}}));
    Initialize();
    // Both calls are made before any frame runs, so the second finds the first still under way. It
    // must join that fetch, which leaves one list request and two answers.
    hub->DownloadAvatarImages([this](bool ok) { answers.push_back(ok); });
    hub->DownloadAvatarImages([this](bool ok) { answers.push_back(ok); });
    Frames(8);
    EXPECT_EQ(CountRequests(AVATARS_URL), 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace game::testing
