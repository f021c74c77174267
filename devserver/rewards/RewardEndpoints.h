#pragma once

#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace devserver {

class DevServer;

// The rewards a user claims from home and the packs they hold: daily coins on a clock, the
// login streak, the free pack and the unopened packs, each remembered per account so that a
// claim changes what the next read returns. A request without a known account gets the data
// folder's sample reply.
void InstallRewardEndpoints(DevServer& server);

// -- Each feature's own file.
void InstallDailyRewardEndpoints(DevServer& server);
void InstallStreakEndpoints(DevServer& server);
void InstallFreePackEndpoints(DevServer& server);
void InstallOwnedPackEndpoints(DevServer& server);

// -- Shared by them (RewardEndpoints.cpp).
namespace rewards {

// The cards of a pack these rewards give.
constexpr int PACK_CARDS = 5;

// AccountOf, after the state's top-level keys these endpoints write: a key added later would move
// the values their references point into.
nlohmann::ordered_json* Account(const DevRequest& request, nlohmann::ordered_json& state);
// A refusal in the servers' shape, sent with HTTP 200 as they do.
DevReply Refused(int status, const std::string& message);
// The route file's reply for this request, or 404.
DevReply SampleReply(const std::filesystem::path& dataDir, const DevRequest& request);
// A handler that answers a known account with status(account), anyone else with SampleReply.
std::function<DevReply(const DevRequest&, nlohmann::ordered_json&)> StatusOrSample(
    std::filesystem::path dataDir, DevReply (*status)(const nlohmann::ordered_json& account));
// count cards of the sample album, dealt in turn across accounts.
nlohmann::ordered_json DealCards(nlohmann::ordered_json& state, int count);
// count cards of pool (an array of cards), dealt in turn with the album's.
nlohmann::ordered_json DealCardsFrom(nlohmann::ordered_json& state, const nlohmann::ordered_json& pool, int count);
// A pack record named name with drawn pictures at the request's address.
nlohmann::ordered_json PackRecord(const DevRequest& request, const std::string& id, const std::string& name);
// The account's unopened packs as the list shows them, its first packs given once.
nlohmann::ordered_json& OwnedPackList(const DevRequest& request, nlohmann::ordered_json& state,
                                      nlohmann::ordered_json& account);
// The account's integer counter of the score, changed by delta.
void AddToScore(nlohmann::ordered_json& account, const char* key, int delta);

}  // namespace rewards

}  // namespace devserver
