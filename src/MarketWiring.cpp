#include "src/MarketWiring.h"

#include "src/market/trade/TradeTemplates.h"

namespace game {

void RegisterMarketContent() { RegisterTradeTemplates(); }

}  // namespace game
