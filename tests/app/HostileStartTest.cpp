/*
 * Starts the built app as a child process through the shell and judges it by its exit status, its
 * output, its trace and the files it leaves. When a test uses a server, StartServer comes before
 * WriteSettings, which puts the port into app.json; StoreToken comes after that, since it reads
 * app.json to find the token's path. Run then hands the same scratch folders to the app on its
 * command line. One suite expects bad settings to end the run before anything happens, while the
 * other tests expect a full run with status 0.
 */
#include "TestPaths.h"
#include "common/ReadAll.h"
#include "common/ShippedSettings.h"
#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"
#include "src/net/TokenModel.h"

#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"
#include "engine/device/DeviceFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Two levels above the test data folder; the devserver's own data is found from here.
const fs::path HOSTILE_START_SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();
const fs::path BINARY = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";

using testing_support::ReadAll;

ordered_json ShippedSettings() { return ordered_json::parse(ReadAll(testing_support::ShippedSettingsFile())); }

std::vector<ordered_json> Traced(const fs::path& trace, const std::string& kind) {
    std::vector<ordered_json> entries;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto json = ordered_json::parse(line, nullptr, false);
        if (json.is_object() && json.contains(kind)) entries.push_back(json[kind]);
    }
    return entries;
}

// One headless run of the built app in a scratch folder of its own, with a file beside the
// data and cache folders and one in each of them that must survive whatever the run does.
class HostileStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns before dir is set. TearDown still runs, and removing an empty path does
        // nothing.
        if (!fs::exists(BINARY)) GTEST_SKIP() << "the app is not built: " << BINARY;
        // The process id keeps test processes that run at the same time apart; the removal below
        // clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("hostile-start-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const fs::path& folder : {dir / "data", dir / "cache"}) fs::create_directories(folder);
        for (const fs::path& file : Keepers()) std::ofstream(file) << "keep";
    }
    void TearDown() override {
        // The server stops before the folder is deleted.
        if (server) server->Stop();
        fs::remove_all(dir);
    }
    std::vector<fs::path> Keepers() const { return {dir / "outside.txt", dir / "data" / "keep.txt", dir / "cache" / "keep.txt"}; }
    void ExpectKeepersSurvive() const {
        for (const fs::path& file : Keepers()) EXPECT_EQ(ReadAll(file), "keep") << file;
    }

    // Serves the devserver, with `first` answering ahead of its own endpoints.
    void StartServer(const std::function<void(devserver::DevServer&)>& first = {}) {
        server = std::make_unique<devserver::DevServer>(
            devserver::DevServerOptions{0, HOSTILE_START_SOURCE_ROOT / "devserver" / "data", std::nullopt});
        // Runs before InstallEndpoints, since the order of registration is what puts these
        // handlers ahead.
        if (first) first(*server);
        devserver::InstallEndpoints(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    // Without a server the fixed port still makes a well-formed address. The bad-settings cases
    // depend on this: they start no server, and their unchanged addresses must count as sound.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server ? server->Port() : 8765); }

    // The shipped settings pointed at the server, then changed: a null value removes the key.
    void WriteSettings(const std::map<std::string, ordered_json>& changes = {}) {
        // The port is fixed into the file here, so a server started afterwards would not be the
        // one the app asks.
        ordered_json settings = ordered_json::parse(testing_support::ShippedSettingsAt(Base()));
        for (const auto& [key, value] : changes) {
            if (value.is_null())
                settings.erase(key);
            else
                settings[key] = value;
        }
        std::ofstream(dir / "app.json") << settings.dump(2);
    }

    // A logged-in user's token file, as the app would have stored it.
    void StoreToken(const std::string& token) {
        // Reads the app.json that WriteSettings wrote, so the token goes where the app will look
        // for it under the same settings.
        const auto loaded = game::AppConfig::LoadFromFile((dir / "app.json").string());
        ASSERT_TRUE(loaded) << loaded.error;
        game::AppConfig::SetInstance(loaded.config);
        // The configuration and the persistent folder are process-wide. They are set to the
        // child's values just for the write and reset below, so that later tests in this process
        // do not inherit them.
        engine::DeviceFolders::SetPersistent((dir / "data").string());
        game::TokenModel model;
        model.token = token;
        model.isLoggedIn = true;
        game::FileEncryptor::Write(game::AppConfig::Instance()->TokenPath(), game::ToJsonText(model));
        engine::DeviceFolders::SetPersistent("");
        game::AppConfig::SetInstance(std::nullopt);
    }

    // Runs the app; the exit status, with its output in `output`.
    int Run(double seconds, const std::string& extra = "", const std::string& environment = "") {
        // The shell interprets the whole line: environment goes in front as variable assignments
        // and extra goes in as it stands, so callers do their own quoting. Standard error joins
        // standard output in one file.
        const std::string command = environment + " " + BINARY.string() + " --headless --seconds " +
                                    std::to_string(seconds) + " --config " + (dir / "app.json").string() +
                                    " --data-dir " + (dir / "data").string() + " --cache-dir " +
                                    (dir / "cache").string() + " --trace " + (dir / "trace").string() + " " + extra +
                                    " > " + (dir / "out").string() + " 2>&1";
        const int status = std::system(command.c_str());
        output = ReadAll(dir / "out");
        // A status that is not a normal exit becomes -1, which matches neither the 0 nor the 2
        // that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::unique_ptr<devserver::DevServer> server;
    std::string output;
};

struct BadSettings {
    const char* name;
    // Passed to WriteSettings as it is, so a null value takes the key out of the file.
    std::map<std::string, ordered_json> changes;
    std::vector<std::string> named;  // the fields the message must name
};
void PrintTo(const BadSettings& c, std::ostream* out) { *out << c.name; }

class BadSettingsCases : public HostileStartTest, public ::testing::WithParamInterface<BadSettings> {};

// The app refuses to start on settings that would point a path or a request anywhere but
// where they belong, with one message naming each bad field, and touches no file.
TEST_P(BadSettingsCases, TheAppRefusesToStartAndNamesEachBadField) {
    const BadSettings& c = GetParam();
    WriteSettings(c.changes);
    // Status 2 tells a refusal from a run that reached its five-second limit, which would give 0.
    EXPECT_EQ(Run(5), 2) << output;
    // One newline means one line of output, even in the case with three bad fields.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    // The surrounding quotes make the match exact, so a key that is part of a longer one is not
    // found by mistake.
    for (const std::string& field : c.named) EXPECT_NE(output.find("\"" + field + "\""), std::string::npos) << output;
    const ordered_json shipped = ShippedSettings();
    // Goes through the shipped keys, not the changed ones, to show that no sound field is blamed.
    // A removed key is still in this list and is skipped because the case names it.
    for (const auto& [key, value] : shipped.items()) {
        const bool named = std::find(c.named.begin(), c.named.end(), key) != c.named.end();
        if (!named) {
            EXPECT_EQ(output.find("\"" + key + "\""), std::string::npos) << key << " is sound: " << output;
        }
    }
    // Run passes a trace path each time, so a missing trace shows that the app stopped before its
    // run began.
    EXPECT_FALSE(fs::exists(dir / "trace")) << "nothing ran";
    ExpectKeepersSurvive();
}

// The rule differs by field: TEAMS_INFO_PATH is refused for lacking a leading separator, while
// LOGO_IMAGES_FOLDER is a bare name and is refused for having one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsCases,
    ::testing::Values(
        BadSettings{"MissingBannerFolder", {{"LAUNCH_BANNERS_CACHE_PATH", nullptr}}, {"LAUNCH_BANNERS_CACHE_PATH"}},
        BadSettings{"EmptyBannerFolder", {{"LAUNCH_BANNERS_CACHE_PATH", ""}}, {"LAUNCH_BANNERS_CACHE_PATH"}},
        BadSettings{"BannerFolderAbove", {{"LAUNCH_BANNERS_CACHE_PATH", "/.."}}, {"LAUNCH_BANNERS_CACHE_PATH"}},
        BadSettings{"MissingLogoFolder", {{"LOGO_IMAGES_PATH", nullptr}}, {"LOGO_IMAGES_PATH"}},
        BadSettings{"DotPart", {{"TOKEN_DATA_PATH", "/a/./token.dat"}}, {"TOKEN_DATA_PATH"}},
        BadSettings{"EmptyPart", {{"SOCIAL_DATA_PATH", "//Social"}}, {"SOCIAL_DATA_PATH"}},
        BadSettings{"NoSeparator", {{"TEAMS_INFO_PATH", "teams.dat"}}, {"TEAMS_INFO_PATH"}},
        BadSettings{"ArchiveNameWithSeparator", {{"LOGO_IMAGES_FOLDER", "/TeamLogos"}}, {"LOGO_IMAGES_FOLDER"}},
        BadSettings{"NotAWebAddress", {{"remoteConfigURLForLogin", "file:///etc/passwd"}}, {"remoteConfigURLForLogin"}},
        BadSettings{"MissingAddress", {{"GetUserDetails", nullptr}}, {"GetUserDetails"}},
        BadSettings{"SeveralAtOnce",
                    {{"LAUNCH_BANNERS_CACHE_PATH", "/../.."}, {"PROFILEIMAGES_PATH", nullptr}, {"storeUrl", "ftp://x/"}},
                    {"LAUNCH_BANNERS_CACHE_PATH", "PROFILEIMAGES_PATH", "storeUrl"}}),
    [](const ::testing::TestParamInfo<BadSettings>& info) { return std::string(info.param.name); });

// A reply or payload nested 60,000 levels deep (once a stack overflow at every start) is
// refused as an unreadable one: the run goes on to its time limit.
TEST_F(HostileStartTest, DeepUserDetailsAndPayloadAreRefusedWithoutACrash) {
    // The brackets balance, so the text is valid JSON and depth alone can be the reason to refuse
    // it.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    StartServer([deep](devserver::DevServer& dev) {
        dev.Handle("GET", "/user-service/v4/user", [deep](const devserver::DevRequest&, ordered_json&) {
            devserver::DevReply reply;
            reply.body = R"({"status":200,"message":"OK","timestamp":"1700000000","data":{"user_id":"u1","x":)" + deep + "}}";
            return reply;
        });
    });
    WriteSettings();
    StoreToken("dev-token-1");
    // Going through a file keeps the command string short. The expanded payload is 120,018
    // characters, below the 131,072 bytes that Linux commonly allows for one argument.
    std::ofstream(dir / "payload") << "{\"t\":\"quest\",\"x\":" << deep << "}";
    // Inside double quotes the shell does not interpret the result of cat again, so the payload's
    // own quotes reach the app as one argument.
    EXPECT_EQ(Run(8, "--payload \"$(cat " + (dir / "payload").string() + ")\""), 0) << output;
    // Status 0 alone would also fit a run that never fetched the nested reply, so the trace has to
    // show the request.
    bool asked = false;
    for (const auto& request : Traced(dir / "trace", "request"))
        asked = asked || request["url"].get<std::string>().find("/user-service/v4/user") != std::string::npos;
    EXPECT_TRUE(asked) << "the user details were asked for";
    ExpectKeepersSurvive();
}

// A headless run traces the links it opens and starts no browser.
TEST_F(HostileStartTest, AHeadlessRunTracesALinkAndSpawnsNothing) {
    StartServer([](devserver::DevServer& dev) {
        dev.Handle("GET", "/user-service/v4/user", [](const devserver::DevRequest&, ordered_json&) {
            devserver::DevReply reply;
            reply.body = R"({"status":200,"message":"OK","timestamp":"1700000000","data":{"user_id":"u1",)"
                         R"("nick_name":"Ace","team_id":"NE","source":"Email","type":"USER","on_boarding_v2":1,)"
                         R"("on_boarding_step_count_v2":3}})";
            return reply;
        });
    });
    WriteSettings();
    StoreToken("dev-token-1");
    // A stand-in browser that leaves a mark when started.
    fs::create_directories(dir / "bin");
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is made executable; without that permission a search of PATH would not run it.
    std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\ntouch " << (dir / "spawned").string() << "\n";
    fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    EXPECT_EQ(Run(12, "--payload '{\"t\":\"url\",\"url\":\"https://example.test/news\"}'",
                  "PATH=" + (dir / "bin").string() + ":$PATH"),
              0)
        << output;
    std::vector<std::string> opened;
    for (const auto& url : Traced(dir / "trace", "open_url")) opened.push_back(url.get<std::string>());
    // Comparing the whole list demands exactly one opened link. It also gives the next check its
    // meaning, since a run that opened nothing would leave no mark either.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/news"}) << output;
    EXPECT_FALSE(fs::exists(dir / "spawned"));
}

}  // namespace
