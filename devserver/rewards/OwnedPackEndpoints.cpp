// The user's unopened packs: three waiting in a new account and each pack bought, paged by their
#include "devserver/http/Envelope.h"
// creation time; they open through the store's opening of owned packs, which takes them out of the state.
#include "devserver/DevServer.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <cstdlib>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int FIRST_PACKS = 3;

// Gives a new account its first packs, once.
void SeedPacks(const DevRequest& request, ordered_json& state, ordered_json& account) {
    if (account.contains("ownedPackList")) return;
    ordered_json list = ordered_json::array();
    const std::string user = account.value("_id", std::string());
    for (int i = 1; i <= FIRST_PACKS; ++i) {
        const std::string id = "owned-" + user + "-" + std::to_string(i);
        ordered_json pack = rewards::PackRecord(request, id, "SEASON PACK " + std::to_string(i));
        pack["created_date_time"] = "2024-08-0" + std::to_string(i) + "T10:00:00.000Z";
        list.push_back(pack);
        state["ownedPacks"][id] = {{"user", account["_id"]}, {"cards", rewards::PACK_CARDS}};
    }
    account["ownedPackList"] = list;
}

DevReply OwnedPacksPage(const DevRequest& request, ordered_json& state) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) {
        return Envelope().Seconds().With("count", 0).Data(ordered_json::array());
    }
    rewards::OwnedPackList(request, state, *account);
    const std::string after = request.QueryValue("t").value_or("0");
    const int limit = std::max(1, std::atoi(request.QueryValue("l").value_or("100").c_str()));
    ordered_json page = ordered_json::array();
    int waiting = 0;
    for (const auto& pack : (*account)["ownedPackList"]) {
        const std::string id = pack.value("_id", std::string());
        if (!state["ownedPacks"].contains(id)) continue;  // opened
        ++waiting;
        if (pack.value("created_date_time", std::string()) > after && static_cast<int>(page.size()) < limit)
            page.push_back(pack);
    }
    return Envelope().Seconds().With("count", waiting).Data(page);
}

}  // namespace

ordered_json& rewards::OwnedPackList(const DevRequest& request, ordered_json& state, ordered_json& account) {
    SeedPacks(request, state, account);
    return account["ownedPackList"];
}

void InstallOwnedPackEndpoints(DevServer& server) {
    // Installed before the store's endpoints, whose empty list of the same path it replaces.
    server.Handle("GET", "/inventory-service/v2/user/packs", OwnedPacksPage);
}

}  // namespace devserver
