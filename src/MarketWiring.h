#pragma once

namespace game {

// The trade and auction screens over their plain placeholders, and what the market borrows
// of the album (the full card view), offered in each world as the hub starts.
void RegisterMarketContent();

}  // namespace game
