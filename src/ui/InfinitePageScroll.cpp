/*
 * Moves a strip of items page by page, by drag or by a repeating timer, and keeps it endless by
 * moving the item at one end to the other. currentPage grows without wrapping, and only the dots
 * reduce it to the real count. A drag cancels timer and glide; its end picks the page, glides
 * there and restarts the timer.
 */
#include "src/ui/InfinitePageScroll.h"

#include "src/ui/PageScroll.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void InfinitePageScroll::Update() {
    if (panel) positionX = panel->anchoredPosition().x;
}

void InfinitePageScroll::OnDisable() { StopGlide(); }

void InfinitePageScroll::OnBeginDrag(engine::PointerEventData&) {
    dragging = true;
    engine::CancelInvoke(*this);
    StopGlide();
}

void InfinitePageScroll::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    if (panel) positionX = panel->anchoredPosition().x;
    // Never below page 0, even if the drag points further back.
    const int target = std::max(PageScroll::TargetPage(positionX, currentPage, pageDistance, changeValue), 0);
    const bool changed = target != currentPage;
    // Must come before currentPage is updated, since the direction is the comparison with the old
    // page.
    if (changed) ChangeItems(target > currentPage);
    currentPage = target;
    StartGlide();
    if (changed) Animate(target);
    StartAutoAdvance();
}

void InfinitePageScroll::StartAutoAdvance() {
    // Cancelled first, so repeated calls leave a single timer.
    engine::CancelInvoke(*this, CHANGE_PAGE);
    engine::InvokeRepeating(*this, CHANGE_PAGE, FIRST_ADVANCE_SECONDS, ADVANCE_SECONDS, [this] { ChangePage(); });
}

void InfinitePageScroll::ChangePage() {
    if (!dragging) OnPageSelect(currentPage + 1);
}

void InfinitePageScroll::OnPageSelect(int index) {
    if (index != currentPage) {
        currentPage = index;
        StopGlide();
        StartGlide();
        ChangeItems(true);
    }
    Animate(index);
}

void InfinitePageScroll::Animate(int index) {
    for (auto& dot : pageDots)
        if (dot) dot->SetSprite(unSelectedSprite);
    // Page 7 of 3 items lights dot 1; a count of 0 skips the modulo, which would divide by zero.
    const int shown = totalCount == 0 ? index : index % totalCount;
    if (shown >= 0 && shown < static_cast<int>(pageDots.size()) && pageDots[static_cast<std::size_t>(shown)])
        pageDots[static_cast<std::size_t>(shown)]->SetSprite(selectedSprite);
}

void InfinitePageScroll::ChangeItems(bool isLeftMoving) {
    if (!panel || panel->gameObject().childCount() == 0) return;
    auto& strip = panel->gameObject();
    if (isLeftMoving) {
        // Read before the reorder, after which the last child would be the moved item itself.
        const float lastX = strip.GetChild(strip.childCount() - 1).transform().localPosition().x;
        auto& first = strip.GetChild(0);
        first.SetAsLastSibling();
        const auto position = first.transform().localPosition();
        first.transform().SetLocalPosition({lastX + ITEM_SHIFT, position.y, 0});
    } else {
        const float firstX = strip.GetChild(0).transform().localPosition().x;
        auto& last = strip.GetChild(strip.childCount() - 1);
        last.SetAsFirstSibling();
        const auto position = last.transform().localPosition();
        last.transform().SetLocalPosition({firstX - ITEM_SHIFT, position.y, 0});
    }
}

void InfinitePageScroll::StartGlide() {
    StopGlide();
    // The strip moves left as pages advance: page 2 at a distance of 300 lies at x = -600.
    const float targetX = -static_cast<float>(currentPage) * static_cast<float>(pageDistance);
    _glide.value = engine::StartCoroutine(*this, PageScroll::Glide(panel, targetX, GLIDE_SPEED));
}

void InfinitePageScroll::StopGlide() {
    if (_glide.value) engine::StopCoroutine(_glide.value);
    // Zero means no glide is running, so a second stop does nothing.
    _glide.value = 0;
}

}  // namespace game
