/*
 * Serves two card lists page by page from the shared catalogue. The missing designs page by a
 * cursor: each row carries a time stamp derived from its catalogue position, and the client sends
 * the last one back as t. The vault pages by number over the copy ids in the state's
 * collection.keepsafe list, which it reads but never changes. Both take the page size from l and
 * match the keyword through NameHas.
 */
#include "devserver/collection/CardListEndpoints.h"

#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace devserver {

namespace {

using nlohmann::ordered_json;

constexpr int CARDS_PER_PAGE = 60;

int Limit(const DevRequest& request) {
    // Absent or empty gives 60. Text that is not a number becomes 0 in atoi and is raised to 1, so
    // a page can always make progress.
    const std::string text = request.QueryValue("l").value_or("");
    return std::clamp(text.empty() ? CARDS_PER_PAGE : std::atoi(text.c_str()), 1, 1000);
}

bool NameHas(const ordered_json& card, const std::string& keyword) {
    if (keyword.empty()) return true;
    const std::string name = card.value("card_name", std::string()) + " " + card.value("player_last_name", std::string());
    // Both sides are lowered, so case does not matter, and the joined text lets a keyword match
    // the card name or the last name. An empty keyword matches every card.
    return Lower(name).find(Lower(keyword)) != std::string::npos;
}

// A distinct creation stamp per design, so that a cursor names one row.
std::string Stamp(std::size_t index) {
    char text[32];
    // Zero padding makes text order equal index order, which the cursor comparison relies on.
    // Index 61 gives 2024-09-01T00:01:01Z. Stamps would repeat from index 86400 on, far above the
    // 432 designs.
    std::snprintf(text, sizeof text, "2024-09-01T%02zu:%02zu:%02zuZ", index / 3600 % 24, index / 60 % 60, index % 60);
    return text;
}

DevReply CardListData(const DevRequest&, ordered_json data) {
    return Envelope().Stamp(CollectionCatalogue::TREE_TIMESTAMP).Data(std::move(data));
}

// Missing designs of the asked collections and groups, oldest first, after the cursor t.
DevReply NeedCards(const DevRequest& request) {
    const auto& catalogue = CollectionCatalogue::Instance();
    const ordered_json a = Attributes(request);
    const std::string cursor = request.QueryValue("t").value_or("0");
    const int limit = Limit(request);
    ordered_json page = ordered_json::array();
    for (std::size_t i = 0; i < catalogue.cards.size() && static_cast<int>(page.size()) < limit; ++i) {
        const ordered_json& card = catalogue.cards[i];
        if (catalogue.owned[i] != 0 || !AllowedBy(a.value("collections", ordered_json::array()), card["collection_id"]) ||
            !AllowedBy(a.value("groups", ordered_json::array()), card["group_id"]) ||
            !NameHas(card, a.value("keyword", std::string()))) {
            continue;
        }
        const std::string stamp = Stamp(i);
        // Strictly after the cursor, so the last row of one page does not open the next. With l=2
        // and no filters, the first page holds m3 and m7, stamped at seconds 2 and 6; sending the
        // stamp of m7 continues with m11 at second 10.
        if (cursor != "0" && !cursor.empty() && stamp <= cursor) continue;
        ordered_json row = card;
        // The catalogue's own dates repeat between designs, so the row must carry the cursor stamp
        // instead.
        row["created_date_time"] = stamp;
        page.push_back(std::move(row));
    }
    return CardListData(request, {{"userNeedCards", page}, {"userOwnedCards", ordered_json::array()}});
}

// The vaulted copies ("m<n>-copy<k>") whose names hold the keyword, page p of l, counted from
// 0 as the client asks for them.
DevReply VaultCards(const DevRequest& request, ordered_json& state) {
    const auto& catalogue = CollectionCatalogue::Instance();
    ordered_json marks = ordered_json::array();
    // Looks before indexing, so reading the vault does not create empty lists in the state.
    if (state.contains("collection") && state["collection"].contains("keepsafe")) marks = state["collection"]["keepsafe"];
    const std::string keyword = request.QueryValue("keyword").value_or("");
    std::vector<ordered_json> rows;
    for (const auto& id : marks) {
        if (!id.is_string()) continue;
        const std::string cardId = id.get<std::string>();
        // Cutting at the mark turns m6-copy2 into m6, and a renamed copy such as m6-copy2-from-u1
        // into m6 too, so received copies also find their design.
        const std::string meta = cardId.substr(0, cardId.find("-copy"));
        for (const auto& card : catalogue.cards) {
            if (card["card_meta_id"] != meta || !NameHas(card, keyword)) continue;
            ordered_json row = card;
            row["card_id"] = cardId;
            row["_id"] = cardId;
            row["keep_safe"] = true;
            row["haveIt"] = true;
            row["card_count"] = 1;
            rows.push_back(std::move(row));
        }
    }
    const int limit = Limit(request);
    const std::string pageText = request.QueryValue("p").value_or("0");
    // With l=60, p=0 starts at row 0 and p=1 at row 60. A negative page counts as 0, and a start
    // beyond the rows gives an empty page.
    const std::size_t start = static_cast<std::size_t>(std::max(std::atoi(pageText.c_str()), 0)) * static_cast<std::size_t>(limit);
    ordered_json page = ordered_json::array();
    for (std::size_t i = start; i < rows.size() && i < start + static_cast<std::size_t>(limit); ++i) page.push_back(rows[i]);
    return CardListData(request, page);
}

}  // namespace

void InstallCardListEndpoints(DevServer& server) {
    server.Handle("POST", "/catalogue-service/v3/fetchCardMetas", [](const DevRequest& r, ordered_json&) { return NeedCards(r); });
    server.Handle("GET", "/inventory-service/user-inventory/keepsafe/cards",
                  [](const DevRequest& r, ordered_json& state) { return VaultCards(r, state); });
}

}  // namespace devserver
