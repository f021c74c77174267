/*
 * Writes an item's name, price, description and highlight into its cell, passing over any view
 * that is not set.
 */
#include "src/store/cells/StoreItemCells.h"

#include "src/base/TextCase.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/coins/CoinBundleTexts.h"

#include <fmt/format.h>

namespace game {

namespace {

// A price of 0 or below reads "FREE"; 12.5 reads "12.5".
std::string CoinPrice(double price) { return price <= 0 ? std::string("FREE") : fmt::format("{}", price); }

}  // namespace

void StoreItemCell::SetView(const std::string& name, double price, const std::string& description, bool isHighlight) {
    if (nameText) nameText->SetText(ToUpper(name));
    if (priceText) priceText->SetText(CoinPrice(price));
    if (descriptionText) descriptionText->SetText(description);
    if (highlight) highlight->SetActive(isHighlight);
}

}  // namespace game
