// Daily coins on the server's clock: claimable at first, then again a day after each claim.
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <regex>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int DAILY_COINS = 250;

// What the next claim gives and when it opens; the stamp in milliseconds, as text.
DevReply DailyStatus(const std::string& message, const ordered_json& account) {
    // An account that never claimed reads as 0, which leaves the claim open. After a claim at
    // second T, start_at is T and expires_at is T + DAY_SECONDS.
    const std::int64_t next = account.value("dailyRewardAt", std::int64_t{0});
    ordered_json data = {{"rewards", DAILY_COINS},  {"coins", std::to_string(DAILY_COINS)},
                         {"reward_type", "coins"},  {"start_at", next - DAY_SECONDS},
                         {"expires_at", next},      {"multiplier", 1}};
    return Envelope(message).Stamp(std::to_string(NowMilliseconds())).Ts(NowSeconds()).Data(data);
}

bool ValidTimeZone(const std::string& body) {
    const auto json = BoundedBody(body);
    if (!json.is_object() || !json.contains("attributes") || !json["attributes"].is_object()) return false;
    const ordered_json& attributes = json["attributes"];
    if (!attributes.contains("timeZone") || !attributes["timeZone"].is_string()) return false;
    // Static, so the pattern is compiled once. The whole text must match in shape, while ranges
    // are not looked at: "05:30:00" and "-08:00:00" pass, "+05:30:00" and "5:30:00" do not.
    static const std::regex OFFSET("-?\\d\\d:\\d\\d:\\d\\d");
    return std::regex_match(attributes["timeZone"].get<std::string>(), OFFSET);
}

// The checks all come before the first write, so a refused claim leaves the account as it was.
DevReply ClaimDailyCoins(const DevRequest& request, ordered_json& state) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    if (!ValidTimeZone(request.body)) return rewards::Refused(400, "The claim needs its \"timeZone\" as hh:mm:ss");
    const std::int64_t now = NowSeconds();
    // Strictly later than now: a claim in the very second stored in dailyRewardAt goes through.
    if (account->value("dailyRewardAt", std::int64_t{0}) > now)
        return rewards::Refused(400, "Your daily coins were claimed already. Come back tomorrow!");
    (*account)["dailyRewardAt"] = now + DAY_SECONDS;
    rewards::AddToScore(*account, "coins", DAILY_COINS);
    // Built from the account just changed, so the reply already carries the next opening time.
    return DailyStatus("DAILY COINS CLAIMED", *account);
}

}  // namespace

void InstallDailyRewardEndpoints(DevServer& server) {
    // Reading falls back to the sample reply for an unknown account, whereas claiming answers it
    // with 401.
    server.Handle("GET", "/inventory-service/v6/user/rewards",
                  rewards::StatusOrSample(server.dataDir(), [](const ordered_json& account) { return DailyStatus("OK", account); }));
    server.Handle("POST", "/inventory-service/v6/user/rewards", ClaimDailyCoins);
}

}  // namespace devserver
