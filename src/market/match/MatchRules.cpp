/*
 * Holds the trade-match composer's rules apart from its screens: which screen follows which, how
 * replies with matched users are merged, the display texts, and the request bodies. MatchWindow is
 * the only part that keeps state; the other functions work from their arguments alone. Throughout
 * the bodies, wanted cards are named by card_meta_id and given cards by card_id.
 */
#include "src/market/match/MatchRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace game::match {

bool IsGiveScreen(TradeMatchScreen screen) {
    return screen == TradeMatchScreen::CardIGive || screen == TradeMatchScreen::CardIGiveRevamp ||
           screen == TradeMatchScreen::CardIGiveCounter;
}

// Covers the two want screens of an existing trade; their give counterparts and the plain
// CardIWant screen answer false.
bool IsPartnerScreen(TradeMatchScreen screen) {
    return screen == TradeMatchScreen::CardIWantRevamp || screen == TradeMatchScreen::CardIWantCounter;
}

int SlotsOf(TradeMatchScreen screen) { return screen == TradeMatchScreen::CardIWant ? 1 : 9; }

const char* TitleOf(TradeMatchScreen screen) { return IsGiveScreen(screen) ? "CARDS I GIVE" : "CARDS I WANT"; }

// Keeps a revision or a counter offer on its own pair of screens. Whatever else comes in, a give
// screen included, leads to CardIGive.
TradeMatchScreen NextScreen(TradeMatchScreen screen) {
    if (screen == TradeMatchScreen::CardIWantCounter) return TradeMatchScreen::CardIGiveCounter;
    if (screen == TradeMatchScreen::CardIWantRevamp) return TradeMatchScreen::CardIGiveRevamp;
    return TradeMatchScreen::CardIGive;
}

std::string LimitText(int limit) { return limit < 2 ? "CARD ALREADY IN PLACE" : "CARDS ALREADY IN PLACE"; }

bool MatchWindow::OnReply(const std::vector<TradeMatchData>& reply) {
    if (_users.empty() && reply.empty()) return false;
    // A full page of 10 replaces the window instead of joining it, so users from the page before
    // don't linger.
    if (_users.empty() || reply.size() == static_cast<std::size_t>(MATCH_PAGE)) {
        _users = reply;
        ++_page;
    } else {
        // Makes room by dropping as many of the oldest users as arrive: 10 held and 3 new drops 3
        // and ends at 10. The min keeps the erase inside the vector when more arrive than are
        // held: 4 held and 8 new drops all 4 and leaves 8. An empty reply changes nothing here,
        // and page stays as it was.
        if (_users.size() + reply.size() > static_cast<std::size_t>(MATCH_PAGE)) {
            _users.erase(_users.begin(), _users.begin() + static_cast<std::ptrdiff_t>(std::min(_users.size(), reply.size())));
        }
        _users.insert(_users.end(), reply.begin(), reply.end());
    }
    std::unordered_set<std::string> seen;
    // The first entry of a u_id wins, so the older record stays in place. This runs after the
    // trimming, so the window can end below 10: if one of 3 new users is among the 7 kept, 9
    // remain.
    std::erase_if(_users, [&](const TradeMatchData& user) { return !seen.insert(user.u_id).second; });
    return true;
}

std::string MatchesHeader(std::size_t count) {
    if (count == 1) return "TOP MATCH FOR YOUR TRADE";
    return fmt::format("TOP {} MATCHES FOR YOUR TRADE", count);
}

std::string CardCountText(long long n) {
    // Negative counts also leave here, so the grouping below sees positive digits only. For
    // 1,234,567,890 the millions round to 1235, which reads "1,235 M".
    if (n < 1000000) return std::to_string(n);
    // Halves round away from zero, as the server's format does.
    const auto millions = static_cast<long long>(std::llround(static_cast<double>(n) / 1e6));
    std::string digits = std::to_string(millions);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return digits + " M";
}

namespace {

// Keeps order and repeats, so a card wanted twice is sent twice.
std::vector<std::string> MetaIds(const std::vector<Card>& cards) {
    std::vector<std::string> ids;
    for (const Card& card : cards) ids.push_back(card.card_meta_id);
    return ids;
}

std::vector<std::string> CardIds(const std::vector<Card>& cards) {
    std::vector<std::string> ids;
    for (const Card& card : cards) ids.push_back(card.card_id);
    return ids;
}

}  // namespace

std::string SearchBody(const std::vector<Card>& want) {
    TradeMatchBody body;
    // Only the first card is searched for, which fits the single slot of CardIWant. With no card
    // the attribute keeps its default.
    if (!want.empty()) body.attributes.card_meta_id = want.front().card_meta_id;
    return ToJsonText(body);
}

CreateTradeMatchBody CreateBody(int userLevel, const std::vector<Card>& want, const std::vector<Card>& give,
                                const std::vector<TradeMatchData>& users, const std::string& comment) {
    CreateTradeMatchBody body;
    body.attributes.user_level = userLevel;
    body.attributes.preferred_cards = MetaIds(want);
    body.attributes.offered_cards = CardIds(give);
    // Takes the users as passed; the limit of MAX_MATCH_USERS has to be applied before this call.
    for (const TradeMatchData& user : users) body.attributes.selected_bid_users.push_back(user.u_id);
    body.attributes.trade_message = comment;
    return body;
}

UpdateTradeBody UpdateBody(const TradeResponse& trade, const std::vector<Card>& want, const std::vector<Card>& give) {
    UpdateTradeBody body;
    body.attributes.preferred_cards = MetaIds(want);
    body.attributes.offered_cards = CardIds(give);
    // Both ids come from the trade being answered, so the update refers to that trade and its bid.
    body.attributes.trade_id = trade._id;
    body.attributes.bid_id = trade.bid_id;
    return body;
}

DirectTradeCreateModel OpenTradeBody(int userLevel, const std::vector<Card>& want, const std::vector<Card>& give) {
    DirectTradeCreateModel body;
    body.user_level = userLevel;
    body.offered_cards = CardIds(give);
    body.preferred_cards = MetaIds(want);
    body.trade_type = "open";
    return body;
}

TradeMatchData OtherParty(const TradeResponse& trade, const std::string& viewerId) {
    TradeMatchData user;
    // The viewer counts as the creator only when user_info is present and its id matches. The
    // creator gets the friend's details and anyone else gets the creator's.
    const bool creator = trade.user_info && trade.user_info->user_id == viewerId;
    if (creator) {
        // With the needed details absent the result is a default record, so callers should be
        // ready for an unfilled u_id.
        if (!trade.friend_details) return user;
        user.u_id = trade.friend_details->user_id;
        user.user_full_name = trade.friend_details->nick_name;
        user.user_profile_img = trade.friend_details->profile_picture;
    } else if (trade.user_info) {
        user.u_id = trade.user_info->user_id;
        user.user_full_name = trade.user_info->nick_name;
        user.user_profile_img = trade.user_info->profile_picture;
    }
    return user;
}

std::string UpdateSuccessText(const TradeResponse& trade, const std::string& viewerId) {
    // Same test as in OtherParty; the two must agree, or the message wouldn't fit the party shown.
    // A trade without user_info gets the counter offer text.
    const bool creator = trade.user_info && trade.user_info->user_id == viewerId;
    return creator ? "YOUR TRADE OFFER HAS BEEN REVISED!" : "YOUR COUNTER OFFER HAS BEEN SENT!";
}

}  // namespace game::match
