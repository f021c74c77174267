/*
 * Passes presses, drags and releases on the pad to the panel, turning screen points into field
 * units first; without a panel they are dropped.
 */
#include "src/minigames/kicktactoe/KickPad.h"

#include "src/minigames/kicktactoe/MiniGamesPanel.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace game {

engine::Vector2 KickPad::ToWorld(engine::Vector2 screen) const {
    const engine::Vector2 local = gameObject().transform().ScreenToLocal(screen);
    // Pixels are scaled to units before the shift, since FIELD_CENTRE_Y is added in units: the
    // pad's local origin lies at that height.
    return {local.x / MiniGamesPanel::PIXELS_PER_UNIT, local.y / MiniGamesPanel::PIXELS_PER_UNIT + MiniGamesPanel::FIELD_CENTRE_Y};
}

void KickPad::OnPointerDown(engine::PointerEventData& eventData) {
    if (panel) panel->KickPointerDown(ToWorld(eventData.position));
}

void KickPad::OnDrag(engine::PointerEventData& eventData) {
    if (panel) panel->KickPointerMove(ToWorld(eventData.position));
}

void KickPad::OnPointerUp(engine::PointerEventData&) {
    if (panel) panel->KickPointerUp();
}

}  // namespace game
