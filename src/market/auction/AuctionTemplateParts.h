#pragma once

#include "src/market/auction/AuctionRecords.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace game {

class AuctionCoinScroll;
class AuctionListView;

// What the auction templates share (AuctionTemplates.cpp), and the registration of the scene's
// and the creation's templates (AuctionSceneTemplates.cpp, AuctionCreationTemplates.cpp).

// The coin values an auction's prices are picked from, ascending.
std::vector<int> AuctionCoinValues();

// A searchable grid of auction tiles of type below top.
AuctionListView& BuildAuctionList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                  EAuctionType type, float top);

// A coin wheel: the wheel, the content its values go under and the value item to copy.
struct CoinWheelParts {
    AuctionCoinScroll* wheel = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* valueTemplate = nullptr;
};
CoinWheelParts BuildCoinWheel(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                              const engine::Layout& layout);

void RegisterAuctionSceneTemplates();
void RegisterAuctionCreationTemplates();

}  // namespace game
