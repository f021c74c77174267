#pragma once

#include "src/model/BoxData.h"

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace game {

// The stepper limits, texts and request body of buying boxes with coins, apart from the cell.
namespace BoxPurchaseRules {

constexpr int MAX_PACKS = 5;  // packs bought at once, over all the boxes
constexpr const char* NOT_AVAILABLE = "REQUIRED QUANTITY OF BOXES IS NOT AVAILABLE";

int PacksInBox(const BoxData& box);
int BoxesLeft(const BoxData& box);
// Whether one box more stays within the stock and the packs limit.
bool CanAddOne(const BoxData& box, int quantity);
// The notice once plus stops, naming the limit in boxes.
std::string LimitNotice(const BoxData& box, int quantity);
int Cost(const BoxData& box, int quantity);
std::string Confirmation(const BoxData& box, int quantity);
std::string PurchaseBody(const BoxData& box, int quantity);
// "0x" and "#" dropped; RRGGBB or RRGGBBAA; nothing for any other text.
std::optional<engine::Color> HexToColor(std::string text);

}  // namespace BoxPurchaseRules

}  // namespace game
