/*
 * Installs the four reward features and holds the helpers they share. A handler looks up its
 * account, changes members of it and counters at the top of the state, and builds its reply from
 * pack records and dealt cards. Scores belong to one account, while the deal and the pack numbers
 * run on across all of them.
 */
#include "devserver/rewards/RewardEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/http/DataFolder.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/UrlParts.h"

#include <vector>

namespace devserver {

using nlohmann::ordered_json;

void InstallRewardEndpoints(DevServer& server) {
    InstallDailyRewardEndpoints(server);
    InstallStreakEndpoints(server);
    InstallFreePackEndpoints(server);
    InstallOwnedPackEndpoints(server);
}

namespace rewards {

namespace {

std::string BannerPicture(const DevRequest& request, const std::string& id, const char* part, int w, int h) {
    // Uses the host the client called, so the pictures load from the same server. For id
    // free-pack-1 and part "pack" the path is /images/banners/free-pack-1-pack.png?w=400&h=560.
    return "http://" + request.Header("Host").value_or("127.0.0.1") + "/images/banners/" + id + "-" + part +
           ".png?w=" + std::to_string(w) + "&h=" + std::to_string(h);
}

}  // namespace

nlohmann::ordered_json* Account(const DevRequest& request, ordered_json& state) {
    // The counters named here are written by DealCardsFrom, ClaimStreak and ClaimFreePack while
    // they hold the account pointer. A new top-level counter belongs in this list too, since
    // ordered_json keeps its members in a vector that may reallocate.
    return AccountOf(request, state, {"ownedPacks"}, {"cardsDealt", "streakPacks", "freePacks"});
}

DevReply Refused(int status, const std::string& message) {
    return DevReply::Json(200, {{"status", status}, {"message", message}, {"timestamp", std::to_string(NowSeconds())}});
}

DevReply SampleReply(const std::filesystem::path& dataDir, const DevRequest& request) {
    auto reply = DataFolder(dataDir).FindRoute(request.method, SplitRawPath(request.path));
    return reply ? *reply : DevReply::Error(404, "Not found");
}

std::function<DevReply(const DevRequest&, ordered_json&)> StatusOrSample(std::filesystem::path dataDir,
                                                                        DevReply (*status)(const ordered_json& account)) {
    // The folder is captured by value because the handler outlives the install call.
    return [dataDir = std::move(dataDir), status](const DevRequest& request, ordered_json& state) {
        const ordered_json* account = Account(request, state);
        return account ? status(*account) : SampleReply(dataDir, request);
    };
}

ordered_json DealCards(ordered_json& state, int count) { return DealCardsFrom(state, CollectionCatalogue::Instance().cards, count); }

ordered_json DealCardsFrom(ordered_json& state, const ordered_json& pool, int count) {
    ordered_json cards = ordered_json::array();
    // An empty pool deals nothing and leaves the counter alone; the test also keeps the modulo
    // below from dividing by zero.
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const int next = state.value("cardsDealt", 0);
        state["cardsDealt"] = next + 1;
        // Steps of seven through the pool: with 50 cards, counts 0, 1, 2 and 8 give cards 0, 7, 14
        // and 6. Each card gets its turn when the pool's size is not a multiple of seven.
        cards.push_back(pool[static_cast<std::size_t>(next * 7) % pool.size()]);
    }
    return cards;
}

ordered_json PackRecord(const DevRequest& request, const std::string& id, const std::string& name) {
    return {{"_id", id},
            {"pack_id", id},
            {"pack_name", name},
            {"pack_description", "FIVE CARDS OF THE SEASON"},
            {"no_of_cards", 5},
            {"pack_type", "regular"},
            {"abs_pack_image_url", BannerPicture(request, id, "pack", 400, 560)},
            {"abs_pack_bottom_image_url", BannerPicture(request, id, "bottom", 400, 560)},
            {"abs_pack_top_image_url", BannerPicture(request, id, "top", 400, 120)}};
}

void AddToScore(ordered_json& account, const char* key, int delta) {
    ordered_json& score = account["score"];
    // A missing counter, or one that is not an integer, starts from 0.
    const int now = score.contains(key) && score[key].is_number_integer() ? score[key].get<int>() : 0;
    score[key] = now + delta;
}

}  // namespace rewards

}  // namespace devserver
