/*
 * Owns at most one filter panel, obtained from the registry's provider and held by reference.
 * Without a provider the reference stays null and the other calls do nothing.
 */
#include "src/market/MarketFilter.h"

#include "src/base/FeatureRegistry.h"

#include "engine/core/World.h"

#include <utility>

namespace game {

void MarketFilter::Create(engine::GameObject& host, const Setup& setup, TradeFilterPanel::Apply apply) {
    // A repeated call keeps the first panel with its settings and callback.
    if (_panel) return;
    auto* panels = Offered<TradeFilterPanel>();
    if (!panels) return;
    TradeFilterPanel::Settings settings{setup.filterType, setup.yPos, setup.module, setup.defaultSortBy, setup.defaultSortOrder,
                                        setup.needsCollectionCombination};
    _panel = panels->Create(host, settings, std::move(apply));
}

void MarketFilter::StandAfter(const engine::GameObject& sibling) {
    // Sibling indices compare only under one parent.
    if (_panel && sibling.parent() == _panel->parent()) _panel->SetSiblingIndex(sibling.GetSiblingIndex() + 1);
}

void MarketFilter::Show(bool shown) {
    if (_panel) _panel->SetActive(shown);
}

void MarketFilter::Destroy() {
    if (_panel) engine::Destroy(*_panel);
    _panel = nullptr;
}

}  // namespace game
