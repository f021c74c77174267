#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class MiniGamesPanel;

// The touch area over the field: hands the finger to the screen in the field's world units.
class KickPad : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::Ref<MiniGamesPanel> panel;

private:
    engine::Vector2 ToWorld(engine::Vector2 screen) const;
};

}  // namespace game
