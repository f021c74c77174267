/*
 * Makes up cards and chats for sample users and turns registered accounts into rows for user
 * lists. A card is computed from the user id and an index rather than stored, so paging needs no
 * saved position. Chats hang on a partner list kept for each viewer in the state under
 * "chatPartners": the friends route walks it, the history route checks it before adding the sample
 * lines, and the delete route takes names out of it. The row functions read "accounts" and
 * "socialFollowing" and leave both unchanged.
 */
#include "devserver/social/SocialProfileEndpoints.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/market/TradeChatSamples.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/UrlParts.h"
#include "devserver/http/WallClock.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int CARDS_PAGE = 60;
constexpr int FRIEND_CARDS = 150;
constexpr int WISH_LIST = 130;
constexpr const char* INVENTORY = "/inventory-service";

// Missing, empty, non-numeric and out-of-range text gives 0, and a negative number is raised to 0,
// so a page number taken from here cannot start a list before its first card.
int Number(const std::optional<std::string>& text) {
    try {
        return text && !text->empty() ? std::max(0, std::stoi(*text)) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Pads to two digits, 7 to "07", which keeps the time texts below at one width and so comparable
// as strings.
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A number from the user id, so each user shows other cards.
std::size_t UserSeed(const std::string& userId) {
    // Unsigned arithmetic wraps on long ids instead of overflowing. For "p1" the steps are 112,
    // then 112 * 31 + 49 = 3521.
    std::size_t seed = 0;
    for (unsigned char c : userId) seed = seed * 31 + c;
    return seed;
}

// The i-th card of a user's sample cards: designs in a stride through the catalogue, each
// tenth one locked, newest first.
ordered_json ChatSampleCard(const std::string& userId, int i, const char* kind) {
    const ordered_json& cards = CollectionCatalogue::Instance().cards;
    // Copied, because the fields set below must not reach the shared catalogue. The remainder
    // keeps the index in range and needs a catalogue with at least one card.
    ordered_json card = cards[(UserSeed(userId) + static_cast<std::size_t>(i) * 7) % cards.size()];
    // The kind and index replace the design's own id, as in "wish-p003-4", so a design shown in
    // two lists does not carry the same id in both.
    card["_id"] = std::string(kind) + "-" + userId + "-" + std::to_string(i);
    card["lock_status"] = i % 10 == 9;
    // One second less for each index gives every card of a list its own time, which the wish
    // list's cursor relies on. Index 0 gives 86000 seconds, 23:53:20, and index 149 gives
    // 23:50:51.
    const int seconds = 86000 - i;
    card["created_date_time"] = "2024-10-01T" + Two(seconds / 3600) + ":" + Two(seconds / 60 % 60) + ":" + Two(seconds % 60) + ".000Z";
    return card;
}

// A registered account's nick name comes first. Otherwise a four-character id starting with p is
// turned into a sample name, "p003" into "PLAYER 003", and other ids stand for themselves.
std::string NickOf(ordered_json& state, const std::string& userId) {
    if (auto row = AccountRow(state, userId)) return (*row)["nick_name"].get<std::string>();
    return userId.size() == 4 && userId[0] == 'p' ? "PLAYER " + userId.substr(1) : userId;
}

// A message as the chat service carries it: from sender to recipient.
std::string ChatMessage(ordered_json& state, const std::string& from, const std::string& to, const std::string& text,
                        std::int64_t time) {
    // The fields are named from the recipient's side: "userid" and "userNickName" belong to the
    // recipient, "otheruserId" and "friendNickName" to the sender. The result is JSON text, which
    // callers place in their replies as a string, not as a nested object.
    const ordered_json model = {{"message", text}, {"userNickName", NickOf(state, to)}, {"friendNickName", NickOf(state, from)},
                                {"userProfilePicture", ""}, {"friendProfilePicture", ""}, {"otheruserId", from},
                                {"userid", to}, {"Time", time}, {"userBlocked", false}, {"tradeChat", false}, {"tradeId", ""}};
    return DumpJson(model);
}

// The viewer's partners, three sample users until the viewer deletes them.
ordered_json& Partners(ordered_json& state, const std::string& viewer) {
    // Returns a reference into the state, so a caller's erase is kept. The samples are filled in
    // when the viewer has no entry yet; a list emptied by deletions still counts as an entry and
    // stays empty.
    ordered_json& all = ObjectAt(state, "chatPartners");
    if (!all.contains(viewer)) all[viewer] = ordered_json::array({"p003", "p006", "p009"});
    return all[viewer];
}

void InstallCardRoutes(DevServer& server) {
    const std::string inventory = INVENTORY;
    server.Handle("GET", inventory + "/user-inventory/showcase/user/{user}/cards", [](const DevRequest& r, ordered_json&) {
        ordered_json list = ordered_json::array();
        // Takes indices 0, 3, 6, 9 and 12, so the fourth card shown is a locked one.
        for (int i = 0; i < 5; ++i) list.push_back(ChatSampleCard(r.params.at("user"), i * 3, "showcase"));
        return StampedData(list);
    });
    // Newest first; the cursor t is the creation time of the last card of the page before.
    server.Handle("GET", inventory + "/wishlist/{friend}", [](const DevRequest& r, ordered_json&) {
        const std::string cursor = r.QueryValue("t").value_or("0");
        ordered_json list = ordered_json::array();
        for (int i = 0; i < WISH_LIST && list.size() < static_cast<std::size_t>(CARDS_PAGE); ++i) {
            ordered_json card = ChatSampleCard(r.params.at("friend"), i, "wish");
            // Times of equal width sort as text in the order of time. Page one ends with index 59
            // at 23:52:21; with that as cursor, indices 0 to 59 fail the strict comparison and
            // page two starts at index 60. The third page holds the last 10 cards.
            if (cursor == "0" || card["created_date_time"].get<std::string>() < cursor) list.push_back(std::move(card));
        }
        return StampedData(list);
    });
}

void InstallChatRoutes(DevServer& server) {
    server.Handle("GET", "/chat/friends/{id}", [](const DevRequest& r, ordered_json& state) {
        const std::string viewer = r.params.at("id");
        ordered_json content = ordered_json::array();
        // Grows twentyfold per partner, so the three samples wrote 600, 12000 and 240000 seconds
        // ago and the list runs from newest to oldest.
        std::int64_t age = 600;
        for (const auto& partner : Partners(state, viewer)) {
            const std::string id = partner.get<std::string>();
            content.push_back({{"fr_id", id}, {"last_msg", ChatMessage(state, id, viewer, "SEE YOU AT THE GAME", NowSeconds() - age)}});
            age *= 20;
        }
        // The whole list goes out as a single page, so the total, the page's element count and its
        // size are the same number.
        const int count = static_cast<int>(content.size());
        return StampedData({{"content", content}, {"totalElements", count}, {"last", true}, {"totalPages", 1}, {"first", true},
                            {"numberOfElements", count}, {"size", count}, {"number", 0}});
    });
    server.Handle("GET", "/chat/history/private/{own}/{partner}", [](const DevRequest& r, ordered_json& state) {
        const std::string own = r.params.at("own"), partner = r.params.at("partner");
        ordered_json list = ordered_json::array();
        const ordered_json& partners = Partners(state, own);
        // The sample lines need a partner still on the list, so they vanish once the chat is
        // deleted. They are added oldest first, 900 and then 600 seconds old.
        if (std::find(partners.begin(), partners.end(), partner) != partners.end()) {
            list.push_back(ChatMessage(state, own, partner, "ANY TRADES TODAY?", NowSeconds() - 900));
            list.push_back(ChatMessage(state, partner, own, "SEE YOU AT THE GAME", NowSeconds() - 600));
        }
        // Trade messages are appended whether or not the partner is still listed.
        for (auto& message : trades::TradeChatHistory(state, own, partner)) list.push_back(std::move(message));
        return StampedData(list);
    });
    server.Handle("DELETE", "/chat/history/private/{own}/{partner}", [](const DevRequest& r, ordered_json& state) {
        const std::string partner = r.params.at("partner");
        // Checked before the list is touched, so a refused deletion changes nothing. The refusal
        // travels as status 403 in the body of a 200 reply.
        if (ObjectAt(state, "chatDeleteRefused").contains(partner))
            return DevReply::Json(200, {{"status", 403}, {"message", "THIS CHAT CANNOT BE DELETED NOW"}, {"timestamp", NowSeconds()}});
        ordered_json& partners = Partners(state, r.params.at("own"));
        // A partner who is not on the list leaves it unchanged, and the reply is still OK, so a
        // repeated deletion does no harm.
        partners.erase(std::remove(partners.begin(), partners.end(), partner), partners.end());
        return StampedOk();
    });
}

}  // namespace

DevReply FriendCardsPage(const DevRequest& request) {
    const std::string user = request.QueryValue("u_id").value_or("");
    const int page = Number(request.QueryValue("p"));
    ordered_json list = ordered_json::array();
    // Page 0 gives indices 0 to 59, page 1 gives 60 to 119, page 2 the last 30, and later pages an
    // empty list.
    for (int i = page * CARDS_PAGE; i < FRIEND_CARDS && i < (page + 1) * CARDS_PAGE; ++i) list.push_back(ChatSampleCard(user, i, "card"));
    return StampedData(list);
}

// Matches without regard to case. The viewer is recognised by address, which works because the
// loop binds each account by reference; a copy would never compare equal.
ordered_json AccountRows(const DevRequest& request, ordered_json& state, const std::string& keyword) {
    const ordered_json* viewer = AccountOf(request, state);
    ordered_json rows = ordered_json::array();
    if (!state.contains("accounts")) return rows;
    for (const auto& [key, account] : state["accounts"].items()) {
        const std::string nick = account.value("nick_name", std::string());
        if (nick.empty() || &account == viewer || Lower(nick).find(Lower(keyword)) == std::string::npos) continue;
        // An account without a user id yields no row and is left out.
        if (auto row = AccountRow(state, account.value("user_id", std::string()))) rows.push_back(*row);
    }
    return rows;
}

// Searches the accounts one by one and builds a fresh row, so changing the row does not change the
// account. An empty id is turned away first, since it would match an account that has no user id.
std::optional<ordered_json> AccountRow(ordered_json& state, const std::string& userId) {
    if (!state.contains("accounts") || userId.empty()) return std::nullopt;
    for (const auto& [key, account] : state["accounts"].items()) {
        if (account.value("user_id", std::string()) != userId) continue;
        // The contains test comes first because indexing a missing key would add it to the state.
        const bool following = state.contains("socialFollowing") && state["socialFollowing"].contains(userId);
        return ordered_json{{"user_id", userId},
                            {"nick_name", account.value("nick_name", std::string())},
                            {"first_name", account.value("first_name", std::string())},
                            {"last_name", account.value("last_name", std::string())},
                            {"profile_picture", account.value("profile_picture", std::string())},
                            {"created_date_time", "2024-06-02T00:00:00.000Z"},
                            {"fav_team", account.value("fav_team", std::string())},
                            {"team_id", account.value("team_id", std::string())},
                            {"score", account.value("score", ordered_json::object())},
                            {"relation", following ? 3 : 0}};
    }
    return std::nullopt;
}

void InstallSocialProfileEndpoints(DevServer& server) {
    InstallCardRoutes(server);
    InstallChatRoutes(server);
}

}  // namespace devserver
