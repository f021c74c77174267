#pragma once

#include "src/market/trade/TradeBodies.h"
#include "src/market/trade/TradeMatchView.h"
#include "src/market/trade/TradeRecords.h"
#include "src/model/Card.h"
#include "src/model/TradeResponse.h"

#include <string>
#include <vector>

namespace game::match {

constexpr int MAX_MATCH_USERS = 5;
constexpr int MATCH_PAGE = 10;

// What each screen of the trade-match composer is.
bool IsGiveScreen(TradeMatchScreen screen);
bool IsPartnerScreen(TradeMatchScreen screen);
// 1 on the need screen, else 9.
int SlotsOf(TradeMatchScreen screen);
const char* TitleOf(TradeMatchScreen screen);
// The give screen a want screen continues to.
TradeMatchScreen NextScreen(TradeMatchScreen screen);

// "CARD ALREADY IN PLACE" for a limit below 2, else "CARDS ALREADY IN PLACE".
std::string LimitText(int limit);

// The matched users a give screen shows and the page it asks next. A reply that finds nobody
// while the window is empty is a no-match; otherwise the window takes the reply (the first
// non-empty one and every one of exactly 10 users advance the page), keeps at most 10 users and
// each u_id once.
class MatchWindow {
public:
    // False for the no-match case, which changes nothing.
    bool OnReply(const std::vector<TradeMatchData>& reply);
    const std::vector<TradeMatchData>& users() const { return _users; }
    int page() const { return _page; }

private:
    std::vector<TradeMatchData> _users;
    int _page = 0;
};

// "TOP MATCH FOR YOUR TRADE" for one user, else "TOP {0} MATCHES FOR YOUR TRADE".
std::string MatchesHeader(std::size_t count);
// Below a million the plain number; from a million on the millions rounded, with thousands
// separators, and " M" (12,345,678 gives "12 M").
std::string CardCountText(long long n);

// The search body's JSON text for the first wanted card.
std::string SearchBody(const std::vector<Card>& want);
CreateTradeMatchBody CreateBody(int userLevel, const std::vector<Card>& want, const std::vector<Card>& give,
                                const std::vector<TradeMatchData>& users, const std::string& comment);
UpdateTradeBody UpdateBody(const TradeResponse& trade, const std::vector<Card>& want, const std::vector<Card>& give);
// The open trade offered when nobody owns the wanted card.
DirectTradeCreateModel OpenTradeBody(int userLevel, const std::vector<Card>& want, const std::vector<Card>& give);

// The party of trade who is not the viewer, as a matched user.
TradeMatchData OtherParty(const TradeResponse& trade, const std::string& viewerId);
// "YOUR TRADE OFFER HAS BEEN REVISED!" for the trade's creator, else "YOUR COUNTER OFFER HAS BEEN SENT!".
std::string UpdateSuccessText(const TradeResponse& trade, const std::string& viewerId);

}  // namespace game::match
