/*
 * Sells packs and boxes for coins and serves the shop's lists from a catalogue file. The list
 * handlers copy catalogue entries, add picture addresses and leave the state alone. A purchase
 * runs from BuyWithCoins through PurchaseOnce to BuyItem, which takes the coins from the account's
 * score and, for packs, writes an "ownedPacks" entry with the buyer and the card count. OpenPacks
 * depends on that entry: it checks the buyer, erases the entry and deals the cards. Pack and box
 * purchases number their packs from one shared counter, "packsBought".
 */
#include "devserver/store/StoreCatalogue.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/UrlParts.h"
#include "devserver/http/WallClock.h"
#include "devserver/packwars/PackWarsStoreEndpoints.h"
#include "devserver/rewards/RewardEndpoints.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// Called while a request is handled, not once at installation, so handlers hold no catalogue of
// their own that would have to be kept up to date.
ordered_json ReadCatalogue(const std::filesystem::path& dataDir) { return ReadJsonObject(dataDir / "store" / "catalogue.json"); }


// A drawn poster of the item, named after it.
std::string Picture(const std::string& address, const std::string& id, const std::string& part, int w, int h,
                    const std::string& title) {
    // The title is percent-encoded because a space or an ampersand in an item's name would
    // otherwise break the query.
    return address + "/images/banners/" + id + "-" + part + ".png?w=" + std::to_string(w) + "&h=" + std::to_string(h) +
           "&title=" + PercentEncode(title, "-_");
}


// Works on its own copy of the pack. The addresses are built from the "_id" the pack has on entry,
// so a caller that gives the pack another id must do so afterwards.
ordered_json WithPackPictures(ordered_json pack, const std::string& address) {
    const std::string id = TextAt(pack, "_id"), name = TextAt(pack, "pack_name");
    pack["abs_shop_image_url"] = Picture(address, id, "frame", 480, 420, "");
    pack["abs_shop_banner_image_url"] = Picture(address, id, "shop", 400, 360, name);
    pack["abs_pack_top_image_url"] = Picture(address, id, "top", 400, 120, name);
    pack["abs_pack_bottom_image_url"] = Picture(address, id, "bottom", 400, 560, name);
    pack["abs_pack_thumb_image_url"] = Picture(address, id, "thumb", 160, 220, name);
    pack["abs_pack_image_url"] = Picture(address, id, "pack", 400, 560, name);
    // The defaults fill gaps and do not override what the catalogue says.
    if (!pack.contains("price_type")) pack["price_type"] = "coins";
    if (!pack.contains("pack_type")) pack["pack_type"] = "regular";
    return pack;
}

ordered_json WithBoxPictures(ordered_json box, const std::string& address) {
    const std::string id = TextAt(box, "_id"), name = TextAt(box, "box_name");
    box["abs_side1_image_url"] = Picture(address, id, "side1", 480, 420, name);
    box["abs_side2_image_url"] = Picture(address, id, "side2", 480, 480, name);
    if (!box.contains("price_type")) box["price_type"] = "coins";
    return box;
}

DevReply Texted(ordered_json data) {
    return Envelope().SecondsText().Data(std::move(data));
}

// Accepts a boolean or a number other than 0. A missing field or a text, even "true", counts as
// not VIP.
bool IsVip(const ordered_json& item) {
    auto it = item.find("vip");
    if (it == item.end()) return false;
    return it->is_boolean() ? it->get<bool>() : (it->is_number() && it->get<int>() != 0);
}

// Packs of the brand asked for, VIP ones only when asked; a collection query lists them all.
ordered_json PacksFor(const DevRequest& request, const ordered_json& catalogue) {
    const std::string brand = request.QueryValue("brandId").value_or("");
    const std::string vip = request.QueryValue("vip").value_or("false");
    // Both spellings are accepted; any other text, such as "1", asks for the ordinary packs.
    const bool wantVip = vip == "true" || vip == "True";
    ordered_json packs = ordered_json::array();
    for (const auto& pack : ListAt(catalogue, "packs")) {
        if (!brand.empty() && TextAt(pack, "brand_id") != brand) continue;
        // The VIP filter applies together with a brand. Without one, ordinary and VIP packs come
        // back side by side.
        if (!brand.empty() && IsVip(pack) != wantVip) continue;
        packs.push_back(WithPackPictures(pack, Address(request)));
    }
    return packs;
}


// -- Purchases: coins are spent from the bearer's account; bought packs wait in the state until
// they are opened into cards of the sample album.

constexpr int MAX_QUANTITY = 5;

// The refusal is told in the body: the reply itself goes out with 200, and "status" carries the
// code, such as 400 for too few coins.
DevReply Refused(int status, const std::string& message) {
    return DevReply::Json(200, {{"status", status}, {"message", message}, {"timestamp", NowSeconds()}});
}

// A bought box's packs go to the owned packs; the reply lists them.
DevReply BuyBoxes(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir,
                  const ordered_json& attributes, int quantity) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    for (const auto& box : ListAt(ReadCatalogue(dataDir), "boxes")) {
        if (TextAt(box, "_id") != TextAt(attributes, "item_id")) continue;
        // The fraction is dropped after multiplying, so a price of 2.5 for three boxes is 7.5 and
        // costs 7; cutting the price first would give 6. A missing price counts as 0.
        const int cost = static_cast<int>(box.value("price", 0.0) * quantity);
        ordered_json& coins = (*account)["score"]["coins"];
        // Tested before anything is changed, so a refused purchase leaves no trace on the balance.
        // A balance that is missing or not a number is refused as well.
        if (!coins.is_number() || coins.get<int>() < cost) return Refused(400, "You don't have enough coins");
        coins = coins.get<int>() - cost;
        // The catalogue holds the pack count as text. A text that is no number reads as 0 and is
        // raised to 1, so a box holds at least one pack; "4" with a quantity of 2 gives 8.
        const int packs = quantity * std::max(1, std::atoi(TextAt(box, "total_no_of_packs").c_str()));
        ordered_json bought = ordered_json::array();
        for (int i = 0; i < packs; ++i) {
            // The counter is raised for each pack and written back at once, so no two packs share
            // a number. The first one bought is "owned-pack-1".
            const int number = state.value("packsBought", 0) + 1;
            state["packsBought"] = number;
            bought.push_back({{"_id", "owned-pack-" + std::to_string(number)}, {"pack_name", TextAt(box, "box_name")}});
        }
        (*account)["score"]["box"] = (*account)["score"].value("box", 0) + quantity;
        return CountedData({{"pack_info", bought}, {"transaction_info", {{"purchase_type", "box"}, {"currency_type", "coins"}}}});
    }
    return Refused(404, "This box is not on offer");
}

// The servers' creation time of a record made now, "2026-05-04T10:00:00.000Z".
std::string CreatedNow() {
    // Uses UTC to match the closing Z. The clock reads whole seconds, so the milliseconds are a
    // fixed ".000". The text has 24 characters and fits the buffer with its end mark.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

}  // namespace

namespace {

// Runs inside PurchaseOnce with an account already found. Quantity, type, item and balance are
// checked in that order, and the first change to the state is the taking of the coins.
DevReply BuyItem(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir,
                 ordered_json* account, const ordered_json& attributes) {
    const int quantity = attributes.value("quantity", 0);
    // A missing quantity reads as 0 and is refused here, so the code below can count on at least
    // one copy being bought.
    if (quantity < 1 || quantity > MAX_QUANTITY) return Refused(400, "Invalid quantity");
    if (TextAt(attributes, "type") == "box") return BuyBoxes(request, state, dataDir, attributes, quantity);
    if (TextAt(attributes, "type") != "pack") return Refused(400, "Invalid request");
    ordered_json packs = ListAt(ReadCatalogue(dataDir), "packs");
    // Packs from BattlePacksOnSale are bought through the same path. They come after the
    // catalogue's own, so the catalogue's pack wins if an id occurs in both.
    for (auto& pack : BattlePacksOnSale(dataDir)) packs.push_back(std::move(pack));
    for (const auto& pack : packs) {
        if (TextAt(pack, "_id") != TextAt(attributes, "item_id")) continue;
        const int cost = static_cast<int>(pack.value("pack_price", 0.0) * quantity);
        ordered_json& coins = (*account)["score"]["coins"];
        if (!coins.is_number() || coins.get<int>() < cost) return Refused(400, "You don't have enough coins");
        // The reference points into the account, so this assignment is what charges the buyer.
        // With 500 coins and two packs at 100, 300 remain.
        coins = coins.get<int>() - cost;
        // A dynamic pack holds its own number of cards and opens by the id of its bought copy.
        const bool dynamic = TextAt(pack, "pack_type") == "dynamic";
        // The two kinds keep their card count under different keys, with 3 and 5 as defaults. The
        // count is fixed at purchase, so a later change to the catalogue does not alter packs
        // already bought.
        const int cardsEach = dynamic ? pack.value("dynamic_no_of_cards", 3) : pack.value("no_of_cards", 5);
        ordered_json ids = ordered_json::array();
        for (int i = 0; i < quantity; ++i) {
            const int number = state.value("packsBought", 0) + 1;
            state["packsBought"] = number;
            const std::string id = "owned-pack-" + std::to_string(number);
            // This entry is what gives the right to open the pack: opening looks the id up here,
            // compares the user and takes the card count from it.
            state["ownedPacks"][id] = {{"user", (*account)["_id"]}, {"cards", cardsEach}};
            ids.push_back(id);
            // Kept as owned until it is opened: a buyer whose reply was lost finds it in MY PACKS.
            ordered_json owned = WithPackPictures(pack, Address(request));
            // Replaced after the pictures are made, so those still use the catalogue id while the
            // copy is known by its own.
            owned["_id"] = id;
            owned["pack_id"] = id;
            owned["created_date_time"] = CreatedNow();
            rewards::OwnedPackList(request, state, *account).push_back(std::move(owned));
        }
        ordered_json info = WithPackPictures(pack, Address(request));
        // The reply has room for one id in "pack_info", so it takes the first copy's; "pack_ids"
        // lists them all. The quantity check guarantees that there is a first one. "_id" remains
        // the catalogue's.
        if (dynamic) info["pack_id"] = ids.front();
        // "cards" is empty because buying deals none; they come when the pack is opened.
        ordered_json data = {{"pack_info", info}, {"pack_ids", ids},
                             {"cards", ordered_json::array()}, {"achievement", {{"xp", 0}, {"coin", 0}}}};
        return CountedData(std::move(data));
    }
    return Refused(404, "This pack is not on offer");
}

}  // namespace

// Account and body are checked before PurchaseOnce is called, so a request without a session or
// with a malformed body does not reach it. Every change BuyItem makes happens inside the function
// passed on, which is what lets a repeated purchase be answered without a second charge.
DevReply BuyWithCoins(const DevRequest& request, ordered_json& state, const std::filesystem::path& dataDir) {
    ordered_json* account = rewards::Account(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const ordered_json attributes = AttributesOrNull(request);
    if (!attributes.is_object()) return Refused(400, "Invalid request");
    // A purchase sent again under its purchase id, after its reply was lost, is not made twice.
    return PurchaseOnce(state, TextAt(*account, "_id"), attributes,
                        [&] { return BuyItem(request, state, dataDir, account, attributes); });
}

namespace {

// Deals the cards of the bearer's bought packs in turn from the sample album.
DevReply OpenPacks(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    const ordered_json attributes = AttributesOrNull(request);
    if (!attributes.is_object() || !attributes.contains("pack_ids") || !attributes["pack_ids"].is_array())
        return Refused(400, "Invalid request");
    const ordered_json& album = CollectionCatalogue::Instance().cards;
    ordered_json cards = ordered_json::array();
    ordered_json& owned = state["ownedPacks"];
    // An id is erased as soon as it is accepted, so a pack opens once, and an id named twice in
    // one request is refused the second time.
    for (const auto& id : attributes["pack_ids"]) {
        if (!id.is_string() || !owned.contains(id.get<std::string>())) return Refused(400, "This pack cannot be opened");
        // A copy, because the entry is erased before its card count is read.
        const ordered_json pack = owned[id.get<std::string>()];
        // Pack ids are plain running numbers, so knowing one is not enough: the pack must belong
        // to the bearer's account.
        if (pack["user"] != (*account)["_id"]) return Refused(400, "This pack cannot be opened");
        owned.erase(id.get<std::string>());
        // A pack without a count deals no cards. The test for an empty album also protects the
        // remainder below from a division by zero.
        for (int i = 0; i < pack.value("cards", 0) && !album.empty(); ++i) {
            // The counter lives in the state and runs on across packs and requests, so the next
            // pack continues where the last one stopped. In an album of 20 cards, counts 0 to 3
            // give positions 0, 7, 14 and 1. The step of 7 reaches the whole album unless its size
            // is a multiple of 7.
            const int next = state.value("cardsDealt", 0);
            state["cardsDealt"] = next + 1;
            cards.push_back(album[static_cast<std::size_t>(next * 7) % album.size()]);
        }
    }
    (*account)["score"]["packs"] = (*account)["score"].value("packs", 0) + static_cast<int>(attributes["pack_ids"].size());
    return CountedData(std::move(cards));
}

}  // namespace

void InstallStoreEndpoints(DevServer& server) {
    // Copied once and captured by value, so each handler holds its own path and does not depend on
    // the server reference.
    const std::filesystem::path dataDir = server.dataDir();
    server.Handle("GET", "/store-service/latestBrands", [dataDir](const DevRequest&, ordered_json&) {
        const ordered_json catalogue = ReadCatalogue(dataDir);
        ordered_json data = ordered_json::object();
        data["brands"] = ListAt(catalogue, "brands");
        for (const char* key : {"box_brand_ids", "vip_box_brand_ids", "pack_brand_ids", "vip_pack_brand_ids"})
            data[key] = ListAt(catalogue, key);
        return CountedData(data);
    });
    server.Handle("POST", "/store-service/v4/unLockedPacks", [dataDir](const DevRequest& request, ordered_json&) {
        const ordered_json packs = PacksFor(request, ReadCatalogue(dataDir));
        return CountedData(packs, static_cast<std::int64_t>(packs.size()));
    });
    server.Handle("GET", "/catalogue-service/v2/box", [dataDir](const DevRequest& request, ordered_json&) {
        const std::string brand = request.QueryValue("brandId").value_or("");
        // A missing "vip" means ordinary boxes. Unlike the pack list, this one compares the brand
        // even when the query names none.
        const bool wantVip = request.QueryValue("vip").value_or("False") == "True";
        ordered_json boxes = ordered_json::array();
        for (const auto& box : ListAt(ReadCatalogue(dataDir), "boxes"))
            if (TextAt(box, "brand_id") == brand && IsVip(box) == wantVip) boxes.push_back(WithBoxPictures(box, Address(request)));
        return CountedData(boxes);
    });
    server.Handle("GET", "/catalogue-service/v2/coinBundle", [dataDir](const DevRequest& request, ordered_json&) {
        ordered_json bundles = ordered_json::array();
        // Taken by value, since a picture is added to the bundle before it is moved into the
        // reply. The number of coins serves as the picture's title.
        for (auto bundle : ListAt(ReadCatalogue(dataDir), "coin_bundles")) {
            bundle["abs_coin_image_url"] =
                Picture(Address(request), TextAt(bundle, "_id"), "coins", 220, 220, std::to_string(bundle.value("no_of_coins", 0)));
            bundles.push_back(std::move(bundle));
        }
        return Texted(bundles);
    });
    server.Handle("POST", "/inventory-service/v3/buy/with/coin", [dataDir](const DevRequest& request, ordered_json& state) {
        return BuyWithCoins(request, state, dataDir);
    });
    server.Handle("PUT", "/inventory-service/v3/user/packs", OpenPacks);
    server.Handle("GET", "/inventory-service/v2/user/packs", [](const DevRequest&, ordered_json&) {
        return CountedData(ordered_json::array(), 0);
    });
    server.Handle("GET", "/store-deals", [dataDir](const DevRequest& request, ordered_json&) {
        ordered_json deals = ordered_json::array();
        for (auto deal : ListAt(ReadCatalogue(dataDir), "deals")) {
            const std::string id = TextAt(deal, "_id"), name = TextAt(deal, "nm");
            // The remaining number is left out of the list; the app gets it for a single deal from
            // the getDealCnt route below.
            deal.erase("available");
            deal["storeImg"] = Picture(Address(request), id, "store", 480, 420, name);
            deal["storeBannerImg"] = Picture(Address(request), id, "banner", 480, 420, name);
            // Six hours, 21600 seconds, counted from the request, so the end moves on with each
            // fetch of the list.
            deal["expAt"] = NowSeconds() + 6 * 3600;
            deals.push_back(std::move(deal));
        }
        // "timestamp" is in seconds and "ts" in milliseconds.
        return Envelope({{"timestamp", NowSeconds()}, {"ts", NowSeconds() * 1000}}, "OK").Data(deals);
    });
    server.Handle("GET", "/catalogue-service/getDealCnt/{id}", [dataDir](const DevRequest& request, ordered_json&) {
        // The id is matched against the catalogue's deals. A deal without "available" reports 0
        // left, while an unknown id gets a 404.
        const std::string id = request.params.at("id");
        for (const auto& deal : ListAt(ReadCatalogue(dataDir), "deals"))
            if (TextAt(deal, "_id") == id) return Texted({{"_id", id}, {"deal_avail_cnt", deal.value("available", 0)}});
        return DevReply::Error(404, "This deal is over");
    });
}

}  // namespace devserver
