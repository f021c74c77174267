/*
 * Finds the account behind a request's bearer token with two lookups in the shared JSON state:
 * "sessions" maps the token to an account key, and "accounts" maps that key to the record. The
 * results point into the state itself, so what a handler writes through them changes the stored
 * account. An ordered_json object keeps its members in a vector, so adding a key can move the
 * others; missing keys are therefore made before a pointer is taken.
 */
#include "devserver/accounts/Accounts.h"

#include "devserver/http/DevRequest.h"

#include <string>

namespace devserver {

using nlohmann::ordered_json;

ordered_json& AccountKeys(ordered_json& state) {
    for (const char* key : {"accounts", "sessions", "passwords"}) {
        if (!state.contains(key)) state[key] = ordered_json::object();
    }
    for (const char* key : {"users", "issued"}) {
        if (!state.contains(key)) state[key] = 0;
    }
    return state;
}

ordered_json* AccountOf(const DevRequest& request, ordered_json& state) {
    AccountKeys(state);
    const std::string bearer = request.Header("Authorization").value_or("");
    if (!bearer.starts_with("Bearer ")) return nullptr;
    const ordered_json& sessions = state["sessions"];
    // "Bearer " is 7 characters long, so the rest of the header is the token, matched exactly.
    const auto session = sessions.find(bearer.substr(7));
    if (session == sessions.end() || !session->is_string()) return nullptr;
    ordered_json& accounts = state["accounts"];
    const auto account = accounts.find(session->get<std::string>());
    return account == accounts.end() ? nullptr : &*account;
}

ordered_json* AccountOf(const DevRequest& request, ordered_json& state, std::initializer_list<const char*> objects,
                        std::initializer_list<const char*> counters) {
    // The handler's own keys come before the lookup: added later, they could leave the returned
    // pointer dangling.
    for (const char* key : objects)
        if (!state.contains(key) || !state[key].is_object()) state[key] = ordered_json::object();
    for (const char* key : counters)
        if (!state.contains(key) || !state[key].is_number_integer()) state[key] = 0;
    return AccountOf(request, state);
}

ordered_json* AccountCoins(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return nullptr;
    // A missing "score" is created as null by the [] and then replaced here, so the coins always
    // have an object to live in.
    if (!(*account)["score"].is_object()) (*account)["score"] = ordered_json::object();
    ordered_json& coins = (*account)["score"]["coins"];
    if (!coins.is_number_integer()) coins = 0;
    return &coins;
}

}  // namespace devserver
