/*
 * Serves the album tree, the user's cards, and the wish, vault and showcase lists. Card requests
 * pass their attributes through Matching, which picks designs from the constant catalogue;
 * OwnedRows then expands these into copies, corrects them by the account's ledger, flags them from
 * the lists and sorts them, and RowsPage cuts out the page. The lists live under collection in the
 * state as arrays of ids, created by Marks on first use. The wish list holds design ids such as
 * m6, the other two copy ids such as m6-copy2.
 */
#include "devserver/collection/CollectionEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/collection/CardLedger.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/collection/GroupUnlocks.h"
#include "devserver/DevServer.h"
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/UrlParts.h"
#include "devserver/social/SocialProfileEndpoints.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int PAGE_SIZE = 60;

const CollectionCatalogue& Catalogue() { return CollectionCatalogue::Instance(); }

// Catalogue replies carry the fixed tree timestamp in both fields, unlike Ok, which sends a bare
// envelope.
DevReply Data(const DevRequest&, ordered_json data) {
    return Envelope().Stamp(CollectionCatalogue::TREE_TIMESTAMP).Ts(CollectionCatalogue::TREE_TIMESTAMP).Data(std::move(data));
}

DevReply Ok(const DevRequest&) { return Envelope(); }

int QueryInt(const DevRequest& request, const char* key, int fallback) {
    const std::string text = request.QueryValue(key).value_or("");
    // Only absent or empty text takes the fallback; text that is not a number becomes 0, which
    // callers then clamp.
    return text.empty() ? fallback : std::atoi(text.c_str());
}

// Page p (1 and 0 both the first) of l rows.
ordered_json RowsPage(const std::vector<ordered_json>& rows, const DevRequest& request) {
    const int limit = std::clamp(QueryInt(request, "l", PAGE_SIZE), 1, 1000);
    const int page = std::max(QueryInt(request, "p", 1), 1);
    ordered_json out = ordered_json::array();
    // With l=60, p=2 starts at row 60. Widening before the multiplication keeps large page numbers
    // from overflowing an int, and a start past the end gives an empty page.
    const std::size_t start = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(limit);
    for (std::size_t i = start; i < rows.size() && i < start + static_cast<std::size_t>(limit); ++i) out.push_back(rows[i]);
    return out;
}

// Returns a reference into the state. Creating another list afterwards can relocate the members of
// the ordered object, so fetch the reference again or copy the list before asking for a different
// one.
ordered_json& Marks(ordered_json& state, const char* list) {
    if (!state.contains("collection")) state["collection"] = ordered_json::object();
    ordered_json& lists = state["collection"];
    if (!lists.contains(list)) lists[list] = ordered_json::array();
    return lists[list];
}

// The designs the attributes ask for (teams, positions, groups, collections, albums, keyword).
std::vector<std::size_t> Matching(const ordered_json& a) {
    const auto& c = Catalogue();
    const std::string keyword = Lower(a.value("keyword", std::string()));
    ordered_json collections = a.value("collectionIds", ordered_json::array());
    // An array in collections overrides collectionIds. A non-empty string there is used only when
    // collectionIds gave nothing, and is wrapped as a list of one.
    if (a.contains("collections") && a["collections"].is_array()) collections = a["collections"];
    if (collections.empty() && a.contains("collections") && a["collections"].is_string() &&
        !a["collections"].get<std::string>().empty()) {
        collections = ordered_json::array({a["collections"]});
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < c.cards.size(); ++i) {
        const ordered_json& card = c.cards[i];
        // The album name is cut from the id: a2022-c1 gives 2022.
        const std::string album = card["collection_id"].get<std::string>().substr(1, 4);
        // The team number is compared as text, so team 1 is looked up as the string 1.
        if (!AllowedBy(a.value("teams", ordered_json::array()), std::to_string(card["team_id"].get<int>()))) continue;
        if (!AllowedBy(a.value("positions", ordered_json::array()), card["player_position"])) continue;
        if (!AllowedBy(a.value("groups", ordered_json::array()), card["group_id"])) continue;
        if (!AllowedBy(collections, card["collection_id"])) continue;
        if (!AllowedBy(a.value("albumNames", ordered_json::array()), album)) continue;
        if (!keyword.empty() && Lower(card["card_name"].get<std::string>() + " " + card["player_last_name"].get<std::string>())
                                        .find(keyword) == std::string::npos) {
            continue;
        }
        found.push_back(i);
    }
    return found;
}

// Rows in the order the attributes ask: 0 newest, 1 power rank, 2 multiplier, 3 inserts first,
// 4 duplicates only; sortOrder 2 is ascending. With an account, the copies it gave away are gone
// and those it received are there.
std::vector<ordered_json> OwnedRows(const ordered_json& a, bool onePerDesign, ordered_json& state,
                                    const ordered_json* account = nullptr) {
    const auto& c = Catalogue();
    const int sortBy = a.value("sortBy", 0);
    const ordered_json received = account ? ledger::Received(*account) : ordered_json::array();
    std::vector<ordered_json> rows;
    for (std::size_t i : Matching(a)) {
        ordered_json row = c.cards[i];
        const std::string meta = row["card_meta_id"];
        std::vector<ordered_json> held;  // the copies' own fields over the design
        for (int k = 0; k < c.owned[i]; ++k) {
            const std::string id = meta + "-copy" + std::to_string(k + 1);
            // The copy number comes from k and not from the rows kept, so giving away m6-copy1
            // leaves m6-copy2 with its own id and serial number.
            if (account && ledger::GaveAway(*account, id)) continue;
            // Two numbers are reserved per design, which suffices because no design has more than
            // two sample copies: m6 at position 5 gets 11 and 12, and m7 would start at 13.
            held.push_back({{"card_id", id}, {"card_serial_number", static_cast<int>(i) * 2 + k + 1}});
        }
        // Received copies are attached to their design, so they pass the same filters and appear
        // even where the user has no sample copy. Their id and serial number come from the
        // received record, the rest from the catalogue.
        for (const ordered_json& card : received) {
            if (card.value("card_meta_id", "") != meta) continue;
            held.push_back({{"card_id", card.value("card_id", "")}, {"card_serial_number", card.value("card_serial_number", 0)}});
        }
        const int copies = static_cast<int>(held.size());
        // Counted after the ledger's corrections: with filterBy 1, m6 drops out once one of its
        // two copies is given away, unless another was received.
        if (copies == 0 || (a.value("filterBy", 0) == 1 && copies < 2)) continue;
        row["haveIt"] = true;
        const ordered_json& wishes = Marks(state, "wishlist");
        row["wishIt"] = std::find(wishes.begin(), wishes.end(), meta) != wishes.end();
        // Grouped rows show the first held copy, with the total in card_count and every id in
        // card_ids. Otherwise each copy gets a row of its own with a count of 1.
        for (int k = 0; k < (onePerDesign ? 1 : copies); ++k) {
            ordered_json copy = row;
            copy["card_id"] = held[static_cast<std::size_t>(k)]["card_id"];
            copy["_id"] = copy["card_id"];
            copy["card_serial_number"] = held[static_cast<std::size_t>(k)]["card_serial_number"];
            copy["card_count"] = onePerDesign ? copies : 1;
            if (onePerDesign) {
                copy["card_ids"] = ordered_json::array();
                for (const ordered_json& one : held) copy["card_ids"].push_back(one["card_id"]);
            }
            // Looks up the row's own copy id, so in a grouped row the flags speak for the first
            // held copy only.
            copy["keep_safe"] = std::find(Marks(state, "keepsafe").begin(), Marks(state, "keepsafe").end(),
                                          copy["card_id"]) != Marks(state, "keepsafe").end();
            copy["show_case"] = std::find(Marks(state, "showcase").begin(), Marks(state, "showcase").end(),
                                          copy["card_id"]) != Marks(state, "showcase").end();
            rows.push_back(std::move(copy));
        }
    }
    const bool ascending = a.value("sortOrder", 1) == 2;
    // Any sortBy other than 1, 2 or 3 falls back to the design number, read from m12 as 12 by
    // skipping the letter. For 3, a numbered base card still counts as base, because only
    // card_type is compared.
    auto key = [sortBy](const ordered_json& card) {
        switch (sortBy) {
            case 1: return card["power_rank"].get<int>();
            case 2: return card["multiplier"].get<int>();
            case 3: return card["card_type"] == "base" ? 0 : 1;
            default: return std::atoi(card["card_meta_id"].get<std::string>().c_str() + 1);
        }
    };
    // Stability keeps equal keys in catalogue order, and the copies of one design in copy order,
    // in both directions. The default is descending, so m432 comes before m431.
    std::stable_sort(rows.begin(), rows.end(), [&](const ordered_json& x, const ordered_json& y) {
        return ascending ? key(x) < key(y) : key(x) > key(y);
    });
    return rows;
}

// The wish list's designs (owned or not), or the vaulted or showcased copies.
std::vector<ordered_json> Marked(const std::string& list, ordered_json& state) {
    // A copy, not a reference: OwnedRows below may create other lists in the same object and so
    // relocate this one.
    const ordered_json marks = Marks(state, list.c_str());
    auto marked = [&marks](const ordered_json& id) { return std::find(marks.begin(), marks.end(), id) != marks.end(); };
    std::vector<ordered_json> rows;
    if (list == "wishlist") {
        const auto& c = Catalogue();
        // Walking the catalogue returns wishes in album order, not in the order they were added,
        // and drops ids that name no design.
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            if (!marked(c.cards[i]["card_meta_id"])) continue;
            ordered_json row = c.cards[i];
            row["haveIt"] = c.owned[i] > 0;
            row["wishIt"] = true;
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // Empty attributes leave the default order, so the marked copies come with the highest design
    // number first.
    for (auto& row : OwnedRows(ordered_json::object(), false, state)) {
        if (marked(row["card_id"])) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

void InstallCollectionEndpoints(DevServer& server) {
    const std::string catalogue = "/catalogue-service";
    const std::string inventory = "/inventory-service";
    server.Handle("GET", catalogue + "/v3/latestAlbums",
                  [](const DevRequest& r, ordered_json&) { return Data(r, Catalogue().albums); });
    server.Handle("GET", catalogue + "/v5/getAllCollections", [](const DevRequest& r, ordered_json& state) {
        // The catalogue is constant, so the groups go through WithUnlocks with the request and
        // state, not out directly.
        return Data(r, {{"collections", Catalogue().collections}, {"groups", WithUnlocks(Catalogue().groups, r, state)}});
    });
    server.Handle("GET", catalogue + "/v2/albums/{albumId}/collections", [](const DevRequest& r, ordered_json&) {
        ordered_json list = ordered_json::array();
        for (const auto& c : Catalogue().collections) {
            // An unknown album id matches nothing and gives an empty list, not an error.
            if (c["album_id"] != r.params.at("albumId")) continue;
            list.push_back({{"album_id", c["album_id"]}, {"album_name", c["album_name"]}, {"collection_id", c["_id"]},
                            {"collection_name", c["collection_name"]}, {"order_of_listing", c["order_of_listing"]},
                            {"abs_collection_image_url", c["abs_collection_image_url"]}});
        }
        return Data(r, list);
    });
    server.Handle("GET", catalogue + "/v2/collections/{id}", [](const DevRequest& r, ordered_json& state) {
        ordered_json groups = ordered_json::array();
        for (const auto& g : Catalogue().groups) {
            if (g["collection_id"] == r.params.at("id")) groups.push_back(g);
        }
        return Data(r, {{"collections", ordered_json::array()}, {"groups", WithUnlocks(std::move(groups), r, state)}});
    });
    server.Handle("POST", catalogue + "/v3/fetchCardMetas", [](const DevRequest& r, ordered_json&) {
        std::vector<ordered_json> need;
        // Pages by row number over all matches, while NeedCards answers the same route by cursor.
        for (std::size_t i : Matching(Attributes(r))) {
            if (Catalogue().owned[i] == 0) need.push_back(Catalogue().cards[i]);
        }
        return Data(r, {{"userNeedCards", RowsPage(need, r)}, {"userOwnedCards", ordered_json::array()}});
    });
    server.Handle("PUT", catalogue + "/v3/update-group-completion", [](const DevRequest&, ordered_json&) {
        // A fixed reply with the same 500 coins as each group's rule; this handler changes no
        // state.
        return Envelope().With("reward", {{"value", 500}, {"type", "coins"}, {"count", 1}});
    });
    server.Handle("PUT", catalogue + "/v3/updateGroups", [](const DevRequest& r, ordered_json& state) {
        UnlockGroups(r, state);
        return Ok(r);
    });
    server.Handle("GET", catalogue + "/group/{group}/rule/{rule}/claim", [](const DevRequest&, ordered_json&) {
        return Envelope().Data("claimed");
    });
    server.Handle("GET", inventory + "/v5/user/collection/sub/stats", [](const DevRequest& r, ordered_json&) {
        const auto& c = Catalogue();
        ordered_json counters = ordered_json::array();
        for (const auto& g : c.groups) {
            int owned = 0;
            // Counts designs and not copies, as a comparison adds 0 or 1.
            for (std::size_t i = 0; i < c.cards.size(); ++i) owned += c.cards[i]["group_id"] == g["_id"] && c.owned[i] > 0;
            counters.push_back({{"_id", "gc-" + g["_id"].get<std::string>()}, {"cnt", owned}, {"group_id", g["_id"]},
                                {"collection_id", g["collection_id"]}, {"is_claimed", 0}, {"is_enabled", 0}});
        }
        return Data(r, {{"collection_counters", ordered_json::array()}, {"group_counters", counters}});
    });
    server.Handle("POST", "/card-meta-service", [](const DevRequest& r, ordered_json& state) {
        // One row per design, so the page size counts designs here and single copies in the v6
        // route below.
        return Data(r, RowsPage(OwnedRows(Attributes(r), true, state, AccountOf(r, state)), r));
    });
    server.Handle("POST", inventory + "/v6/user/cards", [](const DevRequest& r, ordered_json& state) {
        // Must come first, since everything after it reads the requesting account's own cards.
        if (r.QueryValue("u_id")) return FriendCardsPage(r);  // another user's cards
        return Data(r, RowsPage(OwnedRows(Attributes(r), false, state, AccountOf(r, state)), r));
    });
    server.Handle("POST", inventory + "/v7/user/cards", [](const DevRequest& r, ordered_json& state) {
        const ordered_json a = Attributes(r);
        std::vector<ordered_json> copies;
        for (auto& row : OwnedRows(ordered_json::object(), false, state, AccountOf(r, state))) {
            // Filters the rows of all designs down to one. Without card_meta_id the comparison is
            // with an empty string, which no design has, so the page is empty. For m6 with nothing
            // traded it gives two rows.
            if (row["card_meta_id"] == a.value("card_meta_id", std::string())) copies.push_back(std::move(row));
        }
        return Data(r, RowsPage(copies, r));
    });
    for (const char* list : {"wishlist", "keepsafe", "showcase"}) {
        const std::string path = std::string(list) == "wishlist" ? inventory + "/user/wishlist"
                                                                 : inventory + "/user-inventory/" + list + "/cards";
        const std::string add = std::string(list) == "wishlist" ? "POST" : "PUT";
        // The lambda captures the pointer by value; it points to a string literal, so it stays
        // valid after the loop ends.
        server.Handle(add, path + "/{id}", [list](const DevRequest& r, ordered_json& state) {
            ordered_json& marks = Marks(state, list);
            // Adding an id twice leaves one entry, so a repeated request is harmless and the
            // counts stay right. The id is stored as given, without a look at the catalogue.
            if (std::find(marks.begin(), marks.end(), r.params.at("id")) == marks.end()) marks.push_back(r.params.at("id"));
            return Ok(r);
        });
        server.Handle("DELETE", path + "/{id}", [list](const DevRequest& r, ordered_json& state) {
            ordered_json& marks = Marks(state, list);
            // Removing an id that is not in the list changes nothing and still answers with
            // success.
            marks.erase(std::remove(marks.begin(), marks.end(), r.params.at("id")), marks.end());
            return Ok(r);
        });
        server.Handle("GET", path, [list](const DevRequest& r, ordered_json& state) {
            return Data(r, RowsPage(Marked(list, state), r));
        });
    }
    // The count is served by the user-inventory service, a base URL of its own.
    server.Handle("GET", "/user-inventory-service/user-inventory/showcase-keepsafe-count", [](const DevRequest& r, ordered_json& state) {
        // Counts the stored ids and not the rows, so an id that matches no card is included.
        return Data(r, {{"show_case_count", Marks(state, "showcase").size()}, {"keep_safe_count", Marks(state, "keepsafe").size()}});
    });
    server.Handle("GET", inventory + "/user-inventory/showcase/user/{user}/cards", [](const DevRequest& r, ordered_json& state) {
        // The user in the path is not read: the reply is the sample copies with the highest
        // power_rank number first.
        return Data(r, RowsPage(OwnedRows({{"sortBy", 1}}, false, state), r));
    });
    server.Handle("GET", inventory + "/wishlist/{friend}", [](const DevRequest& r, ordered_json&) {
        std::vector<ordered_json> rows;
        // Takes every ninth design, m1, m10, m19 and so on, whoever the friend is. That makes 48
        // rows, which fit on one page of the default size.
        for (std::size_t i = 0; i < Catalogue().cards.size(); i += 9) rows.push_back(Catalogue().cards[i]);
        return Data(r, RowsPage(rows, r));
    });
    server.Handle("GET", "/cardback-service/api/cardback/details", [](const DevRequest& r, ordered_json&) {
        // The same fixed details for every card; nothing is read from the request.
        return Data(r, {{"teamName", "NEW ENGLAND"}, {"lastGameOpponent", "GREEN BAY"}, {"lastGameTime", 1725000000000},
                        {"playerPosition", "QB"}, {"GP", 12}, {"averageGP", 1.5},
                        {"season", {{"attempts", 320}, {"yards", 2410}, {"touchdowns", 18}, {"completions", 205}}},
                        {"game", {{"gameStatus", "closed"}, {"attempts", 31}, {"yards", 244}, {"touchdowns", 2}}},
                        {"next_game", {{"home_team_name", "NEW ENGLAND"}, {"away_team_name", "LEAGUE STARS"},
                                       {"scheduled", 1726000000000}}}});
    });
}

}  // namespace devserver
