#pragma once

#include "src/market/compose/CentralIconRules.h"
#include "src/model/TradeResponse.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <optional>

namespace game {

class TradeCreateViewController;

// The indicator between the trade composer's slots and picker: what to do next, on a glow.
class OpenTradeCentralAnimationHandler : public engine::Behaviour {
public:
    void SetOfferTrade(const std::optional<TradeResponse>& trade) { offerTrade = trade; }
    // The flip: the face turns and shows the composer's state after the change.
    void SetToTrigger();
    void SetCentralIcons();
    // Shows face whoever the owner is.
    void ShowFace(const compose::CentreFace& face);
    void ResetIcons();

    engine::Ref<engine::Image> glowImage;  // set by the template
    engine::Ref<engine::GameObject> zarvoIcon, leftArrowIcon, rightArrowIcon, checkMarkIcon;
    engine::Ref<TradeCreateViewController> tradeViewCntrll;
    engine::Color blueColor = {0, 213 / 255.0f, 1, 1};
    engine::Color greenColor = {9 / 255.0f, 1, 0, 1};
    std::optional<TradeResponse> offerTrade;
};

}  // namespace game
