#pragma once

#include "src/model/CoinsBundle.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class SceneHandler;

// One coin bundle of the COINS tab or the coins pop-up: amount, price, VIP badge, offer tags,
// and a BUY that asks for confirmation.
class StoreCoinsItem : public TableViewCell {
public:
    void SetData(const CoinsBundle& coinsData, const std::string& drivenFrom, SceneHandler* handler);
    // generic_tap, then the confirmation.
    void BuyButtonAction();
    // Notes the coin balance and shows the confirmation.
    void ServerCheckSuccess();

    // Set by the template.
    engine::Ref<engine::Text> packName;
    engine::Ref<engine::Text> coinsValue;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> offerPanel;
    engine::Ref<engine::GameObject> oneTimeofferPanel;
    engine::Ref<engine::Text> vipText;
    engine::Ref<engine::GameObject> vipBonusImage;  // the VIP badge; may be absent
    engine::Ref<engine::Text> vipMultiplierText;
    engine::Ref<engine::Text> offerTag;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::GameObject> shineObject;

    CoinsBundle _coinData;
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;
    int scoreCoins = 0;

protected:
    // The cell's own BUY button: a copy made by the pool binds itself.
    void Awake() override;

private:
    engine::detail::NotCopied<engine::Subscription> _tap;
};

}  // namespace game
