/*
 * Turns what features report into the forms two services take: JSON text for the engagement
 * service and a map of texts for the analytics service. Events go to both, while pages,
 * activities, user attributes and push payloads go to the engagement service alone. User
 * attributes are mostly filled into a record and serialized by SendAttributes; the chat attributes
 * are built as JSON directly. The class keeps no state but the key, which must be set before the
 * session starts.
 */
#include "src/core/analytics/AnalyticsManager.h"

#include "src/core/analytics/EngagementCallback.h"
#include "src/core/analytics/EngagementRecords.h"

#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/EngagementService.h"

#include <map>

namespace game {

namespace {

constexpr char NOTIFICATION_PREFERENCE[] = "IsNotificationEnabled";

// Writes compact JSON. The replace handler puts a replacement character where a string holds
// invalid UTF-8; the default handler would throw, and a user's text could then break a report.
std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// For "  Login \n" first is 2 and last is 6, so 5 characters remain: "Login". Text made only of
// blanks gives an empty string, caught before the subtraction.
std::string Trimmed(const std::string& text) {
    constexpr char BLANKS[] = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

// Strings are returned without the quotes Dump would add. Other values become their JSON text: 5
// gives "5", true gives "true", and a nested object stays JSON.
std::string AsText(const nlohmann::ordered_json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return Dump(value);
}

template <typename Record>
void SendAttributes(const Record& record) {
    engine::EngagementService::Current().SetUserAttributes(ToJsonText(record));
}

}  // namespace

// The callback object is created only when a world exists; without one both services still start.
void AnalyticsManager::StartAnalyticsManager() {
    StartAnalyticsSession();
    engine::EngagementService::Current().StartEngine();
    // The service's answers reach the app through this object.
    if (engine::World::Exists()) EngagementCallback::EnsureInstance();
}

void AnalyticsManager::StartAnalyticsSession() {
    engine::AnalyticsSessionOptions options;
    options.apiKey = ANALYTICS_API_KEY;
    options.crashReporting = true;
    options.logging = false;
    options.verboseLogLevel = true;
    options.messaging = false;
    engine::AnalyticsService::Current().StartSession(options);
}

void AnalyticsManager::FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) {
    // Anything but an object, such as null or an array, is replaced by {}, so the event is still
    // sent without parameters. The loop below needs this, because it.key() is valid only for
    // objects.
    const nlohmann::ordered_json object = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
    engine::EngagementService::Current().TrackEvent(Trimmed(eventName), Dump(object));
    std::map<std::string, std::string> texts;
    // {"coins": 5, "team": null} reaches the engagement service as one JSON text, and the
    // analytics service as coins "5" and team "".
    for (auto it = object.begin(); it != object.end(); ++it) texts[it.key()] = AsText(it.value());
    engine::AnalyticsService::Current().LogEvent(eventName, texts);
}

void AnalyticsManager::FirePage(const std::string& pageName, const std::string& other) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    if (!other.empty()) parameters["SubCollectionName"] = other;
    engine::EngagementService::Current().TrackPage(pageName, Dump(parameters));
}

void AnalyticsManager::FireActivity(const std::string& tag) { engine::EngagementService::Current().ShowActivity(tag); }

// Fills one record from the user's details and the caller's flags and sends it whole. isLogout
// affects only appuID; the remaining attributes are sent at logout too.
void AnalyticsManager::FireUserInfo(const UserDetailsResponseModel& user, const std::string& pushToken, bool isVip,
                                    bool isRegisteredUser, bool isLogout, std::optional<int> showCaseCount,
                                    std::optional<int> vaultCount) {
    EngagementUserInfo info;
    // The id is filled only for a registered user who is not logging out; a guest or a logout
    // sends it empty.
    info.appuID = isRegisteredUser && !isLogout ? user.user_id : std::string();
    info.email = user.email_id;
    info.lastName = user.last_name;
    info.firstName = user.first_name;
    info.userName = user.nick_name;
    info.token = pushToken;
    info.favoriteTeam = user.fav_team;
    info.level = user.score.level;
    info.cardsCount = user.score.cards;
    info.tradesCount = user.score.trades;
    info.friendsCount = user.friends;
    info.followersCount = user.followers;
    info.followingCount = user.following;
    info.coins = user.score.coins;
    info.userType = user.status;
    info.isVip = isVip ? "YES" : "NO";
    info.currentXp = user.score.xp_points;
    info.teamId = user.team_id;
    info.isGuestUser = isRegisteredUser ? "NO" : "YES";
    info.app_version = engine::DeviceInfo::AppVersion();
    info.ShowCaseCount = showCaseCount.value_or(0);
    info.VaultCount = vaultCount.value_or(0);
    // A preference that was never stored reads as 0 and is reported as off; only 1 counts as on.
    info.notificationStatus = engine::Preferences::Instance().GetInt(NOTIFICATION_PREFERENCE, 0) == 1;
    SendAttributes(info);
}

void AnalyticsManager::FireUserBattlePackInfo(int rank, int won, int lost) {
    // The values are matched to the record's fields by position, so their order must follow its
    // declaration.
    SendAttributes(EngagementBattleInfo{rank, won, lost});
}

void AnalyticsManager::FireUserSettingsInfo(int notificationStatus, int soundStatus) {
    // Any value other than 1, such as 2 or -1, is sent as false.
    SendAttributes(EngagementSettingsInfo{notificationStatus == 1, soundStatus == 1});
}

void AnalyticsManager::FireUserChatInfo(const std::string& forumParticipation, const std::string& privateParticipation) {
    nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
    attributes["participationInForumchat"] = forumParticipation;
    attributes["participationInPrivatechat"] = privateParticipation;
    // Dump rather than ToJsonText, since this is a JSON object and not a record; invalid UTF-8 in
    // either text is replaced.
    engine::EngagementService::Current().SetUserAttributes(Dump(attributes));
}

void AnalyticsManager::SendPushPayload(const std::string& json) {
    // The payload goes on exactly as received, without being parsed or checked here.
    engine::EngagementService::Current().SendPushPayload(json);
}

}  // namespace game
