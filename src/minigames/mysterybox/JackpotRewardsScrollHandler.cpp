/*
 * Drives a scrolling strip from two sides: a repeating timer that slides the content one column a
 * tick, and the player's drags. Load counts the columns, listens to the scroll position to pick
 * the direction and starts the timer. A drag stops both the timer and the running tween; its end
 * tweens to the place SettleX works out and restarts the timer. isDragging holds the ticks back
 * until that settling tween is done.
 */
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>

namespace game {

namespace {

constexpr float EVERY = 2.0f;
constexpr float FIRST = 3.0f;
constexpr float AFTER_DRAG = 5.0f;
constexpr float MOVE_TIME = 0.5f;

}  // namespace

float JackpotRewardsScrollHandler::SettleX(float p, int columns, float w, float s, float contentWidth, bool leftToRight) {
    // With w 490, s 20, four columns and p 0.4, a is ceil(1.6) = 2 and column is 255 - 500 * 2 =
    // -745.
    const float a = std::ceil(p * static_cast<float>(columns));
    const float column = (w + s) * 0.5f - (w + s * 0.5f) * a;
    if (leftToRight) return p >= 1 ? -(contentWidth - w * 0.5f) : column;
    return p <= 0 ? -w * 0.5f : column;
}

void JackpotRewardsScrollHandler::Load() {
    isLoaded = true;
    const int tiles = contentTrans ? static_cast<int>(contentTrans->gameObject().children().size()) : 0;
    // Two rows share a column and a half rounds up, so 7 tiles give 4 columns.
    columnCount = static_cast<int>(std::lround(tiles * 0.5));
    if (contentTrans) {
        contentTrans->SetAnchorMin({0.5f, 0.5f});
        contentTrans->SetAnchorMax({0.5f, 0.5f});
    }
    if (jackpotScroll)
        _position.value = jackpotScroll->onValueChanged.Subscribe([self = engine::Ref(this)](engine::Vector2 position) {
            if (self) self->FollowPosition(position);
        });
    StartAdvancing(FIRST);
}

void JackpotRewardsScrollHandler::OnDisable() { engine::CancelInvoke(*this, "Advance"); }

void JackpotRewardsScrollHandler::StartAdvancing(float first) {
    // Cancelling first keeps a second call from leaving two timers running.
    engine::CancelInvoke(*this, "Advance");
    engine::InvokeRepeating(*this, "Advance", first, EVERY, [this] { Advance(); });
}

void JackpotRewardsScrollHandler::FollowPosition(engine::Vector2 position) {
    // Between 0.05 and 0.95 the direction stays as it was, so the strip runs on to the far end
    // before it turns.
    if (position.x >= 0.95f) isLeftToRight = true;
    else if (position.x <= 0.05f) isLeftToRight = false;
}

void JackpotRewardsScrollHandler::Advance() {
    if (isDragging || !contentTrans) return;
    const engine::Vector2 at = contentTrans->anchoredPosition();
    const float step = rewardItemCellWidth + spacing;
    engine::Tweens::MoveAnchored(*contentTrans, {isLeftToRight ? at.x + step : at.x - step, at.y}, MOVE_TIME);
}

void JackpotRewardsScrollHandler::OnBeginDrag(engine::PointerEventData&) {
    engine::CancelInvoke(*this, "Advance");
    if (contentTrans) engine::Tweens::Kill(*contentTrans);
    isDragging = true;
}

void JackpotRewardsScrollHandler::OnEndDrag(engine::PointerEventData&) {
    if (!contentTrans || !jackpotScroll) {
        isDragging = false;
        return StartAdvancing(AFTER_DRAG);
    }
    const float p = jackpotScroll->horizontalNormalizedPosition();
    moveX = SettleX(p, columnCount, rewardItemCellWidth, spacing, contentTrans->rect().width, isLeftToRight);
    jackpotScroll->StopMovement();
    const engine::Vector2 at = contentTrans->anchoredPosition();
    // isDragging stays true until this tween ends, which takes 0.5 s and so falls well inside the
    // 5 s before the next tick.
    engine::Tweens::MoveAnchored(*contentTrans, {moveX, at.y}, MOVE_TIME).OnComplete([self = engine::Ref(this)] {
        if (self) self->isDragging = false;
    });
    StartAdvancing(AFTER_DRAG);
}

}  // namespace game
