// The opening of a bought dynamic pack: the copy the body names, its cards drawn from the
#include "devserver/http/Envelope.h"
// collections the body lists.
#include "devserver/store/DynamicPackEndpoints.h"
#include "devserver/http/RequestChecks.h"

#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <set>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// count cards of the listed collections (of the whole album when none is listed), dealt in turn.
ordered_json DealFrom(ordered_json& state, const std::set<std::string>& collections, int count) {
    if (collections.empty()) return rewards::DealCards(state, count);
    ordered_json inside = ordered_json::array();
    for (const auto& card : CollectionCatalogue::Instance().cards)
        if (collections.count(card.value("collection_id", std::string()))) inside.push_back(card);
    return rewards::DealCardsFrom(state, inside, count);
}

DevReply OpenDynamicPack(const DevRequest& request, ordered_json& state) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const auto body = BoundedBody(request.body);
    const ordered_json attributes = body.is_object() ? body.value("attributes", ordered_json()) : ordered_json();
    if (!attributes.is_object() || !attributes.contains("pack_id") || !attributes["pack_id"].is_string())
        return rewards::Refused(400, "Invalid request");
    std::set<std::string> collections;
    if (attributes.contains("collection_ids") && attributes["collection_ids"].is_array())
        for (const auto& id : attributes["collection_ids"])
            if (id.is_string()) collections.insert(id.get<std::string>());
    const std::string id = attributes["pack_id"].get<std::string>();
    ordered_json& owned = state["ownedPacks"];
    if (!owned.contains(id) || owned[id]["user"] != (*account)["_id"]) return rewards::Refused(400, "This pack cannot be opened");
    // The copy's own count: the body's "dynamic_no_of_cards" is the app's echo of the catalogue.
    const int count = owned[id].value("cards", 0);
    owned.erase(id);
    rewards::AddToScore(*account, "packs", 1);
    return Envelope().SecondsText().Ts(NowSeconds()).Data(DealFrom(state, collections, count));
}

}  // namespace

void InstallDynamicPackEndpoints(DevServer& server) { server.Handle("PUT", "/inventory-service/v4/user/packs", OpenDynamicPack); }

}  // namespace devserver
