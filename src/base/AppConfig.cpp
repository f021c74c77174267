/*
 * Loads the app's settings from a JSON file, checks them, and holds the one set in use. The FIELDS
 * table drives both the loading and the checking: it pairs each JSON key with the AppConfig member
 * it fills, and a field's position decides which check applies. LoadFromFile only builds a config;
 * checking it with Problems and installing it with SetInstance are separate steps for the caller.
 * Once installed, it is reached through Instance, which gives null before that. The remaining
 * methods join path fragments to the device's folders and decide which folders and image URLs are
 * acceptable.
 */
#include "src/base/AppConfig.h"

#include "engine/device/DeviceFolders.h"
#include "engine/log/Log.h"
#include "engine/device/FolderBounds.h"
#include "engine/device/UrlOpener.h"
#include "engine/formats/PlainPath.h"
#include "engine/net/UrlHost.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace game {

namespace {

// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t MAX_SETTINGS_BYTES = 1024 * 1024;

// The member pointer names a string member without tying it to an object, so one table serves for
// writing a new config and for reading an existing one.
struct Field {
    const char* key;
    std::string AppConfig::*member;
};

// The key is the member's name as spelled in the code, so renaming a member also renames the key
// expected in the settings file.
#define APP_CONFIG_FIELD(name) Field{#name, &AppConfig::name}
// The order matters: FieldProblem goes by the index. A new entry goes inside its own group, and
// the group's count below grows with it.
constexpr Field FIELDS[] = {
    APP_CONFIG_FIELD(remoteConfigURLForLogin),
    APP_CONFIG_FIELD(remoteConfigURLForUser),
    APP_CONFIG_FIELD(remoteConfigURLForPurchaseWithCoin),
    APP_CONFIG_FIELD(remoteConfigURLForStaging),
    APP_CONFIG_FIELD(remoteConfigURLForTeamsList),
    APP_CONFIG_FIELD(remoteConfigURLForBanners),
    APP_CONFIG_FIELD(remoteConfigURLForDeals),
    APP_CONFIG_FIELD(remoteConfigURLForTrade),
    APP_CONFIG_FIELD(remoteConfigURLForCardBack),
    APP_CONFIG_FIELD(remoteConfigURLForVideoAdClaim),
    APP_CONFIG_FIELD(remoteConfigURLForStoreBrand),
    APP_CONFIG_FIELD(remoteConfigURLForStoreBrandv4),
    APP_CONFIG_FIELD(remoteConfigURLForUserCardMeta),
    APP_CONFIG_FIELD(remoteConfigURLForStoreDeals),
    APP_CONFIG_FIELD(remoteConfigURLForPromoCode),
    APP_CONFIG_FIELD(remoteConfigURLForAchievements),
    APP_CONFIG_FIELD(remoteConfigURLForAvatarPics),
    APP_CONFIG_FIELD(remoteContestsDataURL),
    APP_CONFIG_FIELD(remoteContestseligibleTeamCardsURL),
    APP_CONFIG_FIELD(GetUnlockedModules),
    APP_CONFIG_FIELD(GetStreakRewards),
    APP_CONFIG_FIELD(remoteTicketURL),
    APP_CONFIG_FIELD(remoteConfigURLForLogOut),
    APP_CONFIG_FIELD(createbattle),
    APP_CONFIG_FIELD(fetchcardsinbattle),
    APP_CONFIG_FIELD(exchangecards),
    APP_CONFIG_FIELD(fetchPendingbattleinfo),
    APP_CONFIG_FIELD(userbattlesHistory),
    APP_CONFIG_FIELD(battleSummary),
    APP_CONFIG_FIELD(freeBattlePack),
    APP_CONFIG_FIELD(leaderBoardBP),
    APP_CONFIG_FIELD(listingpackwarininventory),
    APP_CONFIG_FIELD(remoteXPInfoURL),
    APP_CONFIG_FIELD(GetUserDetails),
    APP_CONFIG_FIELD(ClaimCovers),
    APP_CONFIG_FIELD(ReduceCoversToUser),
    APP_CONFIG_FIELD(storeUrl),
    APP_CONFIG_FIELD(purchaseCover),
    APP_CONFIG_FIELD(CaptureCard),
    APP_CONFIG_FIELD(GetFeaturePoints),
    APP_CONFIG_FIELD(LockCard),
    APP_CONFIG_FIELD(CardHunterSettings),
    APP_CONFIG_FIELD(CardHunterUserInstantCardVenu),
    APP_CONFIG_FIELD(GetChatHistoryPrivate),
    APP_CONFIG_FIELD(GetChatHistoryPublic),
    APP_CONFIG_FIELD(GetFriendsList),
    APP_CONFIG_FIELD(SendPushNotification),
    APP_CONFIG_FIELD(PostChatFlag),
    APP_CONFIG_FIELD(GetFlaggedMessages),
    APP_CONFIG_FIELD(remoteConfigURLForQuest),
    APP_CONFIG_FIELD(remoteConfigURLForCreateAuction),
    APP_CONFIG_FIELD(remoteConfigURLForAuction),
    APP_CONFIG_FIELD(remoteConfigURLForMyAuction),
    APP_CONFIG_FIELD(remoteConfigURLForMysteryGame),
    APP_CONFIG_FIELD(remoteConfigURLForMysteryBox),
    APP_CONFIG_FIELD(remoteConfigURLForSpinWheel),
    APP_CONFIG_FIELD(remoteConfigURLForClaimFreeSpin),
    APP_CONFIG_FIELD(remoteConfigURLForPurchaseSpin),
    APP_CONFIG_FIELD(remoteNotificationURL),
    APP_CONFIG_FIELD(remoteConfigURLFortimeStamp),
    APP_CONFIG_FIELD(userInventoryURL),
    APP_CONFIG_FIELD(TEAMS_INFO_PATH),
    APP_CONFIG_FIELD(LOGIN_BANNES_INFO_PATH),
    APP_CONFIG_FIELD(TIMESTAMP_PATH),
    APP_CONFIG_FIELD(TOKEN_DATA_PATH),
    APP_CONFIG_FIELD(LINK_TOKEN_PATH),
    APP_CONFIG_FIELD(PROFILEIMAGES_PATH),
    APP_CONFIG_FIELD(LOGO_IMAGES_PATH),
    APP_CONFIG_FIELD(SOCIAL_DATA_PATH),
    APP_CONFIG_FIELD(LAUNCH_BANNERS_CACHE_PATH),
    APP_CONFIG_FIELD(LOGO_IMAGES_FOLDER),
    APP_CONFIG_FIELD(appId),
    APP_CONFIG_FIELD(signingSalt),
    APP_CONFIG_FIELD(filePassPhrase),
    APP_CONFIG_FIELD(encryptedFileSuffix),
    APP_CONFIG_FIELD(analyticsApiKey),
    APP_CONFIG_FIELD(crashPushApiKey),
    APP_CONFIG_FIELD(crashPushApplicationId),
    APP_CONFIG_FIELD(crashPushProjectId),
    APP_CONFIG_FIELD(crashPushStorageBucket),
    APP_CONFIG_FIELD(facebookAppId),
    APP_CONFIG_FIELD(googleWebClientId),
    APP_CONFIG_FIELD(chatAddress),
    APP_CONFIG_FIELD(chatAppId),
    APP_CONFIG_FIELD(chatUserName),
    APP_CONFIG_FIELD(chatPassword),
    APP_CONFIG_FIELD(channelGeneralName),
    APP_CONFIG_FIELD(channelTradeName),
    APP_CONFIG_FIELD(channelCollectionName),
    APP_CONFIG_FIELD(channelContestName),
    APP_CONFIG_FIELD(channelCardHunterName),
    APP_CONFIG_FIELD(channelPackBattleName),
    APP_CONFIG_FIELD(videoAdsAppId),
    APP_CONFIG_FIELD(videoAdsZoneIds),
    APP_CONFIG_FIELD(storeLinkText),
    APP_CONFIG_FIELD(feedUrl),
    APP_CONFIG_FIELD(faqUrl),
    APP_CONFIG_FIELD(privacyPolicyUrl),
    APP_CONFIG_FIELD(imageHosts),
    APP_CONFIG_FIELD(staticMapURL),
    APP_CONFIG_FIELD(staticMapKey),
};
#undef APP_CONFIG_FIELD

// FIELDS lists the base URLs, then the path fragments, then the secrets and service keys.
constexpr std::size_t URL_FIELDS = 61;
// With 61 URLs and 10 fragments, indexes 0 to 60 are URLs, 61 to 70 are path fragments, and
// everything from 71 on is left unchecked.
constexpr std::size_t PATH_FIELDS = 10;
// These two pin the first and last path fragment, so adding or removing a URL or path entry
// without correcting the counts stops the build.
static_assert(FIELDS[URL_FIELDS].member == &AppConfig::TEAMS_INFO_PATH);
static_assert(FIELDS[URL_FIELDS + PATH_FIELDS - 1].member == &AppConfig::LOGO_IMAGES_FOLDER);

// Why a field's value is refused, or nothing. Fragments are joined to their folder as text,
// so each starts with its one separator; the bare archive name joins as a path part.
std::optional<std::string> FieldProblem(std::size_t index, const std::string& value) {
    // Secrets, service keys and the other late entries are optional here: even an empty one is no
    // problem.
    if (index >= URL_FIELDS + PATH_FIELDS) return std::nullopt;
    if (value.empty()) return "is missing";
    if (index < URL_FIELDS) {
        // Only a value that Accept gives back unchanged passes; one it would alter is refused too.
        if (engine::UrlOpener::Accept(value) == value) return std::nullopt;
        return "is not an http or https URL";
    }
    // The last path entry is the one without a leading separator, so it is told apart by its
    // member and checked whole.
    if (FIELDS[index].member == &AppConfig::LOGO_IMAGES_FOLDER) {
        if (engine::IsPlainRelativePath(value)) return std::nullopt;
        return "is not a plain name";
    }
    // The value is not empty here, so front and substr(1) are valid. "/a/b" is checked as "a/b",
    // while "a/b" itself fails for want of the separator.
    if (value.front() == '/' && engine::IsPlainRelativePath(std::string_view(value).substr(1))) return std::nullopt;
    return "is not \"/\" followed by plain names";
}

// The single store behind Instance and SetInstance. As a function's static it is made on the first
// call, so it does not depend on the order in which other globals are set up.
std::optional<AppConfig>& Installed() {
    static std::optional<AppConfig> config;
    return config;
}

AppConfigResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

// The whole file, or the reason it cannot be had.
std::optional<std::string> ReadSettingsText(const std::string& path, std::string& error) {
    const std::string cannot = "cannot read the settings file " + path + ": ";
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing file may set ec as well and would then get the system's
    // wording instead of this one.
    if (status.type() == std::filesystem::file_type::not_found) {
        error = cannot + "it does not exist";
        return std::nullopt;
    }
    if (ec) {
        error = cannot + ec.message();
        return std::nullopt;
    }
    // status follows links, so a link to a regular file passes, while a folder, pipe or device is
    // turned away before it is opened.
    if (!std::filesystem::is_regular_file(status)) {
        error = cannot + "it is not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly 1048576 bytes still passes; one byte more is refused before it is read.
    if (!ec && size > MAX_SETTINGS_BYTES) {
        error = cannot + "it is larger than 1 MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = cannot + std::strerror(errno);
        return std::nullopt;
    }
    // The extra parentheses round the first iterator keep this line from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = cannot + "a read failed";
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Gives either a config and an empty error, or no config and the reason. The first field of the
// wrong type ends the load, so a half-filled config is never returned. Empty or malformed values
// are not judged here but in Problems.
AppConfigResult AppConfig::LoadFromFile(const std::string& path) {
    std::string error;
    const auto text = ReadSettingsText(path, error);
    if (!text) return Failure(error);

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message quotes the text near the fault, which may be a secret.
        return Failure("the settings file " + path + " is not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    // An array or a bare number is valid JSON too, but has no keys to look up.
    if (!root.is_object()) return Failure("the settings file " + path + " does not hold a JSON object");

    AppConfig config;
    // The lookup goes from the table to the file, so keys in the file that FIELDS does not list
    // are ignored.
    for (const Field& field : FIELDS) {
        const auto it = root.find(field.key);
        // An absent key leaves the member at its default; if that is empty and the field is a URL
        // or path, Problems reports it as missing.
        if (it == root.end()) continue;
        // Checked before get, whose type error is not a parse_error and would be thrown outside
        // the try block anyway.
        if (!it->is_string()) {
            return Failure("the settings file " + path + ": \"" + field.key + "\" must be a string");
        }
        // field.member is evaluated first, and the pointer it yields then picks the string inside
        // config.
        config.*field.member = it->get<std::string>();
    }
    return {std::move(config), {}};
}

// The pointer leads into the store itself, so it must not be kept across a SetInstance call, which
// overwrites or removes what it points to.
const AppConfig* AppConfig::Instance() {
    auto& config = Installed();
    return config ? &*config : nullptr;
}

// Passing nullopt clears the store, after which Instance gives null again.
void AppConfig::SetInstance(std::optional<AppConfig> config) {
    // The settings' secrets never reach a log line.
    if (config) {
        // The log learns the secrets before the settings can be had from Instance, and before the
        // move below, which may leave config's own strings empty.
        for (const std::string* secret : config->Secrets()) engine::Log::AddSecret(*secret);
    }
    Installed() = std::move(config);
}

// Names each refused field with its reason, joined by "; ", as in "storeUrl" is missing; "faqUrl"
// would never appear, being past the checked groups. An empty result means that nothing was
// refused. Values are not quoted in the text.
std::string AppConfig::Problems() const {
    std::string problems;
    for (std::size_t i = 0; i < std::size(FIELDS); ++i) {
        const auto problem = FieldProblem(i, this->*FIELDS[i].member);
        if (!problem) continue;
        if (!problems.empty()) problems += "; ";
        problems += std::string("\"") + FIELDS[i].key + "\" " + *problem;
    }
    return problems;
}

// A folder has to lie below one of the app's two folders and must not hold any of the five data
// files listed here.
bool AppConfig::IsArchiveFolder(const std::string& folder) const {
    const bool inOwnFolder = engine::IsStrictlyInside(folder, engine::DeviceFolders::Persistent()) ||
                             engine::IsStrictlyInside(folder, engine::DeviceFolders::TemporaryCache());
    if (!inOwnFolder) return false;
    for (const std::string& file :
         {TeamsInfoPath(), LoginBannersInfoPath(), TimeStampsPath(), TokenPath(), LinkTokenPath()}) {
        // The file is the first argument: the question is whether it lies in the folder. With
        // TOKEN_DATA_PATH at "/data/token", the persistent folder's "data" is refused, since the
        // token file is inside it.
        if (engine::IsInsideOrSame(file, folder)) return false;
    }
    return true;
}

// Splits the comma-separated imageHosts on each call and leaves the matching to IsUrlFromOrigins.
// "a.example, b.example,," yields two hosts: spaces at the ends are trimmed and blank entries
// dropped.
bool AppConfig::IsImageURL(const std::string& url) const {
    std::vector<std::string> hosts;
    std::string_view rest = imageHosts;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Without a comma, find gives npos and substr takes all that is left, which is how the
        // last host is read.
        std::string_view host = rest.substr(0, comma);
        while (!host.empty() && host.front() == ' ') host.remove_prefix(1);
        while (!host.empty() && host.back() == ' ') host.remove_suffix(1);
        if (!host.empty()) hosts.emplace_back(host);
        // The npos case has to be kept apart: npos + 1 wraps to 0, so the last entry would be
        // taken again and again without end.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return engine::IsUrlFromOrigins(url, hosts);
}

// Plain text joining, which is why Problems insists on the fragment's leading "/".
std::string AppConfig::TeamsInfoPath() const { return engine::DeviceFolders::Persistent() + TEAMS_INFO_PATH; }
std::string AppConfig::LoginBannersInfoPath() const {
    return engine::DeviceFolders::Persistent() + LOGIN_BANNES_INFO_PATH;
}
std::string AppConfig::TimeStampsPath() const { return engine::DeviceFolders::Persistent() + TIMESTAMP_PATH; }
std::string AppConfig::TokenPath() const { return engine::DeviceFolders::Persistent() + TOKEN_DATA_PATH; }
std::string AppConfig::LinkTokenPath() const { return engine::DeviceFolders::Persistent() + LINK_TOKEN_PATH; }
std::string AppConfig::ProfilePicsPath() const { return engine::DeviceFolders::Persistent() + PROFILEIMAGES_PATH; }
std::string AppConfig::LogoImagesPath() const { return engine::DeviceFolders::Persistent() + LOGO_IMAGES_PATH; }
// This and the launch banners lie under the temporary cache folder, unlike the paths above, which
// lie under the persistent one.
std::string AppConfig::SocialImagesPath() const {
    return engine::DeviceFolders::TemporaryCache() + SOCIAL_DATA_PATH;
}
std::string AppConfig::LaunchBannersCachePath() const {
    return engine::DeviceFolders::TemporaryCache() + LAUNCH_BANNERS_CACHE_PATH;
}

}  // namespace game
