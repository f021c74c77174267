/*
 * Closes the pop-up on a tap or on the back key, through one handler, and holds the back-key
 * registration only while enabled.
 */
#include "src/packwars/LeaderBoardAlertView.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void LeaderBoardAlertView::OnTapAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(gameObject());
}

void LeaderBoardAlertView::OnEnable() { _back = BackKey::Register(BackRow::LeaderBoardPopUp, [this] { OnTapAction(); }); }

void LeaderBoardAlertView::OnDisable() { _back.Release(); }

}  // namespace game
