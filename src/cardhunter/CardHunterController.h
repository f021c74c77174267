#pragma once

#include "src/cardhunter/CardHunterUiManager.h"
#include "src/core/seams/ScreenOffers.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Card hunter's coordinator; Instance while card hunter runs.
class CardHunterController : public engine::Behaviour, public CardHunterTouches {
public:
    static inline engine::Ref<CardHunterController> Instance;

    bool canBlockTouches = false;  // card hunter ignores touches while set
    void BlockTouches(bool block) override { canBlockTouches = block; }
    engine::Ref<CardHunterUiManager> uimanger;  // set by the template

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
