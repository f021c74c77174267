/*
 * Keeps a list of unlocked group ids for each account under "unlockedGroups" in the state, and
 * uses it to open groups in a reply. UnlockGroups adds the ids a request sends and WithUnlocks
 * reads them back, both finding the list by the account's user_id.
 */
#include "devserver/collection/GroupUnlocks.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/http/RequestChecks.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The account's list of unlocked group ids; a request without a known token has none to keep.
ordered_json* Unlocked(const DevRequest& request, ordered_json& state) {
    const ordered_json* account = AccountOf(request, state);
    if (!account || !account->contains("user_id") || !(*account)["user_id"].is_string()) return nullptr;
    ordered_json& all = state["unlockedGroups"];
    if (!all.is_object()) all = ordered_json::object();
    ordered_json& own = all[(*account)["user_id"].get<std::string>()];
    if (!own.is_array()) own = ordered_json::array();
    return &own;
}

bool Contains(const ordered_json& list, const ordered_json& id) {
    for (const ordered_json& item : list)
        if (item == id) return true;
    return false;
}

}  // namespace

void UnlockGroups(const DevRequest& request, ordered_json& state) {
    const auto body = BoundedBody(request.body);
    // A body of another shape is ignored without an error, and so is a caller with no account.
    if (!body.is_object() || !body.contains("attributes") || !body["attributes"].is_object()) return;
    const ordered_json& attributes = body["attributes"];
    if (!attributes.contains("groups") || !attributes["groups"].is_array()) return;
    ordered_json* unlocked = Unlocked(request, state);
    if (!unlocked) return;
    // Ids that aren't text are skipped, and sending the same id twice leaves it in the list once.
    for (const ordered_json& id : attributes["groups"])
        if (id.is_string() && !Contains(*unlocked, id)) unlocked->push_back(id);
}

ordered_json WithUnlocks(ordered_json groups, const DevRequest& request, ordered_json& state) {
    const ordered_json* unlocked = Unlocked(request, state);
    if (!unlocked || !groups.is_array()) return groups;
    // The groups were passed by value, so the caller's catalogue keeps its own is_lcked values.
    for (ordered_json& group : groups)
        if (group.contains("_id") && Contains(*unlocked, group["_id"])) group["is_lcked"] = 0;
    return groups;
}

}  // namespace devserver
