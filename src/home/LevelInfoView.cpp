/*
 * Ties the pop-up's closing to the back key while it is enabled, and unblocks card hunter's
 * touches before destroying it.
 */
#include "src/home/LevelInfoView.h"

#include "src/core/chrome/ChromeServices.h"

#include "engine/core/World.h"

namespace game {

void LevelInfoView::OnCloseAction() {
    ChromeServices::BlockCardHunterTouches(false);
    engine::Destroy(gameObject());
}

void LevelInfoView::OnEnable() { _back = BackKey::Register(BackRow::LevelInfoPopUp, [this] { OnCloseAction(); }); }

void LevelInfoView::OnDisable() { _back.Release(); }

}  // namespace game
