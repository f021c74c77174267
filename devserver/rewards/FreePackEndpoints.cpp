// The free pack: claimable at first, then again four hours after each claim, opened by the server.
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <algorithm>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr std::int64_t WAIT = 4 * 3600;

DevReply Timer(const ordered_json& account) {
    const std::int64_t now = NowSeconds();
    // Clamped so that a time already past, or an account without freePackAt, gives 0, meaning the
    // pack can be claimed now.
    const std::int64_t left = std::max<std::int64_t>(0, account.value("freePackAt", std::int64_t{0}) - now);
    // The same time twice, as seconds and split up: 12345 seconds left become 3 hours, 25 minutes
    // and 45 seconds.
    ordered_json data = {{"p", "free"}, {"t", left},
                         {"remaining_hours", {{"h", left / 3600}, {"m", left % 3600 / 60}, {"s", left % 60}}}};
    return Envelope().Stamp(now).Ts(NowSeconds()).Data(data);
}

DevReply ClaimFreePack(const DevRequest& request, ordered_json& state) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const std::int64_t now = NowSeconds();
    // Tested before anything is written, so an early claim neither restarts the wait nor uses up a
    // pack number.
    if (account->value("freePackAt", std::int64_t{0}) > now) return rewards::Refused(400, "Your free pack is not ready yet");
    (*account)["freePackAt"] = now + WAIT;
    // The counter sits at the top of the state, not in the account, so ids differ between users as
    // well: free-pack-1, then free-pack-2 for whoever claims next.
    const std::string id = "free-pack-" + std::to_string(state.value("freePacks", 0) + 1);
    state["freePacks"] = state.value("freePacks", 0) + 1;
    // The score counts the cards dealt below; both use PACK_CARDS and must stay in step.
    rewards::AddToScore(*account, "cards", rewards::PACK_CARDS);
    ordered_json data = {{"pack_info", rewards::PackRecord(request, id, "FREE PACK")},
                         {"pack_ids", ordered_json::array({id})},
                         {"cards", rewards::DealCards(state, rewards::PACK_CARDS)}};
    return Envelope("Free pack claimed").Stamp(std::to_string(now)).Ts(NowSeconds()).Data(data);
}

}  // namespace

void InstallFreePackEndpoints(DevServer& server) {
    server.Handle("GET", "/user-service/v3/reward-pack", rewards::StatusOrSample(server.dataDir(), Timer));
    server.Handle("POST", "/user-service/v4/reward-pack", ClaimFreePack);
}

}  // namespace devserver
