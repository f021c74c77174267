/*
 * Adds a repeating page change and coloured dots to the base pager; the timer runs from
 * EnableAutoScroll until the object is disabled or destroyed.
 */
#include "src/home/screen/AdsInfinitePageScroll.h"

#include "src/ui/Theme.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

void AdsInfinitePageScroll::EnableAutoScroll() {
    // Drops a running timer first, so calling this again restarts the wait instead of doubling the
    // pace.
    engine::CancelInvoke(*this, CHANGE_PAGE);
    engine::InvokeRepeating(*this, CHANGE_PAGE, FIRST_AUTO_SECONDS, AUTO_SECONDS, [this] { ChangePage(); });
}

void AdsInfinitePageScroll::Animate(int index) {
    InfinitePageScroll::Animate(index);
    // The index may run past the last page: 4 of 3 pages marks dot 1.
    const int shown = totalCount == 0 ? index : index % totalCount;
    for (int i = 0; i < static_cast<int>(pageDots.size()); ++i)
        if (pageDots[static_cast<std::size_t>(i)])
            pageDots[static_cast<std::size_t>(i)]->SetColor(i == shown ? Theme::Primary : Theme::TextMuted);
}

void AdsInfinitePageScroll::OnDisable() {
    engine::CancelInvoke(*this, CHANGE_PAGE);
    InfinitePageScroll::OnDisable();
}

void AdsInfinitePageScroll::OnDestroy() { engine::CancelInvoke(*this); }

}  // namespace game
