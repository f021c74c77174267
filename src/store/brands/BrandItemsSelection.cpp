/*
 * While the carousel moves, each value change sorts the active cells into bands by world x, fades
 * them to match and remembers the one in the centre. Once the speed drops below SNAP_SPEED, that
 * cell loads its list and the content slides until the cell sits on the mid mark.
 * SelectedBrandItem has to be set before the centring step, which reads it. _flag and
 * tempSelectedName together stop the same brand from loading twice in a row.
 */
#include "src/store/brands/BrandItemsSelection.h"

#include "src/core/GameServices.h"
#include "src/store/brands/BrandItem.h"
#include "src/store/screen/StoreView.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace game {

void BrandItemsSelection::Awake() { _contentRect = &transform(); }

void BrandItemsSelection::Start() { _initialPositionX = transform().anchoredPosition().x; }

void BrandItemsSelection::OnEnable() {
    if (m_Scroll) _changed = m_Scroll->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChnage(); });
    _nudge = engine::StartCoroutine(*this, ShowScrollEffectInStart());
}

// The subscription's handler captures this, so it is dropped while hidden. Stopping the nudge
// keeps a quick hide and show from leaving two of them running.
void BrandItemsSelection::OnDisable() {
    _changed.Release();
    engine::StopCoroutine(_nudge);
}

// The tween aims 5 right of the start position, so a start of -768 gives -763, and y is kept.
engine::Task BrandItemsSelection::ShowScrollEffectInStart() {
    if (m_Scroll) m_Scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    co_await engine::Seconds{1};
    if (m_Scroll) m_Scroll->SetVelocity({-NUDGE_SPEED, 0});
    auto& content = transform();
    engine::Tweens::MoveAnchored(content, {_initialPositionX + 5, content.anchoredPosition().y}, 0.1f);
}

// A mark that is not set counts as x = 0.
float BrandItemsSelection::WorldX(const engine::Ref<engine::GameObject>& mark) {
    return mark ? mark->transform().position().x : 0;
}

// The cell may sit on the child itself or deeper inside it; null when it is in neither place.
BrandItem* BrandItemsSelection::CellOf(engine::GameObject& child) {
    if (auto* cell = child.GetComponent<BrandItem>()) return cell;
    return child.GetComponentInChildren<BrandItem>();
}

// With marks at -300, -100, 100 and 300, x = 50 is Centre, 200 is Inner and 400 is Outer. The
// comparisons are strict, so x = 100 exactly is Outer.
BrandItemsSelection::Band BrandItemsSelection::BandOf(float x) const {
    const float left = WorldX(m_LeftPosition), right = WorldX(m_RightPosition);
    const float outerLeft = WorldX(m_SecondLeftPosition), outerRight = WorldX(m_SecondRightPosition);
    if (x > left && x < right) return Band::Centre;
    if ((x > outerLeft && x < left) || (x > right && x < outerRight)) return Band::Inner;
    return Band::Outer;
}

// The alpha covers the whole child and changes at once, while only the name is scaled, over
// m_Duration. A child without a group or a name skips that part.
void BrandItemsSelection::Style(engine::GameObject& child, float opacity, engine::Vector3 nameScale) const {
    if (auto* group = child.GetComponent<engine::CanvasGroup>()) group->SetAlpha(opacity);
    BrandItem* cell = CellOf(child);
    if (cell && cell->brandName) engine::Tweens::Scale(cell->brandName->gameObject().transform(), nameScale, m_Duration);
}

void BrandItemsSelection::OnValueChnage() {
    if (!m_Scroll) return;
    const engine::Vector2 velocity = m_Scroll->velocity();
    if (velocity.x == 0 && velocity.y == 0) {
        // At rest on the first or last brand the scroll is clamped, so it cannot be pulled past
        // the end. The next movement makes it elastic again.
        const bool atAnEnd = !items.empty() && (tempSelectedName == items.front().brand_name ||
                                                tempSelectedName == items.back().brand_name);
        if (atAnEnd) m_Scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        return;
    }
    m_Scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    const engine::Vector3 half{0.5f, 0.5f, 1};
    for (const auto& owned : transform().gameObject().children()) {
        engine::GameObject& child = *owned;
        if (!child.activeSelf()) continue;
        switch (BandOf(child.transform().position().x)) {
            case Band::Centre:
                engine::Tweens::Scale(child.transform(), {1, 1, 1}, m_Duration);
                Style(child, 1, half);
                // Stored first, because MoveObjectInCenter centres whatever SelectedBrandItem
                // holds, not its argument.
                SelectedBrandItem = CellOf(child);
                MoveObjectInCenter(child);
                break;
            case Band::Inner: Style(child, _fadevalue, m_HideValue); break;
            case Band::Outer: Style(child, _secondFadeValue, m_SecondHideValue); break;
        }
    }
}

void BrandItemsSelection::MoveObjectInCenter(engine::GameObject& child) {
    if (!_storeView) _storeView = engine::GameObject::FindObjectOfType<StoreView>();
    if (_storeView) _storeView->_selectedBrandObject = &child;
    const engine::Vector2 v = m_Scroll ? m_Scroll->velocity() : engine::Vector2{};
    // The speed is the length over both axes: (6, 8) gives 10 and snaps, (9, 8) gives about 12.04
    // and does not. Without a scroll rect it is 0, which also snaps.
    if (std::hypot(v.x, v.y) < SNAP_SPEED && SelectedBrandItem) MoveBrandsContentToAllignCentre();
}

void BrandItemsSelection::MoveBrandsContentToAllignCentre() {
    BrandItem* selected = SelectedBrandItem.get();
    if (!selected) return;
    // Slow value changes keep arriving while a brand stays in the centre band; without this test
    // each would replay the sound and reload the list.
    if (_flag && tempSelectedName == selected->detail.brand_name) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_subcollection_swipe);
    _flag = true;
    tempSelectedName = selected->detail.brand_name;
    // Both in screen units; the content's parent is not scaled against the screen.
    const float offset = selected->transform().position().x - WorldX(m_MidPosition);
    selected->StoreBrandSelection();
    auto& content = transform();
    const engine::Ref<BrandItemsSelection> self(this);
    // A cell at 420 with the mid mark at 400 has an offset of 20, so content at -768 moves to
    // -788. The callback tests self because the carousel may be gone when the tween ends.
    engine::Tweens::MoveAnchored(content, {content.anchoredPosition().x - offset, content.anchoredPosition().y},
                                 SNAP_SECONDS)
        .OnComplete([self] {
            if (!self || !self->m_Scroll) return;
            // Off and on: the carousel forgets its inertia and its drag.
            self->m_Scroll->StopMovement();
            self->m_Scroll->SetEnabled(false);
            self->m_Scroll->SetEnabled(true);
        });
    // With the flag set, the look is applied here without band tests: every child gets the Inner
    // look, then the chosen row goes back to full. The flag is cleared so that it works once.
    if (!_onClickBrandItem) return;
    for (const auto& owned : transform().gameObject().children()) Style(*owned, _fadevalue, m_HideValue);
    engine::GameObject& chosen = selected->gameObject();
    // Style needs the content's direct child, so a cell nested in a row is swapped for its parent.
    engine::GameObject* row = chosen.parent() == &transform().gameObject() ? &chosen : chosen.parent();
    if (row) Style(*row, 1, {0.5f, 0.5f, 1});
    _onClickBrandItem = false;
}

}  // namespace game
