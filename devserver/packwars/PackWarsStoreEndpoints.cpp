/*
 * Serves the battle-pack store, inventory, free pack, history and leaderboard from one JSON file,
 * loaded through ReadPacks by the requests that need it. Store, owned and free packs pass through
 * WithPictures, which adds picture addresses and the price type before they are sent. The handlers
 * share the state object: Inventory copies the sample owned list into it on first use and reads it
 * from there afterwards, and FreePack keeps its grant counter in it. BattlePacksOnSale hands the
 * store list to other code without those additions.
 */
#include "devserver/packwars/PackWarsStoreEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/UrlParts.h"
#include "devserver/http/WallClock.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

namespace {

using nlohmann::ordered_json;

ordered_json ReadPacks(const std::filesystem::path& dataDir) { return ReadJsonObject(dataDir / "packwars" / "battle-packs.json"); }

ordered_json Listed(const ordered_json& data, const char* key) { return ListAt(data, key); }

// The drawn posters of a battle pack, named after it.
ordered_json WithPictures(ordered_json pack, const DevRequest& request) {
    const std::string address = "http://" + request.Header("Host").value_or("127.0.0.1");
    const std::string id = pack.value("_id", std::string()), name = pack.value("pack_name", std::string());
    // For id "bp1" and name "Gold", the shop picture becomes
    // /images/banners/bp1-shop.png?w=400&h=360&title=Gold after the host. Both texts are
    // percent-encoded so that a space or an ampersand in them cannot break the address.
    const auto picture = [&](const char* part, int w, int h) {
        return address + "/images/banners/" + PercentEncode(id) + "-" + part + ".png?w=" + std::to_string(w) +
               "&h=" + std::to_string(h) + "&title=" + PercentEncode(name);
    };
    pack["abs_shop_image_url"] = picture("shop", 400, 360);
    pack["abs_shop_banner_image_url"] = picture("banner", 400, 360);
    pack["abs_pack_image_url"] = picture("pack", 400, 560);
    pack["price_type"] = "coins";
    return pack;
}

// The bearer's owned battle packs, seeded from the sample list on first use.
ordered_json& Owned(ordered_json& state, const std::filesystem::path& dataDir) {
    // Indexing creates a null entry when the key is missing; the next line turns that, or a value
    // of another kind, into an object so that the lookups after it work.
    ordered_json& packwars = state["packwars"];
    if (!packwars.is_object()) packwars = ordered_json::object();
    // Seeding depends on the key being absent, not on the list being empty, so a list that has
    // become empty is not filled again.
    if (!packwars.contains("owned")) packwars["owned"] = Listed(ReadPacks(dataDir), "owned");
    // The reference points into state. Adding keys to an ordered_json object can move its members,
    // so use the reference before changing state or packwars again.
    return packwars["owned"];
}

DevReply Store(const DevRequest& request, const std::filesystem::path& dataDir) {
    // A missing type counts as empty and gets the same 400 as a wrong one.
    if (request.QueryValue("type").value_or("") != "pack_wars") return DevReply::Error(400, "Unknown pack type");
    ordered_json packs = ordered_json::array();
    for (const auto& pack : Listed(ReadPacks(dataDir), "store")) packs.push_back(WithPictures(pack, request));
    const auto count = static_cast<std::int64_t>(packs.size());  // before the list moves into the reply
    return CountedData(std::move(packs), count);
}

DevReply Inventory(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir) {
    ordered_json packs = ordered_json::array();
    for (const auto& pack : Owned(state, dataDir)) packs.push_back(WithPictures(pack, request));
    const auto count = static_cast<std::int64_t>(packs.size());  // before the list moves into the reply
    return CountedData(std::move(packs), count);
}

// The free battle pack, granted as an owned pack played at once.
DevReply FreePack(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir) {
    if (!AccountOf(request, state)) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const auto body = BoundedBody(request.body);
    // attributes must be an object before value() is called on it below, because value() throws on
    // other kinds.
    if (!body.is_object() || !body.contains("attributes") || !body["attributes"].is_object())
        return DevReply::Json(400, {{"status", 400}, {"message", "Invalid request"}, {"timestamp", std::to_string(NowSeconds())}});
    const std::string item = body["attributes"].value("item_id", std::string());
    for (const auto& pack : Listed(ReadPacks(dataDir), "store")) {
        // A pack without a price counts as costing 1, so only an explicit price of 0 makes it
        // free.
        if (pack.value("_id", std::string()) != item || pack.value("pack_price", 1.0) != 0) continue;
        // The counter gives each grant its own id: the first is free-op-1, the next free-op-2.
        // Only the counter is written to state; the granted pack is not added to the owned list.
        const int number = state.value("freeBattlePacks", 0) + 1;
        state["freeBattlePacks"] = number;
        // Pictures are made before _id is replaced, so their addresses keep the catalogue id and
        // not the id of the grant.
        ordered_json owned = WithPictures(pack, request);
        owned["_id"] = "free-op-" + std::to_string(number);
        ordered_json data = {{"pack_info", owned}, {"pack_ids", {owned["_id"]}}, {"cards", ordered_json::array()}};
        return Envelope().SecondsText().Data(std::move(data));
    }
    // Reached both for an id that is not in the store and for a pack that has a price.
    return DevReply::Json(404, {{"status", 404}, {"message", "This pack is not free"}, {"timestamp", std::to_string(NowSeconds())}});
}

DevReply History(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir) {
    // The account may be null; user_id is then empty and the same sample counters are still sent.
    const ordered_json* account = AccountOf(request, state);
    ordered_json data = {{"_id", "h1"}, {"user_id", account ? account->value("_id", std::string()) : std::string()},
                         {"battle", ReadPacks(dataDir).value("history", ordered_json::object())}};
    return CountedData(std::move(data));
}

// Pages of the sample rows: p from 0, l rows a page.
DevReply Leaders(const DevRequest& request, const std::filesystem::path& dataDir) {
    const std::optional<int> pageAsked = QueryLeadingInt(request, "p", "0"), sizeAsked = QueryLeadingInt(request, "l", "50");
    if (!pageAsked || !sizeAsked) return DevReply::Error(400, "Bad page");
    const int page = *pageAsked, size = *sizeAsked;
    const ordered_json rows = Listed(ReadPacks(dataDir), "leaders");
    ordered_json out = ordered_json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With p=1 and l=50 this keeps rows 50 to 99. The sign checks come first because a
        // negative page cast to size_t would become huge; a negative page or a size below 1 gives
        // an empty list, not an error.
        if (page >= 0 && size > 0 && i >= static_cast<std::size_t>(page) * size && i < static_cast<std::size_t>(page + 1) * size)
            out.push_back(rows[i]);
    }
    return CountedData(std::move(out));
}

}  // namespace

ordered_json BattlePacksOnSale(const std::filesystem::path& dataDir) { return Listed(ReadPacks(dataDir), "store"); }

void InstallPackWarsStoreEndpoints(DevServer& server) {
    // Each handler captures its own copy of the path, since the handlers run after this function
    // has returned.
    const std::filesystem::path dataDir = server.dataDir();
    server.Handle("POST", "/store-service/unLockedPacks", [dataDir](const DevRequest& r, ordered_json&) { return Store(r, dataDir); });
    server.Handle("GET", "/packwars/inventory", [dataDir](const DevRequest& r, ordered_json& s) { return Inventory(r, s, dataDir); });
    server.Handle("POST", "/packwars/free-pack", [dataDir](const DevRequest& r, ordered_json& s) { return FreePack(r, s, dataDir); });
    server.Handle("GET", "/packwars/history", [dataDir](const DevRequest& r, ordered_json& s) { return History(r, s, dataDir); });
    server.Handle("GET", "/packwars/leaderboard", [dataDir](const DevRequest& r, ordered_json&) { return Leaders(r, dataDir); });
}

}  // namespace devserver
