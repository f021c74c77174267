/*
 * Steps the carousel on a repeating timer for as long as the component is enabled. Each tick moves
 * currentPage one page in the present direction, starts a coroutine that eases the strip towards
 * that page, and swaps the dots' sprites. The number of dots sets the range of pages, so a tick
 * without dots does nothing.
 */
#include "src/signin/launch/LaunchScreenPageScroll.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr char STEP_NAME[] = "UpdateBanner";
// Closer than this the slide is there; the lerp alone would only ever approach the target.
constexpr float ARRIVED = 0.5f;
}  // namespace

void LaunchScreenPageScroll::OnEnable() {
    engine::InvokeRepeating(*this, STEP_NAME, FIRST_STEP_SECONDS, STEP_SECONDS, [this] { UpdateBanner(); });
}

void LaunchScreenPageScroll::OnDisable() { engine::CancelInvoke(*this, STEP_NAME); }

void LaunchScreenPageScroll::UpdateBanner() {
    const int dots = static_cast<int>(pageDots.size());
    if (dots == 0) return;  // no carousel was built
    if (mIncrement && currentPage < dots) {
        ++currentPage;
        if (currentPage > dots - 1) {
            // Running past the end turns round at once: with three dots, page 2 steps to 3 and
            // lands on 1, heading back. The max keeps a single dot on page 0.
            currentPage = std::max(dots - 2, 0);
            mIncrement = false;
        }
    } else if (!mIncrement && currentPage >= 0) {
        --currentPage;
        if (currentPage < 0) {
            currentPage = 0;
            mIncrement = true;
        }
    }
    OnPageSelect(currentPage);
}

void LaunchScreenPageScroll::OnPageSelect(int index) {
    if (index != previousPage) {
        previousPage = index;
        // Two slides at once would pull the strip towards different targets.
        if (_slide) engine::StopCoroutine(_slide);
        _slide = engine::StartCoroutine(*this, LerpWithSpeed(SLIDE_SPEED));
    }
    Animate(index);
}

void LaunchScreenPageScroll::Animate(int index) {
    for (const auto& dot : pageDots)
        if (dot) dot->SetSprite(unSelectedSprite);
    if (index >= 0 && index < static_cast<int>(pageDots.size()) && pageDots[index])
        pageDots[index]->SetSprite(selectedSprite);
}

engine::Task LaunchScreenPageScroll::LerpWithSpeed(float speed) {
    // Later pages lie to the right, so the strip moves left: page 2 at 1536 a page gives -3072.
    const float target = -static_cast<float>(currentPage * pageDistance);
    while (panel) {
        engine::RectTransform& strip = panel->transform();
        engine::Vector2 position = strip.anchoredPosition();
        if (std::fabs(position.x - target) < ARRIVED) {
            strip.SetAnchoredPosition({target, position.y});
            break;
        }
        // Capped so that a slow frame lands on the target: 0.3 s at speed 5 would give 1.5 and
        // overshoot.
        const float t = std::min(1.0f, engine::World::Current().clock().deltaTime * speed);
        position.x += (target - position.x) * t;
        strip.SetAnchoredPosition(position);
        co_await engine::NextFrame{};
    }
    _slide = 0;
}

}  // namespace game
