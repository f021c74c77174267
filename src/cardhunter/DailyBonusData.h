#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Card hunter's free-cover pop-up.
class DailyBonusData : public engine::Behaviour {
public:
    // generic_tap, card hunter takes touches again, then the pop-up goes.
    void PopUpButtonAction();
    // The granted covers, one line a kind; a tap sounds half a second later.
    void SetCoversInfo(int sleeves, int hardCovers);

    engine::Ref<engine::Text> infoText;  // set by the template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
