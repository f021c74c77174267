/*
 * Runs the hub's launch downloads as real HTTP requests to a server inside the test process, then
 * inspects what is left on disk. A test calls Serve first, because Settings builds its addresses
 * from the running server's port, and then Settings, WriteKeepers and Launch. Launch blocks until
 * the download flag is set and the worker pool is idle, so the checks after it read finished
 * files. Two parameterized suites vary the configured folders, while two single tests vary the
 * archive by unpacked size and by entry count.
 */
#include "TestPaths.h"
#include "core/hub/HubFixture.h"
#include "core/hub/ZipFixture.h"

#include "src/core/TimeStamps.h"

#include "devserver/DevServer.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/tasks/WorkerPool.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// A team logo, then `entries` files of `megabytes` MiB of zeros each: about a KB per MiB.
std::string ZeroBomb(int entries, int megabytes) {
    // The 8 MiB buffer bounds the compressed archive, not the unpacked size: two entries of 60 MiB
    // shrink to roughly 120 KB and fit. libarchive reports the bytes written so far through used.
    std::vector<char> buffer(8 << 20);
    std::size_t used = 0;
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    archive_write_open_memory(zip, buffer.data(), buffer.size(), &used);
    const std::string block(1 << 20, '\0');
    archive_entry* logo = archive_entry_new();
    archive_entry_set_pathname(logo, "T1_logo.png");
    archive_entry_set_filetype(logo, AE_IFREG);
    archive_entry_set_perm(logo, 0644);
    // The declared size has to match the four bytes written after the header.
    archive_entry_set_size(logo, 4);
    archive_write_header(zip, logo);
    archive_write_data(zip, "logo", 4);
    archive_entry_free(logo);
    for (int i = 0; i < entries; ++i) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, ("zeros" + std::to_string(i) + ".png").c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The cast comes before the shift, so the size is computed in 64 bits. For 60 it is
        // 62,914,560 bytes, which the loop below supplies as 60 blocks of 1 MiB.
        archive_entry_set_size(entry, static_cast<la_int64_t>(megabytes) << 20);
        archive_write_header(zip, entry);
        for (int m = 0; m < megabytes; ++m) archive_write_data(zip, block.data(), block.size());
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory, so used is final only after this call.
    archive_write_close(zip);
    archive_write_free(zip);
    // The length is passed explicitly because an archive holds zero bytes, which would end a C
    // string early.
    return std::string(buffer.data(), used);
}

// A team logo, then `entries` one-byte files.
std::string ManyEntries(int entries) {
    std::vector<std::pair<std::string, std::string>> files{{"T1_logo.png", "logo"}};
    // Counting from 1 up to and including entries adds that many files after the logo, so 60,000
    // gives 60,001 in all.
    for (int i = 1; i <= entries; ++i) files.emplace_back("e" + std::to_string(i) + ".png", "x");
    // The buffer grows with the count, since an entry costs headers besides its single byte:
    // 60,000 entries ask for 9,600,000 + 65,536 = 9,665,536 bytes.
    return MakeZip(files, {.bufferBytes = static_cast<std::size_t>(entries) * 160 + (1 << 16), .stored = true});
}

// Every file below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    // Given an error code, opening a missing folder does not throw: the walk ends at once and the
    // list stays empty.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (!it->is_directory()) files.push_back(fs::relative(it->path(), folder).string());
    return files;
}

// Adds up the sizes of regular files at any depth. A folder that does not exist counts as 0, so a
// caller cannot tell it from an empty one.
std::uintmax_t BytesBelow(const fs::path& folder) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) total += it->file_size();
    return total;
}

// The launch downloads of the hub over libcurl, against a loopback server that names an
// archive and login banners; a file beside the data and cache folders and one in each must
// survive whatever the settings or the server say.
class HostileLaunchTest : public HubTest {
protected:
    void Serve(std::string archive) {
        server = std::make_unique<devserver::DevServer>(
            devserver::DevServerOptions{0, fs::path(HUDDLE_TEST_DATA).parent_path().parent_path() / "devserver" / "data",
                                        std::nullopt});
        auto json = [](std::string body) {
            devserver::DevReply reply;
            reply.body = std::move(body);
            return reply;
        };
        // The address is built when a request arrives, not when the handler is registered, because
        // the port is known only once the server has started.
        server->Handle("GET", "/teamsapi/teams", [this, json](const devserver::DevRequest&, nlohmann::ordered_json&) {
            return json(Envelope(R"({"zip_url":")" + Base() + R"(/files/logos.zip","zip_last_modified_time":"v2",)"
                                 R"("list":[{"id":1,"teamId":"T1","name":"Bears","market":"Chicago"}]})"));
        });
        server->Handle("GET", "/banners", [this, json](const devserver::DevRequest&, nlohmann::ordered_json&) {
            return json(Envelope(R"([{"abs_image_url":")" + Base() + R"(/images/b0.png","created_date_time":"b1"}])"));
        });
        // The archive is captured by value: the parameter is gone once Serve returns, while the
        // requests arrive later, during Launch.
        server->Handle("GET", "/files/logos.zip", [archive](const devserver::DevRequest&, nlohmann::ordered_json&) {
            devserver::DevReply reply;
            reply.contentType = "application/zip";
            reply.body = archive;
            return reply;
        });
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // The hub is given real curl clients, and the fixture's own client pointer is cleared so
        // that later code cannot reach a client through it.
        hub->SetHttpClientFactory([] { return std::make_unique<engine::CurlHttpClient>(); });
        http = nullptr;
    }
    // Needs the server that Serve creates.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server->Port()); }

    // The hub's settings pointed at the server, with the changes.
    void Settings(const std::vector<std::pair<std::string AppConfig::*, std::string>>& changes) {
        AppConfig config = HubConfig();
        config.remoteConfigURLForTeamsList = Base() + "/teamsapi";
        config.remoteConfigURLForBanners = Base() + "/banners";
        config.imageHosts += "," + Base();  // the banner pictures come from the server's own port
        // Serve registers no handler for this path; using it keeps these requests on the loopback
        // server.
        for (std::string AppConfig::*url : {&AppConfig::remoteConfigURLForUser, &AppConfig::remoteConfigURLForAvatarPics,
                                            &AppConfig::remoteConfigURLForStaging})
            config.*url = Base() + "/unanswered";
        // Applied last, so a case's value wins over the addresses set above. Each change pairs a
        // pointer to a string member of AppConfig with its new value.
        for (const auto& [field, value] : changes) config.*field = value;
        AppConfig::SetInstance(config);
    }
    void Launch() {
        Initialize();
        // Timestamps() is tested for null before its flag is read.
        ASSERT_TRUE(harness.StepUntil([this] { return hub->Timestamps() && hub->Timestamps()->IsLaunchDownloadFinished; }, 20));
        // Pool jobs may outlast the flag, so they are waited for, and three more frames then let
        // the frame loop take up what they left.
        engine::WorkerPool::Instance().WaitIdle();
        Frames(3);
    }

    // Creates the parent folders first, since an output stream cannot. Each temporary stream
    // closes at the end of its statement, so the text is written out before Launch.
    void WriteKeepers() {
        for (const fs::path& file : Keepers()) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "keep";
        }
    }
    std::vector<fs::path> Keepers() const {
        return {folder.File("outside.txt"), folder.File("data/keep.txt"), folder.File("cache/keep.txt")};
    }
    // Comparing the content catches an overwritten file as well as a deleted one.
    void ExpectKeepersSurvive() const {
        for (const fs::path& file : Keepers()) EXPECT_EQ(engine::testing::ScratchFolder::Read(file.string()), "keep") << file;
    }
    // Two handlers hold this, so the server is stopped before the fixture's members are destroyed.
    // The pointer is null if Serve was not called.
    ~HostileLaunchTest() override {
        if (server) server->Stop();
    }

    std::unique_ptr<devserver::DevServer> server;
};

struct BannerFolder {
    const char* name;
    const char* fragment;
    bool refreshed;  // the folder is the banners' own: its stale files go, the new banner comes
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BannerFolder& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds just the parameter, because the fixture already derives from the
// GoogleTest base class.
class BannerFolderCases : public HostileLaunchTest, public ::testing::WithParamInterface<BannerFolder> {};

// The banner refresh clears only a folder of its own inside the cache folder.
TEST_P(BannerFolderCases, TheRefreshClearsOnlyItsOwnFolder) {
    const BannerFolder& c = GetParam();
    Serve(MakeZip({{"T1_logo.png", "logo"}}));
    Settings({{&AppConfig::LAUNCH_BANNERS_CACHE_PATH, c.fragment}});
    WriteKeepers();
    // The stale file sits at this fixed place whatever folder the setting names, so clearing the
    // whole cache folder or its parent would remove it too.
    const fs::path stale = folder.File("cache/LaunchBanners/stale");
    fs::create_directories(stale.parent_path());
    std::ofstream(stale) << "old banner";
    Launch();
    ExpectKeepersSurvive();
    EXPECT_TRUE(fs::is_directory(folder.File("cache")));
    // With /LaunchBanners the stale file must be gone and the new banner 0 present. With the other
    // five fragments it is the reverse: the old file stays and no banner appears there.
    EXPECT_EQ(Exists(stale), !c.refreshed);
    EXPECT_EQ(Exists(folder.File("cache/LaunchBanners/0")), c.refreshed);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerFolderCases,
                         ::testing::Values(BannerFolder{"Missing", "", false}, BannerFolder{"TheCacheFolder", "/", false},
                                           BannerFolder{"Dot", "/.", false}, BannerFolder{"Above", "/..", false},
                                           BannerFolder{"TwoAbove", "/../..", false},
                                           BannerFolder{"ItsOwn", "/LaunchBanners", true}),
                         [](const ::testing::TestParamInfo<BannerFolder>& info) { return std::string(info.param.name); });

struct LogoFolder {
    const char* name;
    const char* logoFragment;
    const char* tokenFragment;
    // Whether the logo must be in the configured folder after the launch.
    bool extracted;
};
void PrintTo(const LogoFolder& c, std::ostream* out) { *out << c.name; }

class LogoFolderCases : public HostileLaunchTest, public ::testing::WithParamInterface<LogoFolder> {};

// The team-logo archive is extracted only into a folder of its own: an entry named like the
// login-token file never replaces it.
TEST_P(LogoFolderCases, TheArchiveNeverReplacesTheLoginToken) {
    const LogoFolder& c = GetParam();
    // Two entries carry the token's file name, one at the root and one under Logos. With the logo
    // folder at / they would land on /token.dat and /Logos/token.dat; with the folder at /Logos
    // the first would land on /Logos/token.dat, where one case keeps its token.
    Serve(MakeZip({{"T1_logo.png", "logo"}, {"token.dat", "hostile"}, {"Logos/token.dat", "hostile"}}));
    Settings({{&AppConfig::LOGO_IMAGES_PATH, c.logoFragment}, {&AppConfig::TOKEN_DATA_PATH, c.tokenFragment}});
    WriteKeepers();
    // Stored after Settings, because the token's path comes from the configuration.
    StoreToken(LoggedIn("guest-1"));
    const std::string tokenFile = FileEncryptor::EncryptedPath(Config().TokenPath());
    const std::string token = engine::testing::ScratchFolder::Read(tokenFile);
    // Two empty reads would compare equal below, so the token must be there before the launch.
    ASSERT_FALSE(token.empty());
    Launch();
    EXPECT_EQ(engine::testing::ScratchFolder::Read(tokenFile), token);
    EXPECT_TRUE(TryParseRecord<TokenModel>(FileEncryptor::Read(Config().TokenPath())));
    EXPECT_EQ(Exists(fs::path(Config().LogoImagesPath()) / "T1_logo.png"), c.extracted);
    ExpectKeepersSurvive();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoFolderCases,
    ::testing::Values(LogoFolder{"MissingIsTheDataFolder", "", "/token.dat", false},
                      LogoFolder{"TheDataFolder", "/", "/token.dat", false},
                      LogoFolder{"Above", "/..", "/token.dat", false},
                      LogoFolder{"HoldsTheToken", "/Logos", "/Logos/token.dat", false},
                      LogoFolder{"ItsOwn", "/Logos", "/token.dat", true}),
    [](const ::testing::TestParamInfo<LogoFolder>& info) { return std::string(info.param.name); });

// 120 MiB of zeros in about 120 KB: the extraction stops at its bound, off the frame loop, and
// the launch still finishes; a refused archive leaves nothing, not even the logo before the bomb.
TEST_F(HostileLaunchTest, AnArchiveBombStopsAtItsBoundAndLeavesNothing) {
    const std::string bomb = ZeroBomb(2, 60);
    // Keeps the download itself under 1 MiB, so that the unpacked size is what the test exercises.
    ASSERT_LT(bomb.size(), 1u << 20);
    Serve(bomb);
    Settings({});
    WriteKeepers();
    Launch();
    EXPECT_EQ(BytesBelow(Config().LogoImagesPath()), 0u);
    EXPECT_FALSE(Exists(fs::path(Config().LogoImagesPath()) / "T1_logo.png"));
    // The team list comes from the JSON reply, so its one team is present although the archive was
    // refused.
    EXPECT_EQ(hub->AllTeams().size(), 1u);
    ExpectKeepersSurvive();
}

// 60,000 entries of a byte each: refused whole, so the data folder gains no logo, no entry and
// no half-done extraction.
TEST_F(HostileLaunchTest, AnArchiveOfTooManyEntriesLeavesNoFile) {
    Serve(ManyEntries(60000));
    Settings({});
    WriteKeepers();
    Launch();
    const std::vector<std::string> files = FilesBelow(folder.File("data"));
    for (const std::string& file : files) {
        EXPECT_EQ(file.find(".png"), std::string::npos) << file;
        EXPECT_EQ(file.find("unpacking"), std::string::npos) << file;
    }
    // The count includes keep.txt and leaves room for a few data files of the launch itself, hence
    // a small bound and not zero.
    EXPECT_LT(files.size(), 10u);
    EXPECT_EQ(hub->AllTeams().size(), 1u);
    ExpectKeepersSurvive();
}

}  // namespace
}  // namespace game::testing
