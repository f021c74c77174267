#pragma once

namespace devserver {

class DevServer;

// Trades (open, direct and match, with offers) and auctions (with bids and fees): several
// hundred sample ones for paging, and the checks a real server makes (only the owner deletes,
// only a party accepts, coins checked).
void InstallMarketEndpoints(DevServer& server);

void InstallTradeEndpoints(DevServer& server);
void InstallAuctionEndpoints(DevServer& server);

}  // namespace devserver
