/*
 * Moves the wheel's content until the selected item lies on the centre line and passes its amount
 * to the owner's callback. A selection arises in two ways: a tap or an index goes through Select,
 * while a drag selects through Look when OnValueChange finds an item in the centre band. Both lead
 * to MoveCoinContentToAlignCentre, which works on whatever _selected and _selection hold at that
 * moment, so selecting has to come before centring.
 */
#include "src/market/auction/AuctionCoinScroll.h"

#include "src/market/MarketScreens.h"

#include "engine/core/RectTransform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

namespace {

constexpr float START_DELAY = 0.2f;

float Speed(const engine::ScrollRect& scroll) {
    const engine::Vector2 v = scroll.velocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

void AuctionCoinValueItem::SetData(int value, AuctionCoinScroll* _scroll, int _index) {
    itemValue = value;
    scroll = _scroll;
    index = _index;
    if (coinValueText) coinValueText->SetText(std::to_string(value));
}

void AuctionCoinValueItem::OnTapAction() {
    if (!scroll) return;
    // Centring works on the current selection, so it is set first. If the wheel is too fast for
    // CentresAt, the tap leaves just the selection, which an item passing the centre can replace.
    scroll->Select(*this);
    scroll->MoveObjectInCenter();
}

void AuctionCoinScroll::OnEnable() {
    if (scrollRect) _moved = scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChange(); });
}

void AuctionCoinScroll::OnDisable() { _moved.Release(); }

std::vector<AuctionCoinValueItem*> AuctionCoinScroll::Items() const {
    std::vector<AuctionCoinValueItem*> items;
    if (!scrollRect || !scrollRect->content) return items;
    for (const auto& child : scrollRect->content->gameObject().children()) {
        if (auto* item = child->GetComponent<AuctionCoinValueItem>()) items.push_back(item);
    }
    return items;
}

// Matches the index given by SetData, not the child order; null when no item carries it.
AuctionCoinValueItem* AuctionCoinScroll::ItemAt(int index) const {
    for (AuctionCoinValueItem* item : Items()) {
        if (item->index == index) return item;
    }
    return nullptr;
}

void AuctionCoinScroll::Select(AuctionCoinValueItem& item) {
    _selection.isButtonTap = true;
    _selected = &item;
    _selection.selectedCoinValue = item.itemValue;
}

void AuctionCoinScroll::ShiftContentToStartPosition(const std::vector<int>&, ScrollMoved scrollMoved, int index) {
    // Stored before the lookup, so the owner hears of later moves even when no item has this
    // index.
    _scrollMoved = std::move(scrollMoved);
    AuctionCoinValueItem* item = ItemAt(index);
    if (!item) return;
    Select(*item);
    engine::Invoke(*this, "MoveCoinContentToAlignCentre", START_DELAY, [this] { MoveCoinContentToAlignCentre(); });
}

void AuctionCoinScroll::MoveToIndex(int index) {
    AuctionCoinValueItem* item = ItemAt(index);
    if (!item) return;
    Select(*item);
    MoveCoinContentToAlignCentre();
}

void AuctionCoinScroll::MoveObjectInCenter() {
    if (scrollRect && CoinWheelSelection::CentresAt(Speed(*scrollRect))) MoveCoinContentToAlignCentre();
}

// The amount is reported when centring starts, and only when it differs from the last one.
void AuctionCoinScroll::MoveCoinContentToAlignCentre() {
    if (!_selection.Centre()) return;
    if (_scrollMoved) _scrollMoved(_selection.selectedCoinValue);
    market::Play(ESoundEffect::collection_year_swipe);
    if (!_selected || !m_MidPosition || !scrollRect || !scrollRect->content) return;
    // The gap to the centre line is taken off the content's position: an item at 300 with the line
    // at 200 gives 100, so content at -50 goes to -150.
    const float offset = _selected->gameObject().transform().position().y - m_MidPosition->transform().position().y;
    engine::RectTransform& content = *scrollRect->content;
    content.SetAnchoredPosition({content.anchoredPosition().x, content.anchoredPosition().y - offset});
    // Leftover speed would carry the item off the line again.
    scrollRect->StopMovement();
    CheckItemsPosition();
}

void AuctionCoinScroll::CheckItemsPosition() {
    // After a drag OnValueChange has already set the looks; a selection made through Select still
    // needs them, worked out here from the two bounds.
    if (!_selection.isButtonTap || !m_UpperPosition || !m_LowerPosition) return;
    const float upper = m_UpperPosition->transform().position().y;
    const float lower = m_LowerPosition->transform().position().y;
    for (AuctionCoinValueItem* item : Items()) {
        const float y = item->gameObject().transform().position().y;
        if (y > std::min(lower, upper) && y < std::max(lower, upper)) {
            Look(*item, ECoinLook::Selected);
        } else {
            Look(*item, ECoinLook::Near);
        }
    }
    _selection.isButtonTap = false;
}

void AuctionCoinScroll::OnValueChange() {
    if (!scrollRect || Speed(*scrollRect) == 0 || !m_MidPosition) return;
    const float mid = m_MidPosition->transform().position().y / worldUnit;
    for (AuctionCoinValueItem* item : Items()) {
        const ECoinLook look = CoinLook(item->gameObject().transform().position().y / worldUnit, mid);
        Look(*item, look);
        // Look has just made this item the selection, which is what the centring acts on.
        if (look == ECoinLook::Selected) MoveObjectInCenter();
    }
}

void AuctionCoinScroll::Look(AuctionCoinValueItem& item, ECoinLook look) {
    if (look == ECoinLook::Keep) return;
    const bool selected = look == ECoinLook::Selected;
    item.gameObject().transform().SetLocalScale(selected ? _selectedValue : look == ECoinLook::Near ? _hideValue : _hideValue2);
    if (item.coinValueText) item.coinValueText->SetColor(selected ? _selectedColor : _firstHideColor);
    if (item.coinImageObject) item.coinImageObject->SetActive(selected);
    if (!selected) return;
    _selected = &item;
    _selection.selectedCoinValue = item.itemValue;
}

}  // namespace game
