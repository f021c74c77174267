#pragma once

#include "src/market/compose/TradeFilterPanel.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The closed panel shows its title band whole just above the bottom bar (the yPos of the
// 1080 x 1920 canvas); a screen keeps CLOSED_FILTER_HEIGHT free above the bar for it.
constexpr float CLOSED_FILTER_HEIGHT = 110;
constexpr float CLOSED_FILTER_Y = -(1920 - Theme::BottomBarHeight - CLOSED_FILTER_HEIGHT);

// The card filter panel of a market list or picker: made once under its host through the
// world's registry (nothing when none is offered), shown with its screen, destroyed with it.
class MarketFilter {
public:
    struct Setup {
        int filterType = 0;
        float yPos = 0;
        const char* module = "";
        int defaultSortBy = 0;
        int defaultSortOrder = 1;
        bool needsCollectionCombination = false;
    };

    // Makes the panel once; apply hears each APPLY and RESET.
    void Create(engine::GameObject& host, const Setup& setup, TradeFilterPanel::Apply apply);
    // Draws the panel just above sibling (same parent), so controls made after it, such as a
    // screen's bottom button, stay over the closed panel.
    void StandAfter(const engine::GameObject& sibling);
    void Show(bool shown);
    void Destroy();
    engine::GameObject* Panel() const { return _panel.get(); }

private:
    engine::Ref<engine::GameObject> _panel;
};

}  // namespace game
