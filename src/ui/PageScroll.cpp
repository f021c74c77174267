/*
 * Snaps a dragged panel to a page and glides it there over several frames. Ending a drag picks the
 * page from the panel's offset, while OnPageSelect takes the given index as it is; both then start
 * a glide toward minus currentPage times pageDistance. One glide id is kept, so a new drag, a new
 * glide or disabling stops the running one before two could move the panel at once.
 */
#include "src/ui/PageScroll.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float ARRIVED = 0.01f;
}  // namespace

// Moves at most one page per drag, however far it went. With pageDistance 1000, changeValue 20 and
// currentPage 2, a position below -2020 gives 3, one above -1980 gives 1, and those between stay
// at 2.
int PageScroll::TargetPage(float positionX, int currentPage, int pageDistance, int changeValue) {
    const float shown = static_cast<float>(currentPage) * static_cast<float>(pageDistance);
    if (positionX < -(shown + static_cast<float>(changeValue))) return currentPage + 1;
    if (positionX > static_cast<float>(changeValue) - shown) return currentPage - 1;
    return currentPage;
}

engine::Task PageScroll::Glide(engine::Ref<engine::RectTransform> panel, float targetX, float speed) {
    for (;;) {
        co_await engine::NextFrame{};
        // The panel may be destroyed between frames, so it is checked after each wait.
        if (!panel) co_return;
        auto position = panel->anchoredPosition();
        if (position.x != targetX) {
            // Covers a share of the rest: at 0.02 s and speed 10, a way from 0 to -1000 goes to
            // -200, then -360. The cap of 1 prevents overshooting on a long frame.
            const float next = position.x + (targetX - position.x) * std::min(engine::Time::deltaTime() * speed, 1.0f);
            // Within a hundredth of a unit it is there: the steps shrink toward it without end.
            position.x = std::abs(targetX - next) < ARRIVED ? targetX : next;
        }
        panel->SetAnchoredPosition(position);
        if (position.x == targetX) co_return;
    }
}

void PageScroll::Update() {
    if (panel) positionX = panel->anchoredPosition().x;
}

void PageScroll::OnDisable() { StopGlide(); }

void PageScroll::OnBeginDrag(engine::PointerEventData&) {
    dragging = true;
    if (soundManager) soundManager->PlaySound(ESoundEffect::generic_swipe);
    StopGlide();
}

void PageScroll::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    // Read again, since the panel may have moved after the last Update.
    if (panel) positionX = panel->anchoredPosition().x;
    int target = TargetPage(positionX, currentPage, pageDistance, changeValue);
    target = std::max(target, 0);
    if (target >= count) target = count - 1;
    // With count 0 the line above gives -1, and this brings it back to 0.
    target = std::max(target, 0);
    const bool changed = target != currentPage;
    currentPage = target;
    // Runs even when the page is unchanged, to pull the panel back after a short drag.
    StartGlide();
    if (changed) Animate(target);
}

void PageScroll::OnPageSelect(int index) {
    if (index != currentPage) {
        currentPage = index;
        StopGlide();
        StartGlide();
    }
    Animate(index);
}

void PageScroll::Animate(int index) {
    // Clearing the whole row first means the old page need not be known; an index without a dot
    // leaves none selected.
    for (auto& dot : pageDots)
        if (dot) dot->SetSprite(unSelectedSprite);
    if (index >= 0 && index < static_cast<int>(pageDots.size()) && pageDots[static_cast<std::size_t>(index)])
        pageDots[static_cast<std::size_t>(index)]->SetSprite(selectedSprite);
}

void PageScroll::StartGlide() {
    StopGlide();
    // Fixed when the glide starts, so a later change of currentPage needs a new glide.
    const float targetX = -static_cast<float>(currentPage) * static_cast<float>(pageDistance);
    _glide.value = engine::StartCoroutine(*this, Glide(panel, targetX, GLIDE_SPEED));
}

void PageScroll::StopGlide() {
    if (_glide.value) engine::StopCoroutine(_glide.value);
    _glide.value = 0;
}

}  // namespace game
