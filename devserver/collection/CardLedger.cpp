/*
 * Tracks who holds which card copy without storing the sample copies themselves. An account
 * records only differences: cards_out lists the ids of sample copies it gave away, and cards_in
 * holds full records of copies it received. Holds and Move read both lists together with the
 * catalogue's copy counts, so a change to those counts changes what accounts hold.
 */
#include "devserver/collection/CardLedger.h"

#include "devserver/collection/CollectionCatalogue.h"

#include <algorithm>
#include <cctype>

namespace devserver::ledger {

using nlohmann::ordered_json;

namespace {

// A copy of the sample collection ("m<n>-copy<k>" with k within the design's copies).
bool IsSampleCopy(const std::string& cardId) {
    const std::string mark = "-copy";
    const std::size_t at = cardId.rfind(mark);
    if (at == std::string::npos || at + mark.size() >= cardId.size()) return false;
    const std::string meta = cardId.substr(0, at);
    const std::string copy = cardId.substr(at + mark.size());
    // At most three digits keeps std::stoi within range. It also rejects renamed copies:
    // m6-copy2-from-u1 leaves 2-from-u1 after the mark, so it is not a sample copy.
    if (copy.size() > 3 || !std::all_of(copy.begin(), copy.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    const int number = std::stoi(copy);
    const auto& catalogue = CollectionCatalogue::Instance();
    for (std::size_t i = 0; i < catalogue.owned.size(); ++i) {
        // Design m6 has two copies, so m6-copy2 passes and m6-copy3 does not; m3 has none, so
        // m3-copy1 fails.
        if (catalogue.cards[i].value("card_meta_id", "") == meta) return number >= 1 && number <= catalogue.owned[i];
    }
    return false;
}

std::string IdOf(const ordered_json& card) {
    const auto id = card.is_object() ? card.find("card_id") : card.end();
    return card.is_object() && id != card.end() && id->is_string() ? id->get<std::string>() : std::string();
}

// Indexing creates a missing key as null, which is then turned into an empty array, so the caller
// can append at once.
ordered_json& ListOf(ordered_json& account, const char* key) {
    if (!account[key].is_array()) account[key] = ordered_json::array();
    return account[key];
}

}  // namespace

bool GaveAway(const ordered_json& account, const std::string& cardId) {
    const auto out = account.find("cards_out");
    return out != account.end() && out->is_array() && std::find(out->begin(), out->end(), cardId) != out->end();
}

ordered_json Received(const ordered_json& account) {
    const auto in = account.find("cards_in");
    return in != account.end() && in->is_array() ? *in : ordered_json::array();
}

bool Holds(const ordered_json& account, const std::string& cardId) {
    if (cardId.empty()) return false;
    const auto in = account.find("cards_in");
    if (in != account.end() && in->is_array() &&
        std::any_of(in->begin(), in->end(), [&](const ordered_json& card) { return IdOf(card) == cardId; })) {
        return true;
    }
    return IsSampleCopy(cardId) && !GaveAway(account, cardId);
}

// Callers check Holds first: if the giver holds the card in neither way, its lists stay as they
// are but the receiver still gets a copy.
void Move(ordered_json* from, ordered_json* to, const ordered_json& card) {
    std::string id = IdOf(card);
    if (from) {
        ordered_json& in = ListOf(*from, "cards_in");
        const auto held = std::find_if(in.begin(), in.end(), [&](const ordered_json& c) { return IdOf(c) == id; });
        if (held != in.end()) {
            in.erase(held);
        } else if (IsSampleCopy(id) && !GaveAway(*from, id)) {
            // The reference to cards_in is not used after this point, because adding cards_out to
            // an ordered object can relocate its members.
            ListOf(*from, "cards_out").push_back(id);
        }
    }
    if (!to) return;
    ordered_json copy = card;
    // A copy id of the sample collection names one of the receiver's own copies too.
    if (IsSampleCopy(id) || Holds(*to, id)) {
        // For example, m6-copy2 given by user u1 arrives as m6-copy2-from-u1, so it cannot be
        // mistaken for the receiver's own m6-copy2.
        id += "-from-" + (from ? from->value("user_id", std::string("sample")) : std::string("sample"));
        copy["card_id"] = id;
        copy["_id"] = id;
    }
    ListOf(*to, "cards_in").push_back(std::move(copy));
}

// The pointer leads into the state and holds only until accounts are added or removed.
ordered_json* AccountByUserId(ordered_json& state, const std::string& userId) {
    if (userId.empty() || !state.contains("accounts")) return nullptr;
    for (auto& [key, account] : state["accounts"].items()) {
        if (account.value("user_id", "") == userId) return &account;
    }
    return nullptr;
}

}  // namespace devserver::ledger
