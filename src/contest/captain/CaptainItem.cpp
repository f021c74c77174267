/*
 * Shows one slot of the captain screen's team and passes a tap on to that screen. The item keeps a
 * pointer to the slot, not a copy, so the captain flag set after a tap lands in the parent's team
 * body. The check mark is the only record of selection.
 */
#include "src/contest/captain/CaptainItem.h"

#include "src/base/TextCase.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/contest/captain/ContestCaptainSelection.h"
#include "src/ui/RemoteImageBehaviour.h"

namespace game {

void CaptainItem::SetData(Position* detail, ContestCaptainSelection* parent, bool isFlex) {
    _detail = detail;
    _parent = engine::Ref<ContestCaptainSelection>(parent);
    // Without a slot the item stays blank, and TapAction ignores taps.
    if (!detail) return;
    gameObject().SetName("CaptainItem_" + detail->card_id);
    ContestPictures::ShowTeamLogo(teamIcon, std::to_string(detail->team_id));
    if (playerNameText) playerNameText->SetText(ToUpper(detail->player_name));
    const std::string position = ToUpper(detail->player_position);
    // A flex slot shows its card's own position too: "rb" becomes "FLEX/RB".
    if (positionText) positionText->SetText(isFlex ? "FLEX/" + position : position);
    if (multiplierText) multiplierText->SetText(TeamSlots::MultiplierText(detail->multiplier));
    if (playerIcon && !detail->thumb_image_url.empty()) playerIcon->Load(detail->thumb_image_url);
    UnselectItem();
}

void CaptainItem::TapAction() {
    ContestHost::Tap();
    if (!_parent || !_detail) return;
    // This clears the marks of all the parent's items, this one included, so the item's own mark
    // has to be set afterwards.
    _parent->DisablePrevItem();
    _parent->SetNewItem(*_detail);
    if (checkMark) checkMark->SetActive(true);
}

void CaptainItem::UnselectItem() {
    if (checkMark) checkMark->SetActive(false);
}

bool CaptainItem::IsSelected() const { return checkMark && checkMark->activeSelf(); }

}  // namespace game
