#pragma once

#include <nlohmann/json.hpp>

namespace devserver {

class DevServer;

// Trades (open, direct and match, with offers) and auctions (with bids and fees): several
// hundred sample ones for paging, and the checks a real server makes (only the owner deletes,
// only a party accepts, coins checked).
void InstallMarketEndpoints(DevServer& server);

void InstallTradeEndpoints(DevServer& server);
void InstallAuctionEndpoints(DevServer& server);

// The account's auction fees and limits (feature and listing fees, refund share, daily limit),
// added to its record once; the own user record carries them.
void AddAuctionBaseData(nlohmann::ordered_json& account);

}  // namespace devserver
