#pragma once

#include "src/model/DealRecords.h"
#include "src/store/deals/DealCountdown.h"
#include "src/ui/TableViewCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// A cell of the POWER UPS grid: a deal's name, description, price and timer, a flip side and
// BUY, which confirms and then asks the server for the stock left.
class StoreDealItem : public TableViewCell {
public:
    void Load(const StoreDealData& dealModel, const std::string& drivenFrom);
    void OnBuyButtonAction();
    void FlipButtonAction();
    // The flip animations' events: the back side shows, or the front again.
    void OnFlipped();
    void OnFlippedBack();
    void SetTimerView();
    // One second off; the spent deal leaves the tab.
    void CountDown();

    // Set by the template.
    engine::Ref<engine::Text> dealTypeText;
    engine::Ref<engine::Text> dealTimerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::GameObject> shineObject;
    engine::Ref<engine::GameObject> oneTimeObject;
    engine::Ref<engine::GameObject> flipObject;
    engine::Ref<engine::GameObject> flipBackObject;
    engine::Ref<engine::Animator> flipAnimator;
    engine::Ref<engine::Text> vipText;
    engine::Ref<engine::GameObject> vipBonusImage;
    engine::Ref<engine::Text> vipMultiplierText;

    StoreDealData _item;
    std::string _drivenFrom;
    bool isFlipped = false;
    DealCountdown countdown;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVipBadge();
    void Turn(bool flipped);

    // The pause handler's id while enabled (an id, so that the grid can copy the cell).
    std::uint64_t _pause = 0;
};

}  // namespace game
