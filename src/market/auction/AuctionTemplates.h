#pragma once

namespace game {

// The auction scene's lists and the auction details (AuctionTemplates.cpp).
void RegisterAuctionTemplates();

}  // namespace game
