/*
 * Shows the info text and closes the pop-up; while the component is enabled, the back key takes
 * the same CloseButtonAction path, so onInfoPopupClosed is called that way too.
 */
#include "src/contest/InfoPanelPopup.h"

#include "src/core/GameServices.h"

#include "engine/core/World.h"

namespace game {

void InfoPanelPopup::SetInfo(const std::string& text) {
    if (infoText) infoText->SetText(text);
}

void InfoPanelPopup::CloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (onInfoPopupClosed) onInfoPopupClosed();
    engine::Destroy(gameObject());
}

void InfoPanelPopup::OnEnable() { _back = BackKey::Register(BackRow::ContestInfoPopUp, [this] { CloseButtonAction(); }); }

void InfoPanelPopup::OnDisable() { _back.Release(); }

}  // namespace game
