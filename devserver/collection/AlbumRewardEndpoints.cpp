/*
 * Answers the counters of every card group and the claim of a group's completion reward. Both
 * handlers share the claimedRules object in the server state: a claim adds the rule's id to it,
 * and the next counters reply lists that rule under com_rule_ids instead of rule_ids. Rule ids are
 * derived from group ids, so both handlers depend on the id format that CollectionCatalogue
 * builds, for example a2022-c1-g1-r1.
 */
#include "devserver/collection/AlbumRewardEndpoints.h"

#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// Replaces a missing or non-object entry with an empty object, so callers can look up and insert
// rule ids without checking first.
ordered_json& ClaimedAlbums(ordered_json& state) {
    if (!state.contains("claimedRules") || !state["claimedRules"].is_object()) state["claimedRules"] = ordered_json::object();
    return state["claimedRules"];
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A refused claim still travels as HTTP 200; the 400 is only the status field inside the body.
DevReply AlbumReply(ordered_json body) {
    body["timestamp"] = CollectionCatalogue::TREE_TIMESTAMP;
    body["ts"] = CollectionCatalogue::TREE_TIMESTAMP;
    return DevReply::Json(200, body);
}

DevReply Counters(const DevRequest&, ordered_json& state) {
    const CollectionCatalogue& c = CollectionCatalogue::Instance();
    ordered_json& claimed = ClaimedAlbums(state);
    ordered_json counters = ordered_json::array();
    for (const auto& g : c.groups) {
        const std::string id = g["_id"].get<std::string>();
        int owned = 0;
        // Adds 1 per design of the group with at least one copy, so a second copy does not count
        // again. Group a2022-c1-g1 holds m1 to m12, of which m3, m7 and m11 are not owned, so its
        // count is 9.
        for (std::size_t i = 0; i < c.cards.size(); ++i) owned += c.cards[i]["group_id"] == g["_id"] && c.owned[i] > 0;
        const std::string rule = id + "-r1";
        // Depends on the group id alone and not on the count above, so 9 of 12 cards is no
        // obstacle.
        const bool ready = EndsWith(id, "-g1");
        const bool done = claimed.contains(rule);
        counters.push_back({{"_id", "gc-" + id},
                            {"cnt", owned},
                            {"group_id", id},
                            {"collection_id", g["collection_id"]},
                            {"is_claimed", done ? 1 : 0},
                            {"is_enabled", ready && !done ? 1 : 0},
                            {"rule_ids", ready && !done ? ordered_json::array({rule}) : ordered_json::array()},
                            {"com_rule_ids", done ? ordered_json::array({rule}) : ordered_json::array()}});
    }
    return Envelope()
        .Data({{"collection_counters", ordered_json::array()}, {"group_counters", counters}})
        .Stamp(CollectionCatalogue::TREE_TIMESTAMP)
        .Ts(CollectionCatalogue::TREE_TIMESTAMP);
}

DevReply ClaimAlbumReward(const DevRequest& request, ordered_json& state) {
    const auto group = request.params.count("group") ? request.params.at("group") : std::string();
    const auto rule = request.params.count("rule") ? request.params.at("rule") : std::string();
    ordered_json& claimed = ClaimedAlbums(state);
    // Runs before the state is touched, so an unknown rule id is never recorded. A missing
    // parameter has become an empty string and fails here as well.
    if (rule != group + "-r1" || !EndsWith(group, "-g1"))
        return AlbumReply({{"status", 400}, {"message", "THIS REWARD IS NOT READY YET"}});
    if (claimed.contains(rule)) return AlbumReply({{"status", 400}, {"message", "THIS REWARD HAS BEEN CLAIMED ALREADY"}});
    claimed[rule] = true;
    return Envelope().Data("claimed").Stamp(CollectionCatalogue::TREE_TIMESTAMP).Ts(CollectionCatalogue::TREE_TIMESTAMP);
}

}  // namespace

void InstallAlbumRewardEndpoints(DevServer& server) {
    server.Handle("GET", "/inventory-service/v5/user/collection/sub/stats", Counters);
    server.Handle("GET", "/catalogue-service/group/{group}/rule/{rule}/claim", ClaimAlbumReward);
}

}  // namespace devserver
