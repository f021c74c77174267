/*
 * Checks the settings record from its file to its use: loading JSON into string fields, judging
 * the loaded values, deciding which picture addresses are allowed, and joining path fragments to
 * the device's folders. The loading tests walk one table that pairs key names with fields, and the
 * sets after it sort those keys by the rule their values follow. Loading and judging are separate
 * steps: LoadFromFile refuses a file it cannot take as string settings, while Problems reports
 * values that loaded but cannot be used. The path tests change process-wide folders and the shared
 * instance, which their fixture resets after each test.
 */
#include "TestPaths.h"
#include "src/base/AppConfig.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::testing::ScratchFolder;

// Ties a key's text to a pointer to its field, so that a loop can read the field of any AppConfig
// with config.*key.member.
struct Key {
    const char* name;
    std::string AppConfig::*member;
};

// The settings file's keys, as the servers' records and the deployment spell them.
#define KEY(name) Key{#name, &AppConfig::name}
// KEY makes the text and the member pointer from one token, so the two cannot drift apart, and odd
// spellings such as LOGIN_BANNES_INFO_PATH are the real keys. A new field belongs here too:
// without its entry the round trip does not cover it, and the shipped file's test calls its key
// misspelt.
const std::vector<Key> KEYS = {
    KEY(remoteConfigURLForLogin), KEY(remoteConfigURLForUser), KEY(remoteConfigURLForPurchaseWithCoin),
    KEY(remoteConfigURLForStaging), KEY(remoteConfigURLForTeamsList), KEY(remoteConfigURLForBanners),
    KEY(remoteConfigURLForDeals), KEY(remoteConfigURLForTrade), KEY(remoteConfigURLForCardBack),
    KEY(remoteConfigURLForVideoAdClaim), KEY(remoteConfigURLForStoreBrand), KEY(remoteConfigURLForStoreBrandv4),
    KEY(remoteConfigURLForUserCardMeta), KEY(remoteConfigURLForStoreDeals), KEY(remoteConfigURLForPromoCode),
    KEY(remoteConfigURLForAchievements), KEY(remoteConfigURLForAvatarPics), KEY(remoteContestsDataURL),
    KEY(remoteContestseligibleTeamCardsURL), KEY(GetUnlockedModules), KEY(GetStreakRewards), KEY(remoteTicketURL), KEY(remoteConfigURLForLogOut),
    KEY(createbattle), KEY(fetchcardsinbattle), KEY(exchangecards), KEY(fetchPendingbattleinfo),
    KEY(userbattlesHistory), KEY(battleSummary), KEY(freeBattlePack), KEY(leaderBoardBP),
    KEY(listingpackwarininventory), KEY(remoteXPInfoURL), KEY(GetUserDetails), KEY(ClaimCovers),
    KEY(ReduceCoversToUser), KEY(storeUrl), KEY(purchaseCover), KEY(CaptureCard), KEY(GetFeaturePoints),
    KEY(LockCard), KEY(CardHunterSettings), KEY(CardHunterUserInstantCardVenu), KEY(GetChatHistoryPrivate),
    KEY(GetChatHistoryPublic), KEY(GetFriendsList), KEY(SendPushNotification), KEY(PostChatFlag),
    KEY(GetFlaggedMessages), KEY(remoteConfigURLForQuest), KEY(remoteConfigURLForCreateAuction),
    KEY(remoteConfigURLForAuction), KEY(remoteConfigURLForMyAuction), KEY(remoteConfigURLForMysteryGame),
    KEY(remoteConfigURLForMysteryBox), KEY(remoteConfigURLForSpinWheel), KEY(remoteConfigURLForClaimFreeSpin),
    KEY(remoteConfigURLForPurchaseSpin), KEY(remoteNotificationURL), KEY(remoteConfigURLFortimeStamp),
    KEY(userInventoryURL),
    KEY(TEAMS_INFO_PATH), KEY(LOGIN_BANNES_INFO_PATH), KEY(TIMESTAMP_PATH), KEY(TOKEN_DATA_PATH),
    KEY(LINK_TOKEN_PATH), KEY(PROFILEIMAGES_PATH), KEY(LOGO_IMAGES_PATH), KEY(SOCIAL_DATA_PATH),
    KEY(LAUNCH_BANNERS_CACHE_PATH), KEY(LOGO_IMAGES_FOLDER), KEY(appId), KEY(signingSalt), KEY(filePassPhrase),
    KEY(encryptedFileSuffix), KEY(analyticsApiKey), KEY(crashPushApiKey), KEY(crashPushApplicationId),
    KEY(crashPushProjectId), KEY(crashPushStorageBucket), KEY(facebookAppId), KEY(googleWebClientId),
    KEY(chatAddress), KEY(chatAppId), KEY(channelGeneralName), KEY(channelTradeName), KEY(channelCollectionName),
    KEY(channelContestName), KEY(channelCardHunterName), KEY(channelPackBattleName),
    KEY(videoAdsAppId), KEY(videoAdsZoneIds),
    KEY(storeLinkText),
    KEY(feedUrl), KEY(faqUrl), KEY(privacyPolicyUrl), KEY(imageHosts),
    KEY(staticMapURL), KEY(staticMapKey),
};
#undef KEY

// Path pieces that are joined to a device folder or used as a folder name. They are exempt from
// the URL checks and get a check of their own for the leading "/".
const std::set<std::string> FRAGMENTS = {
    "TEAMS_INFO_PATH",  "LOGIN_BANNES_INFO_PATH", "TIMESTAMP_PATH",           "TOKEN_DATA_PATH",
    "LINK_TOKEN_PATH",  "PROFILEIMAGES_PATH",     "LOGO_IMAGES_PATH",         "SOCIAL_DATA_PATH",
    "LAUNCH_BANNERS_CACHE_PATH", "LOGO_IMAGES_FOLDER"};
// Values the shipped file must fill in, but which follow no URL rule.
const std::set<std::string> SECRETS = {"appId", "signingSalt", "filePassPhrase", "encryptedFileSuffix",
                                       "analyticsApiKey", "crashPushApiKey", "crashPushApplicationId",
                                       "crashPushProjectId", "crashPushStorageBucket", "facebookAppId",
                                       "googleWebClientId", "videoAdsAppId", "videoAdsZoneIds", "staticMapKey"};
// The chat service's address, application id and channel names: no URLs.
const std::set<std::string> CHAT_SETTINGS = {"chatAddress",           "chatAppId",          "channelGeneralName",
                                             "channelTradeName",      "channelCollectionName", "channelContestName",
                                             "channelCardHunterName", "channelPackBattleName"};
// Plain texts: the link of shares and the hosts of pictures.
const std::set<std::string> TEXT_SETTINGS = {"storeLinkText", "imageHosts"};
// Base URLs whose endpoint paths are joined without a leading "/" (an id, "v5/...", "t=...").
const std::set<std::string> JOINED_WITHOUT_SLASH = {
    "remoteConfigURLForTrade", "remoteNotificationURL",  "fetchcardsinbattle",    "exchangecards",
    "battleSummary",           "CaptureCard",            "GetFeaturePoints",      "LockCard",
    "CardHunterUserInstantCardVenu", "GetChatHistoryPrivate", "GetChatHistoryPublic", "GetFriendsList",
    "GetFlaggedMessages",      "listingpackwarininventory", "feedUrl", "staticMapURL"};

// Reads the settings from the source tree, so the tests judge the file itself and do not depend on
// the working directory.
std::string ShippedFile() { return std::string(HUDDLE_SOURCE_DIR) + "/config/app.json"; }

// A round trip through a real file: every listed key is written, loaded and compared with its own
// field.
TEST(AppConfig, EveryKeyOfTheFileReachesItsField) {
    ScratchFolder folder;
    nlohmann::json file = nlohmann::json::object();
    // Each value contains its key's name, so two fields swapped in the loader would show up as a
    // mismatch.
    for (const Key& key : KEYS) file[key.name] = std::string("value of ") + key.name;
    file["someLaterServiceKey"] = 42;  // keys of other services are not ours to judge
    const auto result = AppConfig::LoadFromFile(folder.Write("app.json", file.dump()));
    ASSERT_TRUE(result) << result.error;
    for (const Key& key : KEYS) EXPECT_EQ((*result.config).*key.member, std::string("value of ") + key.name);
}

// The settings name origins: scheme, host and port together; a bare host stands for http and
// https on their default ports.
TEST(AppConfig, PicturesComeOnlyFromTheOriginsTheSettingsName) {
    AppConfig config;
    // The entries differ on purpose: a bare host, a full origin with a port, a host in mixed case,
    // and a bare host with a port. The blanks after some commas must not become part of a host.
    config.imageHosts = "cdn.test, http://127.0.0.1:8765,https://Pics.Test, img.test:8443";
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://cdn.test/cards/1.png", true},
        {"https://CDN.test/a.png?x=1", true},
        {"http://cdn.test:80/a.png", true},
        {"https://CDN.test:8443/a.png", false},  // another port of an allowed host
        {"http://cdn.test:8080/a.png", false},
        {"http://127.0.0.1:8765/pictures/p.png", true},
        {"http://127.0.0.1:8766/pictures/p.png", false},
        {"http://127.0.0.1/pictures/p.png", false},
        {"https://127.0.0.1:8765/pictures/p.png", false},  // another scheme
        {"https://pics.test/a.png", true},
        {"https://pics.test:443/a.png", true},
        {"http://pics.test/a.png", false},
        {"http://img.test:8443/a.png", true},
        {"https://img.test:8443/a.png", true},
        {"https://img.test/a.png", false},
        {"http://host.test/track.png?victim=eve", false},
        {"http://cdn.test.host.test/a.png", false},
        {"http://cdn.test@host.test/a.png", false},
        {"http://host.test/cdn.test/a.png", false},
        {"http://host.test#@cdn.test/a.png", false},
        {"ftp://cdn.test/a.png", false},
        {"file:///etc/passwd", false},
        {"//cdn.test/a.png", false},
        {"cdn.test/a.png", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(config.IsImageURL(c.url), c.allowed) << c.url;
    // An entry that names more than an origin names nothing.
    config.imageHosts = "http://cdn.test/cards,http://eve@cdn.test,http://cdn.test?x,ftp://cdn.test";
    // The four entries carry a path, user information, a query and a foreign scheme. Were the
    // first cut down to its origin instead of dropped, this URL would pass.
    EXPECT_FALSE(config.IsImageURL("http://cdn.test/cards/1.png"));
    config.imageHosts = "";
    EXPECT_FALSE(config.IsImageURL("http://cdn.test/cards/1.png")) << "no hosts named: no pictures";
}

// A missing key is no loading error: the field keeps its empty string and the load succeeds.
// Whether an empty field matters is for Problems to say.
TEST(AppConfig, AbsentKeysStayEmpty) {
    ScratchFolder folder;
    const auto result = AppConfig::LoadFromFile(folder.Write("app.json", R"({"appId": "x"})"));
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.config->appId, "x");
    EXPECT_EQ(result.config->remoteConfigURLForLogin, "");
    EXPECT_EQ(result.config->signingSalt, "");
}

// Holds the shipped file to the conventions the callers rely on when they append paths to these
// values, so a new key has to be put in the right set above or pass as a URL that takes paths
// starting with "/".
TEST(AppConfig, ShippedFilePointsEveryFieldAtTheDevserver) {
    std::ifstream in(ShippedFile());
    // With exceptions off, a file that is absent or malformed gives a discarded value, which the
    // object check below turns into a readable failure.
    const auto raw = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(raw.is_object()) << ShippedFile();
    std::set<std::string> known;
    for (const Key& key : KEYS) known.insert(key.name);
    // The loader accepts unknown keys without complaint, so a typing slip in the file would
    // otherwise leave its field quietly empty.
    for (const auto& [name, value] : raw.items()) EXPECT_TRUE(known.contains(name)) << "a misspelt key: " << name;

    const auto result = AppConfig::LoadFromFile(ShippedFile());
    ASSERT_TRUE(result) << result.error;
    const AppConfig& config = *result.config;
    std::set<std::string> urls;
    for (const Key& key : KEYS) {
        SCOPED_TRACE(key.name);
        const std::string& value = config.*key.member;
        // Has to stop the test, because value.back() further down is undefined for an empty
        // string.
        ASSERT_FALSE(value.empty());
        if (FRAGMENTS.contains(key.name) || SECRETS.contains(key.name) || CHAT_SETTINGS.contains(key.name) ||
            TEXT_SETTINGS.contains(key.name))
            continue;
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test. The slash after the port keeps a longer port number from matching.
        EXPECT_EQ(value.rfind("http://127.0.0.1:8765/", 0), 0u) << value;
        // The insert reports false when the same URL is already in the set, which exposes a value
        // copied to a second field.
        EXPECT_TRUE(urls.insert(value).second) << "shared with another field: " << value;
        const bool endsWithSlash = value.back() == '/';
        if (JOINED_WITHOUT_SLASH.contains(key.name)) {
            // The base must supply the separator itself: one ending in "/" takes "v5/...", and one
            // ending in "?" takes "t=...". Without it the two parts would run together.
            EXPECT_TRUE(endsWithSlash || value.back() == '?') << value;
        } else {
            // A base ending in "/" joined with "/v5" would give "//v5".
            EXPECT_FALSE(endsWithSlash) << "its paths start with \"/\": " << value;
        }
    }
    for (const std::string& fragment : FRAGMENTS) {
        const std::string value = raw[fragment];
        // Compares two truths: the fragments must start with "/", except LOGO_IMAGES_FOLDER, which
        // must not, since it is a bare folder name.
        EXPECT_EQ(value[0] == '/', fragment != "LOGO_IMAGES_FOLDER") << fragment << " = " << value;
    }
    for (const char* encrypted : {"TEAMS_INFO_PATH", "LOGIN_BANNES_INFO_PATH", "TIMESTAMP_PATH", "TOKEN_DATA_PATH",
                                  "LINK_TOKEN_PATH"}) {
        const std::string file = raw[encrypted];
        // The suffix comes from the same settings file, so changing encryptedFileSuffix means
        // renaming these five paths with it.
        EXPECT_TRUE(file.ends_with(config.encryptedFileSuffix)) << encrypted << " names an encrypted file";
    }
    EXPECT_EQ(config.appId, "dev-app-id");
    EXPECT_EQ(config.signingSalt, "dev-signing-salt");
    EXPECT_EQ(config.filePassPhrase, "dev-file-pass-phrase");
}

// Settings hold secrets and error texts tend to end up in logs, so a message may name the file and
// the key but must not repeat a value.
TEST(AppConfig, FailuresNameTheFileAndNeverQuoteIt) {
    ScratchFolder folder;
    const std::string secret = "s3cr3t-salt-value";
    struct Case {
        const char* name;
        std::string path;
        std::string mentions;  // besides the path
    };
    // Two MiB of filler in otherwise valid JSON, so the size alone is the reason for the refusal.
    const std::string big = folder.Write("big.json", "{\"appId\": \"" + std::string(2 * 1024 * 1024, 'a') + "\"}");
    // The secret is placed where a message could pick it up: in an unfinished string, as a bare
    // word, inside an array and inside an object. JSON parsers often quote the last text they
    // read, so handing on the parser's own message would fail here. The null case also shows that
    // a null is refused, while an absent key is not.
    const std::vector<Case> cases = {
        {"missing", folder.File("absent.json"), "does not exist"},
        {"a folder", folder.path().string(), "not a regular file"},
        {"too large", big, "larger than"},
        {"cut short", folder.Write("cut.json", "{\"signingSalt\": \"" + secret), "not valid JSON"},
        {"stray text", folder.Write("stray.json", "{\"signingSalt\": " + secret + "}"), "not valid JSON"},
        {"empty", folder.Write("empty.json", ""), "not valid JSON"},
        {"an array", folder.Write("array.json", "[\"" + secret + "\"]"), "JSON object"},
        {"a number", folder.Write("number.json", R"({"signingSalt": "x", "remoteTicketURL": 7})"),
         "\"remoteTicketURL\""},
        {"a null", folder.Write("null.json", R"({"appId": null})"), "\"appId\""},
        {"an object", folder.Write("object.json", R"({"TOKEN_DATA_PATH": {"a": "s3cr3t-salt-value"}})"),
         "\"TOKEN_DATA_PATH\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = AppConfig::LoadFromFile(c.path);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.path), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        // Here npos is the wanted result: the secret must not occur anywhere in the message.
        EXPECT_EQ(result.error.find(secret), std::string::npos) << result.error;
    }
}

// With 100,000 levels, code that recursed once per level could exhaust the stack. At the top the
// value is an array and gets refused; under an unknown key it is skipped, and the load succeeds.
TEST(AppConfig, DeeplyNestedValuesAreRefusedOrIgnoredWithoutHarm) {
    ScratchFolder folder;
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(AppConfig::LoadFromFile(folder.Write("deep.json", nested)));
    const auto ignored = AppConfig::LoadFromFile(folder.Write("deep-key.json", "{\"later\": " + nested + "}"));
    EXPECT_TRUE(ignored) << ignored.error;
}

// Also vouches for the next test, which starts from this file and expects just the problems it
// plants.
TEST(AppConfig, TheShippedFileHasNoProblems) {
    const auto result = AppConfig::LoadFromFile(ShippedFile());
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.config->Problems(), "");
}

// Each case spoils one field of a sound configuration and compares the whole text, so an extra or
// repeated complaint fails as well.
TEST(AppConfig, ProblemsNameEachBadFieldOnce) {
    const auto shipped = AppConfig::LoadFromFile(ShippedFile());
    ASSERT_TRUE(shipped) << shipped.error;
    struct Case {
        std::string AppConfig::*member;
        const char* value;
        const char* problem;  // empty when the value is sound
    };
    const std::vector<Case> cases = {
        {&AppConfig::LAUNCH_BANNERS_CACHE_PATH, "", "\"LAUNCH_BANNERS_CACHE_PATH\" is missing"},
        {&AppConfig::LAUNCH_BANNERS_CACHE_PATH, "/..", "\"LAUNCH_BANNERS_CACHE_PATH\" is not \"/\" followed by plain names"},
        {&AppConfig::LAUNCH_BANNERS_CACHE_PATH, "/", "\"LAUNCH_BANNERS_CACHE_PATH\" is not \"/\" followed by plain names"},
        {&AppConfig::LAUNCH_BANNERS_CACHE_PATH, "/Launch/Banners", ""},
        {&AppConfig::TOKEN_DATA_PATH, "/a/../token.dat", "\"TOKEN_DATA_PATH\" is not \"/\" followed by plain names"},
        {&AppConfig::TOKEN_DATA_PATH, "/a/", "\"TOKEN_DATA_PATH\" is not \"/\" followed by plain names"},
        {&AppConfig::LOGO_IMAGES_FOLDER, "/TeamLogos", "\"LOGO_IMAGES_FOLDER\" is not a plain name"},
        {&AppConfig::LOGO_IMAGES_FOLDER, "..", "\"LOGO_IMAGES_FOLDER\" is not a plain name"},
        {&AppConfig::remoteConfigURLForLogin, "ftp://127.0.0.1/auth", "\"remoteConfigURLForLogin\" is not an http or https URL"},
        {&AppConfig::remoteConfigURLForLogin, "http:///auth", "\"remoteConfigURLForLogin\" is not an http or https URL"},
        {&AppConfig::remoteConfigURLForLogin, "https://example.test/a b", "\"remoteConfigURLForLogin\" is not an http or https URL"},
        {&AppConfig::remoteConfigURLFortimeStamp, "", "\"remoteConfigURLFortimeStamp\" is missing"},
        {&AppConfig::signingSalt, "", ""},  // secrets are not judged here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh copy for each case, so that one bad value does not carry over into the next.
        AppConfig config = *shipped.config;
        config.*c.member = c.value;
        EXPECT_EQ(config.Problems(), c.problem);
    }
    AppConfig two = *shipped.config;
    two.PROFILEIMAGES_PATH = "";
    two.storeUrl = "file:///x";
    // The problems are joined with "; ". storeUrl comes first although it was spoilt second, so
    // the order does not follow the assignments.
    EXPECT_EQ(two.Problems(), "\"storeUrl\" is not an http or https URL; \"PROFILEIMAGES_PATH\" is missing");
}

// The device folders and the AppConfig instance belong to the process, not to a test, so they are
// set before and cleared after each one.
struct AppConfigPaths : ::testing::Test {
    // Must stay the first member: the two paths below are initialised from it, and members are
    // initialised in the order they are declared.
    ScratchFolder folder;
    std::string persistent = folder.File("data");
    std::string cache = folder.File("cache");
    void SetUp() override {
        engine::DeviceFolders::SetPersistent(persistent);
        engine::DeviceFolders::SetTemporaryCache(cache);
    }
    void TearDown() override {
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
        AppConfig::SetInstance(std::nullopt);
    }
};

// The join is plain concatenation, which is why the settings have to bring their own "/". With a
// folder ending in "data", the fragment "banners.dat" gives "databanners.dat" beside the folder,
// not a file in it.
TEST_F(AppConfigPaths, FolderAndFragmentJoinWithNothingBetween) {
    AppConfig config;
    config.TEAMS_INFO_PATH = "/teams.dat";
    config.LOGIN_BANNES_INFO_PATH = "banners.dat";  // no separator: runs into the folder's name
    config.TIMESTAMP_PATH = "//stamps.dat";          // two separators: both kept
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/link.dat";
    config.PROFILEIMAGES_PATH = "/Profile";
    config.LOGO_IMAGES_PATH = "/Logos";
    config.SOCIAL_DATA_PATH = "/Social";
    config.LAUNCH_BANNERS_CACHE_PATH = "/Launch";
    struct Case {
        std::string path;
        std::string expected;
    };
    // The social images and launch banners go to the cache folder, the other paths to the
    // persistent one.
    const std::vector<Case> cases = {
        {config.TeamsInfoPath(), persistent + "/teams.dat"},
        {config.LoginBannersInfoPath(), persistent + "banners.dat"},
        {config.TimeStampsPath(), persistent + "//stamps.dat"},
        {config.TokenPath(), persistent + "/token.dat"},
        {config.LinkTokenPath(), persistent + "/link.dat"},
        {config.ProfilePicsPath(), persistent + "/Profile"},
        {config.LogoImagesPath(), persistent + "/Logos"},
        {config.SocialImagesPath(), cache + "/Social"},
        {config.LaunchBannersCachePath(), cache + "/Launch"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);

    const std::string moved = folder.File("moved");
    // Moving the folder after the record was filled shows that the path is put together on each
    // call and not stored.
    engine::DeviceFolders::SetPersistent(moved);
    EXPECT_EQ(config.TokenPath(), moved + "/token.dat") << "read at every call";
}

// Guards the places an archive may be unpacked to: strictly below one of the two device folders,
// and not where it could touch the token files.
TEST_F(AppConfigPaths, ArchivesGoOnlyIntoFoldersOfTheirOwn) {
    AppConfig config;
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/Links/link.dat";
    struct Case {
        std::string folder;
        bool own;
    };
    // Comparing text alone would get several of these wrong. "data2/Logos" begins with the same
    // letters as "data" but is another folder, and "data/Logos/.." leads back to the persistent
    // folder itself. A folder is also refused when a token file lies in it, or when it is the
    // token file's own path.
    const std::vector<Case> cases = {
        {persistent + "/Logos", true},
        {cache + "/Avatars/inner", true},
        {persistent, false},
        {persistent + "/", false},
        {cache, false},
        {persistent + "/Logos/..", false},
        {folder.File("elsewhere"), false},
        {persistent + "2/Logos", false},
        {persistent + "/Links", false},  // holds the link token
        {persistent + "/token.dat", false},
    };
    for (const Case& c : cases) EXPECT_EQ(config.IsArchiveFolder(c.folder), c.own) << c.folder;
}

// Instance is null before a record is set and again after std::nullopt, so whoever calls it must
// expect null.
TEST_F(AppConfigPaths, InstanceIsTheRecordSetForTheRun) {
    EXPECT_EQ(AppConfig::Instance(), nullptr);
    AppConfig config;
    config.remoteConfigURLForLogin = "http://example.test/auth";
    AppConfig::SetInstance(config);
    ASSERT_NE(AppConfig::Instance(), nullptr);
    EXPECT_EQ(AppConfig::Instance()->remoteConfigURLForLogin, "http://example.test/auth");
    AppConfig::SetInstance(std::nullopt);
    EXPECT_EQ(AppConfig::Instance(), nullptr);
}

}  // namespace
}  // namespace game
