/*
 * Runs the spin wheels: listing, claiming a spin, taking free spins and buying more, with each
 * account's wheels kept in the state under its _id. Handlers first call PreparedAccount, then
 * Wheels, which seeds the wheels from the data folder's sample reply on first use; this order
 * keeps the account and wheel pointers valid while the handler writes through them. A claim pays
 * the landed segment through Grant, puts a new segment in its place and last counts the spin
 * through CountSpins. The regular and vip wheels draw on one count of spins.
 */
#include "devserver/home/SpinWheelEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/PurchaseOnce.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/home/QuestEndpoints.h"
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/DataFolder.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/UrlParts.h"
#include "devserver/http/WallClock.h"

#include <string>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// Seconds from the last spin used to the next free spins, and how many come then.
constexpr std::int64_t FREE_SPIN_SECONDS = 3600;
constexpr int FREE_SPINS = 3;

DevReply WheelEnvelope(const ordered_json& data) {
    return Envelope().Milliseconds().Ts(NowSeconds()).Data(data);
}

// The route file's reply for this request.
std::optional<DevReply> WheelSample(const DataFolder& data, const DevRequest& request) {
    return data.FindRoute(request.method, SplitRawPath(request.path));
}

DevReply SampleOrMissing(const DataFolder& data, const DevRequest& request) {
    auto reply = WheelSample(data, request);
    return reply ? *reply : DevReply::Error(404, "Not found");
}

// Makes the keys the handlers write, first: a key added later would move the values that the
// account and wheel references point into.
ordered_json* PreparedAccount(const DevRequest& request, ordered_json& state) {
    // The names listed are the top-level keys that Wheels and WonPack write; a handler that writes
    // another one through these pointers needs it added here.
    ordered_json* account = AccountOf(request, state, {"spinWheels", "ownedPacks"}, {"packsBought", "cardsDealt"});
    // Grant and PurchaseSpins index the score without a check, so it has to be an object by now.
    if (account && !(*account)["score"].is_object()) (*account)["score"] = ordered_json::object();
    return account;
}

// The account's wheels, made from the sample reply on first use.
ordered_json* Wheels(const DataFolder& data, const DevRequest& request, ordered_json& state, ordered_json& account) {
    const std::string id = account.value("_id", "");
    ordered_json& all = state["spinWheels"];
    if (all.contains(id)) {
        // The last claim's keys come first too, for wheels kept from before they were written.
        if (!all[id].contains("last_claim_id")) all[id]["last_claim_id"] = "";
        if (!all[id].contains("last_claim_reply")) all[id]["last_claim_reply"] = nullptr;
        return &all[id];
    }
    // The seed is the reply to a GET, so a POST claim that arrives before any listing starts from
    // the same wheels.
    DevRequest get = request;
    get.method = "GET";
    const auto sample = WheelSample(data, get);
    // Parsing with exceptions off turns bad JSON into a discarded value, which is_object rejects.
    // The null result makes the listing fall back to the sample, a claim or purchase answer 400
    // and a free spin 500.
    const auto body = sample ? ordered_json::parse(sample->body, nullptr, false) : ordered_json();
    if (!body.is_object() || !body.contains("data") || !body["data"].is_object()) return nullptr;
    const ordered_json& wheels = body["data"];
    const ordered_json info = wheels.value("userSpinInfo", ordered_json::object());
    // The spin info is flattened into the entry beside the wheels, and SpinInfo builds it again
    // for replies. A next_spin_time of 0 means that no free spins are due.
    all[id] = {{"regular", wheels.value("regular", ordered_json::object())},
               {"vip", wheels.value("vip", ordered_json::object())},
               {"available_spins", info.value("available_spins", 0)},
               {"next_spin_time", info.value("next_spin_time", std::int64_t{0})},
               {"buy_price", wheels.value("buy_price", 100)},
               {"no_of_spins", wheels.value("no_of_spins", 3)},
               {"claims", 0},
               {"last_claim_id", ""},
               {"last_claim_reply", nullptr}};
    return &all[id];
}

ordered_json SpinInfo(const ordered_json& wheels) {
    return {{"available_spins", wheels["available_spins"]}, {"next_spin_time", wheels["next_spin_time"]},
            {"last_claim_id", wheels.value("last_claim_id", "")}};
}

// A pack of five cards of the sample album, owned by the account until the app opens it.
ordered_json WonPack(const DevRequest& request, ordered_json& state, const ordered_json& account, const std::string& name) {
    // The counter belongs to the whole state, not to one account, so pack ids do not repeat
    // between players.
    const int number = state.value("packsBought", 0) + 1;
    state["packsBought"] = number;
    const std::string id = "owned-pack-" + std::to_string(number);
    state["ownedPacks"][id] = {{"user", account["_id"]}, {"cards", 0}};  // its cards are dealt here
    const std::string picture = Address(request) + "/images/banners/spin-pack-" + std::to_string(number);
    const ordered_json info = {{"_id", "spin-pack-" + std::to_string(number)},
                               {"pack_name", name},
                               {"abs_pack_bottom_image_url", picture + "-bottom.png?w=400&h=560"},
                               {"abs_pack_top_image_url", picture + "-top.png?w=400&h=120"}};
    ordered_json cards = ordered_json::array();
    const ordered_json& album = CollectionCatalogue::Instance().cards;
    for (int i = 0; i < 5 && !album.empty(); ++i) {
        const int dealt = state.value("cardsDealt", 0);
        state["cardsDealt"] = dealt + 1;
        // Steps of 7 spread the cards, and cardsDealt carries on from pack to pack. With an album
        // of 20, the first pack takes indexes 0, 7, 14, 1 and 8.
        cards.push_back(album[static_cast<std::size_t>(dealt * 7) % album.size()]);
    }
    return {{"pack_info", info}, {"cards", cards}, {"pack_ids", {id}}};
}

// The segment that takes the landed one's place: the next of a fixed round of rewards.
ordered_json NextSegment(int sectionNo, int claims) {
    // claims is the count before this spin, so a new account's first five claims bring coins, xp,
    // sleeves, a free spin and a card, and the sixth brings coins again.
    ordered_json segment = {{"_id", "seg-new-" + std::to_string(claims)}, {"section_no", sectionNo}, {"count", 1},
                            {"is_special_rew", 0}, {"pack_display_name", ""}};
    switch (claims % 5) {
        case 0: segment["type"] = "coins", segment["value"] = 75; break;
        case 1: segment["type"] = "xp", segment["value"] = 50; break;
        case 2: segment["type"] = "sleeves", segment["value"] = 3; break;
        case 3: segment["type"] = "free_spin", segment["value"] = 1; break;
        default: {
            const ordered_json& album = CollectionCatalogue::Instance().cards;
            // update overwrites keys the segment already has with the card's, so type, value and
            // is_special_rew are set after it, and section_no once more below.
            if (!album.empty()) segment.update(album[static_cast<std::size_t>(claims) % album.size()]);
            segment["type"] = "cards", segment["value"] = 1, segment["is_special_rew"] = 1;
        }
    }
    segment["section_no"] = sectionNo;
    return segment;
}

// Pays out the segment the spin landed on; reply already holds the replacement and gains
// reward_res for a pack. A type not tested here, such as sleeves, changes no counter, and a card
// counts as one whatever its value.
void Grant(const DevRequest& request, ordered_json& state, ordered_json& account, ordered_json& wheels,
           const ordered_json& segment, ordered_json& reply) {
    const std::string type = segment.value("type", "");
    const int value = segment.value("value", 0);
    ordered_json& score = account["score"];
    if (type == "coins") score["coins"] = score.value("coins", 0) + value;
    if (type == "xp") score["xp_points"] = score.value("xp_points", 0) + value;
    if (type == "free_spin") wheels["available_spins"] = wheels["available_spins"].get<int>() + value;
    if (type == "cards") score["cards"] = score.value("cards", 0) + 1;
    if (type == "packs") reply["reward_res"] = {{"pack", {WonPack(request, state, account, segment.value("pack_display_name", "PACK"))}}};
}

DevReply ClaimSpin(const DataFolder& data, const DevRequest& request, ordered_json& state) {
    ordered_json* account = PreparedAccount(request, state);
    if (!account) return DevReply::Error(401, "Your session has expired. Please log in again.");
    ordered_json* wheels = Wheels(data, request, state, *account);
    const ordered_json attributes = AttributesOrNull(request);
    if (!wheels || !attributes.is_object() || !attributes.contains("section_no") || !attributes["section_no"].is_number_integer())
        return DevReply::Error(400, "The claim needs \"attributes\" with \"section_no\", \"vip\" and \"spin_wheel_id\"");
    // A repeat of the claim counted last is answered as it was, and counted once.
    const std::string claimId = attributes.contains("claim_id") && attributes["claim_id"].is_string()
                                    ? attributes["claim_id"].get<std::string>()
                                    : "";
    // Tested before the spins left: the first claim may have used the last spin, and its repeat
    // would otherwise be refused. Just the latest claim is remembered, and a claim without an id
    // is counted as new.
    if (!claimId.empty() && claimId == (*wheels)["last_claim_id"] && (*wheels)["last_claim_reply"].is_object())
        return WheelEnvelope((*wheels)["last_claim_reply"]);
    ordered_json& wheel = (*wheels)[attributes.value("vip", 0) == 1 ? "vip" : "regular"];
    if (wheel.value("spin_wheel_id", "") != attributes.value("spin_wheel_id", "")) return DevReply::Error(400, "This wheel is not on offer");
    if ((*wheels)["available_spins"].get<int>() <= 0) return DevReply::Error(400, "You have no spins left");
    const int sectionNo = attributes["section_no"].get<int>();
    for (auto& segment : wheel["spin_wheel_data"]) {
        if (segment.value("section_no", -1) != sectionNo) continue;
        // The number is read before it goes up and passed to NextSegment twice, so the reply
        // describes the same segment that is put on the wheel.
        const int claims = (*wheels)["claims"].get<int>();
        (*wheels)["claims"] = claims + 1;
        (*wheels)["available_spins"] = (*wheels)["available_spins"].get<int>() - 1;
        // Reaching 0 starts the hour's wait. This comes before Grant, so if the last spin wins a
        // free spin, the count goes 1, 0, 1 and the wait is already running.
        if ((*wheels)["available_spins"].get<int>() == 0) (*wheels)["next_spin_time"] = NowSeconds() + FREE_SPIN_SECONDS;
        ordered_json reply = NextSegment(sectionNo, claims);
        Grant(request, state, *account, *wheels, segment, reply);
        // Replaced after Grant, which still reads the old segment.
        segment = NextSegment(sectionNo, claims);
        reply["next_spin_time"] = (*wheels)["next_spin_time"];
        (*wheels)["last_claim_id"] = claimId;
        (*wheels)["last_claim_reply"] = reply;
        // Last: counting the spin may add keys to the state, which moves what account and wheels point to.
        const std::string userId = account->value("user_id", "");
        // userId and reply are copies of their own, so they stay usable when account and wheels
        // may no longer be.
        if (!userId.empty()) CountSpins(state, userId, 1);
        return WheelEnvelope(reply);
    }
    // Spins are taken inside the match, so a wrong section costs nothing.
    return DevReply::Error(400, "This segment is not on the wheel");
}

DevReply FreeSpin(const DataFolder& data, const DevRequest& request, ordered_json& state) {
    ordered_json* account = PreparedAccount(request, state);
    if (!account) return SampleOrMissing(data, request);
    ordered_json* wheels = Wheels(data, request, state, *account);
    if (!wheels) return DevReply::Error(500, "The spin wheel has no sample data");
    const std::int64_t next = (*wheels)["next_spin_time"].get<std::int64_t>();
    // Zero means nothing is due, and granting sets it back to 0, so one wait pays once. If the
    // last spin went at 1000, the time is 4600: a call at 4599 is refused, one at 4600 adds 3
    // spins to those left.
    if (next == 0 || next > NowSeconds()) return DevReply::Error(400, "Your free spins are not ready yet");
    (*wheels)["available_spins"] = (*wheels)["available_spins"].get<int>() + FREE_SPINS;
    (*wheels)["next_spin_time"] = 0;
    return WheelEnvelope(SpinInfo(*wheels));
}

DevReply PurchaseSpins(const DataFolder& data, const DevRequest& request, ordered_json& state) {
    ordered_json* account = PreparedAccount(request, state);
    if (!account) return SampleOrMissing(data, request);
    ordered_json* wheels = Wheels(data, request, state, *account);
    const ordered_json attributes = AttributesOrNull(request);
    if (!wheels || !attributes.is_object()) return DevReply::Error(400, "The purchase needs \"attributes\".\"spin_wheel_id\"");
    const std::string id = attributes.value("spin_wheel_id", "");
    if (id != (*wheels)["regular"].value("spin_wheel_id", "") && id != (*wheels)["vip"].value("spin_wheel_id", ""))
        return DevReply::Error(400, "This wheel is not on offer");
    // Indexing creates a missing coins entry as null, which the is_number test below turns into
    // the refusal.
    ordered_json& coins = (*account)["score"]["coins"];
    const int price = (*wheels)["buy_price"].get<int>();
    if (!coins.is_number() || coins.get<int>() < price) return DevReply::Error(400, "You don't have enough coins");
    // The checks are done by now, so coins and spins change together. At a price of 100 for 3
    // spins, 250 coins become 150 and 2 spins become 5.
    coins = coins.get<int>() - price;
    (*wheels)["available_spins"] = (*wheels)["available_spins"].get<int>() + (*wheels)["no_of_spins"].get<int>();
    // The data here is the bare number of spins, not an object.
    return WheelEnvelope((*wheels)["available_spins"]);
}

}  // namespace

void InstallSpinWheelEndpoints(DevServer& server) {
    const auto data = std::make_shared<DataFolder>(server.dataDir());  // shared by the handlers
    server.Handle("GET", "/spin-wheel", [data](const DevRequest& request, ordered_json& state) -> DevReply {
        ordered_json* account = PreparedAccount(request, state);
        ordered_json* wheels = account ? Wheels(*data, request, state, *account) : nullptr;
        // Without a known account, or when the wheels cannot be seeded, the sample reply goes out
        // as it is.
        if (!wheels) return SampleOrMissing(*data, request);
        return WheelEnvelope({{"regular", (*wheels)["regular"]}, {"vip", (*wheels)["vip"]}, {"userSpinInfo", SpinInfo(*wheels)},
                              {"buy_price", (*wheels)["buy_price"]}, {"no_of_spins", (*wheels)["no_of_spins"]}});
    });
    server.Handle("POST", "/spin-wheel", [data](const DevRequest& request, ordered_json& state) { return ClaimSpin(*data, request, state); });
    server.Handle("POST", "/spin-wheel/free-spin",
                  [data](const DevRequest& request, ordered_json& state) { return FreeSpin(*data, request, state); });
    // Spins bought again under their purchase id, after a lost reply, are sold once.
    server.Handle("POST", "/spin-wheel/purchase", OncePerPurchaseId([data](const DevRequest& request, ordered_json& state) {
                      return PurchaseSpins(*data, request, state);
                  }));
}

}  // namespace devserver
