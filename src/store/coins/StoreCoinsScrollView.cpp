/*
 * Closes the coins pop-up on the back key while enabled, through the view if there is one, else by
 * destroying its own object.
 */
#include "src/store/coins/StoreCoinsScrollView.h"

#include "engine/core/World.h"

namespace game {

void StoreCoinsPopUpBackKey::OnEnable() { _back = BackKey::Register(BackRow::CoinsPopUp, [this] { Close(); }); }

void StoreCoinsPopUpBackKey::OnDisable() { _back.Release(); }

void StoreCoinsPopUpBackKey::Close() {
    if (view) return view->OnCloseButtonAction();
    engine::Destroy(gameObject());
}

}  // namespace game
