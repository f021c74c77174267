/*
 * Shared building blocks for the market handlers: replies, the signed-in session, sample cards and
 * users, and number parsing. A handler calls SignedIn first, answers NoSession when that yields
 * nothing, and ends with Success or Refusal. Sample users are computed from their number, so the
 * same number gives the same user each time.
 */
#include "devserver/market/MarketData.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/collection/CollectionCatalogue.h"
#include "devserver/http/Envelope.h"

#include <exception>

namespace devserver::market {

DevReply Success(const DevRequest&, const ordered_json& data, const std::string& message) {
    return Envelope(message).DataIfAny(data).Seconds();
}


std::optional<Session> SignedIn(const DevRequest& request, ordered_json& state,
                                void (*seed)(ordered_json& state, ordered_json& viewer)) {
    ordered_json* viewer = AccountOf(request, state);
    if (!viewer) return std::nullopt;
    // Runs on every signed-in request, so seed itself has to notice when its data is already
    // there.
    seed(state, *viewer);
    return Session{viewer, viewer->value("user_id", "")};
}

DevReply NoSession() { return DevReply::Error(401, "Your session has expired. Please log in again."); }
DevReply Refusal(const std::string& message) { return DevReply::Error(400, message); }

ordered_json SampleCard(int n, const std::string& copyId) {
    const auto& cards = CollectionCatalogue::Instance().cards;
    // The modulo wraps n round the catalogue, which must hold at least one card.
    ordered_json card = cards[static_cast<std::size_t>(n) % cards.size()];
    card["card_id"] = copyId;
    card["_id"] = copyId;
    card["card_count"] = 1;
    return card;
}

ordered_json CardOf(const std::string& id, int n, const std::string& copyId) {
    // Without "-copy" rfind gives npos and substr keeps the whole id, so "m12-copy3" and "m12"
    // both become "m12".
    const std::string meta = id.substr(0, id.rfind("-copy"));
    for (const auto& design : CollectionCatalogue::Instance().cards) {
        if (design.value("card_meta_id", "") != meta) continue;
        ordered_json card = design;
        card["card_id"] = copyId;
        card["_id"] = copyId;
        card["card_count"] = 1;
        return card;
    }
    return SampleCard(n, copyId);
}

ordered_json SampleUser(int n) {
    const std::string id = "trader-" + std::to_string(n);
    return {{"user_id", id},
            {"nick_name", "TRADER" + std::to_string(n)},
            {"profile_picture", ""},
            {"cards_count", 40 + n % 60},
            {"scores", {{"level", 1 + n % 30}, {"coins", 1000}}}};
}

std::int64_t QueryNumber(const DevRequest& request, const std::string& name, std::int64_t fallback) {
    try {
        // A missing value becomes "", for which stoll throws, so missing, non-numeric and
        // out-of-range input all end in the fallback. "12x" still parses as 12.
        return std::stoll(request.QueryValue(name).value_or(""));
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace devserver::market
