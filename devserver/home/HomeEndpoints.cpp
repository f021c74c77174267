/*
 * Serves the home screen's module list, records the modules an account claims, and lists the
 * banners. The module list is the same for every caller; what an account has claimed is kept in
 * its own modules_claimed field, which Modules creates and UpdateModule extends, both through
 * ClaimedModules. Banners either builds the ads itself or takes its reply from the data folder.
 */
#include "devserver/home/HomeEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/http/DataFolder.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/RequestChecks.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// Modules every new account has claimed: quests are open from the first level.
constexpr int FIRST_CLAIMED_MODULE = 11;

ordered_json HomeEnvelope(const std::string& message, const ordered_json& data = nullptr) {
    return Envelope(message).Stamp("1700000000").DataIfAny(data).Body();
}

// A missing list, or a value that isn't an array, becomes [11], so callers can add to the result
// without checking it.
ordered_json& ClaimedModules(ordered_json& account) {
    if (!account.contains("modules_claimed") || !account["modules_claimed"].is_array())
        account["modules_claimed"] = ordered_json::array({FIRST_CLAIMED_MODULE});
    return account["modules_claimed"];
}

ordered_json Module(int id, int level, int ord) {
    return {{"nm", ""}, {"mod_id", id}, {"level", level}, {"ord", ord}};
}

DevReply Modules(const DevRequest& request, ordered_json& state) {
    // Works without a session too; a known account gets its claimed list made here if it has none.
    if (ordered_json* account = AccountOf(request, state)) ClaimedModules(*account);
    ordered_json available = ordered_json::array();
    const std::pair<int, const char*> names[] = {
        {1, "Card Hunter"}, {3, "Contests"},    {4, "Pack Wars"}, {6, "Trades"},     {8, "Auctions"},
        {9, "Mystery Box"}, {11, "Quests"},     {13, "Mini Games"}, {2, "Leaderboard"},
    };
    for (const auto& [id, name] : names) available.push_back({{"uniq_no", id}, {"nm", name}, {"status", 1}});
    // Module 12 has status 0, unlike the others, and still stands in the list below, so clients
    // meet both kinds.
    available.push_back({{"uniq_no", 12}, {"nm", "Retired"}, {"status", 0}});
    // The last number is the place in order, which doesn't follow the level: module 2 at level 4
    // comes ninth.
    const ordered_json modules = {Module(11, 1, 1), Module(9, 2, 2), Module(13, 3, 3), Module(4, 5, 4),
                                  Module(6, 6, 5),  Module(8, 8, 6), Module(3, 10, 7), Module(1, 12, 8),
                                  Module(2, 4, 9),  Module(12, 1, 10)};
    return DevReply::Json(200, HomeEnvelope("OK", {{"_id", "modules-us"}, {"cnty_code", "US"},
                                                   {"available_modules", available}, {"modules", modules}}));
}

DevReply UpdateModule(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const auto body = BoundedBody(request.body);
    // Null stands for a body with no attributes, so one test below turns down each wrong shape. It
    // points into body, which must outlive it.
    const ordered_json* attributes = body.is_object() && body.contains("attributes") ? &body["attributes"] : nullptr;
    if (!attributes || !attributes->is_object() || !attributes->contains("module_locked") ||
        !(*attributes)["module_locked"].is_number_integer())
        return DevReply::Error(400, "The update needs \"attributes\".\"module_locked\"");
    ordered_json& claimed = ClaimedModules(*account);
    const int id = (*attributes)["module_locked"].get<int>();
    bool held = false;
    // Claiming again changes nothing: [11] becomes [11, 9] after the first claim of 9 and stays so
    // after the second, and both get the same reply.
    for (const auto& each : claimed) held = held || each == id;
    if (!held) claimed.push_back(id);
    return DevReply::Json(200, HomeEnvelope("Module unlocked"));
}

// The home's promotion banners, each linking somewhere; other types come from the route file.
DevReply Banners(const DevServer& server, const DevRequest& request) {
    // The pictures are addressed through the host the caller named, so they load from wherever it
    // reached the server.
    const std::string address = "http://" + request.Header("Host").value_or("127.0.0.1");
    // A request without a type also goes this way, as an empty optional doesn't equal "ads".
    if (request.QueryValue("type") != "ads") {
        auto reply = DataFolder(server.dataDir()).FindRoute("GET", {"banners"});
        if (!reply) return DevReply::Error(404, "Not found");
        return *reply;
    }
    ordered_json list = ordered_json::array();
    const std::pair<const char*, const char*> banners[] = {{"pack", "NEW PACKS"}, {"spin_wheel", "SPIN TO WIN"}, {"coin", "COIN DEALS"}};
    int n = 0;
    for (const auto& [link, text] : banners) {
        ++n;
        list.push_back({{"_id", "ad-" + std::to_string(n)}, {"type", "ads"},
                        {"abs_image_url", address + "/images/banners/ad-" + std::to_string(n) + ".png?w=1536&h=620"},
                        {"base_image_url", ""}, {"rel_image_url", ""}, {"created_by", "dev"}, {"status", "active"},
                        {"created_date_time", "2024-08-01T00:00:00.000Z"}, {"start_date_time", ""},
                        {"end_date_time", ""}, {"link_to", link}, {"banner_text", text}});
    }
    return DevReply::Json(200, HomeEnvelope("OK", list));
}

}  // namespace

void InstallHomeEndpoints(DevServer& server) {
    server.Handle("GET", "/modules/unlocked", Modules);
    server.Handle("PUT", "/cardhunter/user-details/updateInfo", UpdateModule);
    // The handler keeps a reference to the server, which must therefore outlive it.
    server.Handle("GET", "/banners", [&server](const DevRequest& request, ordered_json&) { return Banners(server, request); });
}

}  // namespace devserver
