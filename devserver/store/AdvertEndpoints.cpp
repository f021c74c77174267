/*
 * Credits advert earnings to the bearer's account and turns them into coins on a claim. The two
 * balances lie in different places: "offer_wall_coins" inside the account's score,
 * "video_ad_coins" on the account itself. Earned adds to both, and ClaimAdvertReward moves their
 * sum into the score's "coins" and sets them to 0.
 */
#include "devserver/store/AdvertEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/http/DataFolder.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

ordered_json AdvertEnvelope(const std::string& message, const ordered_json& data) {
    return Envelope(message).Stamp("1700000000").Data(data).Body();
}

// A missing key or a value that is not an integer counts as 0, so a body may name just one of the
// balances and leave the other as it was.
int Count(const ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// What the advert services report to the game's server for the bearer: balances added to.
DevReply Earned(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const auto body = BoundedBody(request.body);
    if (!body.is_object()) return DevReply::Error(400, "Invalid request");
    ordered_json& score = (*account)["score"];
    score["offer_wall_coins"] = Count(score, "offer_wall_coins") + Count(body, "offer_wall_coins");
    (*account)["video_ad_coins"] = Count(*account, "video_ad_coins") + Count(body, "video_ad_coins");
    return DevReply::Json(200, AdvertEnvelope("Balance updated", {{"offer_wall_coins", score["offer_wall_coins"]},
                                                                  {"video_ad_coins", (*account)["video_ad_coins"]}}));
}

// Both balances become coins; a repeated claim finds them empty and adds nothing.
DevReply ClaimAdvertReward(const DevServer& server, const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) {
        // Without an account the claim answers with the reply found in the data folder for this
        // route, and the state stays untouched.
        auto sample = DataFolder(server.dataDir()).FindRoute("GET", {"rewards", "video-ad-claim"});
        return sample ? *sample : DevReply::Error(404, "Not found");
    }
    ordered_json& score = (*account)["score"];
    // Summed before the balances are cleared below. With 30 and 20 earned and 100 coins held,
    // coins become 150 and both balances 0.
    const int earned = Count(score, "offer_wall_coins") + Count(*account, "video_ad_coins");
    score["coins"] = Count(score, "coins") + earned;
    score["offer_wall_coins"] = 0;
    (*account)["video_ad_coins"] = 0;
    return DevReply::Json(200, AdvertEnvelope("Coins claimed", {{"level_updated", false}, {"score", score}}));
}

}  // namespace

// The claim handler keeps a reference to the server, which must therefore outlive it.
void InstallAdvertEndpoints(DevServer& server) {
    server.Handle("POST", "/rewards/advert-earned", Earned);
    server.Handle("GET", "/rewards/video-ad-claim",
                  [&server](const DevRequest& request, ordered_json& state) { return ClaimAdvertReward(server, request, state); });
}

}  // namespace devserver
