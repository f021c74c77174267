/*
 * Turns scrolling and taps on a row of labels into one chosen position code and reports it to the
 * builder. Both routes end in MovePositionContentToAllignCentre, which slides the content to the
 * chosen label; Snapped then restyles the labels and schedules CallAPI. selectedPosition is the
 * current choice, while tempSelectedName remembers the last one snapped to.
 */
#include "src/contest/builder/ContestPositionScroll.h"

#include "src/contest/builder/ContestTeamCreation.h"
#include "src/core/GameServices.h"
#include "src/ui/Theme.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>

namespace game {

void ContestPositionScroll::OnEnable() {
    if (scroll) _scrolled = scroll->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChange(); });
}

void ContestPositionScroll::OnDisable() { _scrolled = {}; }

void ContestPositionScroll::ShiftContentToStartPosition(const std::vector<std::string>& codes) {
    playerPositions = codes;
    if (codes.empty() || !content) return;
    // The x at which the first label is centred; later offsets are measured from it, so the
    // content must still be at its start here.
    _initialPosition = content->transform().anchoredPosition().x;
    Select(codes.front());
}

void ContestPositionScroll::Select(const std::string& code) {
    selectedPosition = code;
    MovePositionContentToAllignCentre();
}

void ContestPositionScroll::OnValueChange() {
    // A change without horizontal velocity is not a user's scroll and leaves the choice alone.
    if (!scroll || !content || playerPositions.empty() || scroll->velocity().x == 0) return;
    const std::string chosen = Restyle(true);
    if (chosen.empty()) return;
    selectedPosition = chosen;
    // The snap waits for the user's finger and for the flick to slow down.
    if (!scroll->isDragging() && std::abs(scroll->velocity().x) < SNAP_SPEED) MovePositionContentToAllignCentre();
}

void ContestPositionScroll::MovePositionContentToAllignCentre() {
    // The label already snapped to gets no second sound, slide or builder call.
    if (selectedPosition == tempSelectedName) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedPosition;
    const auto found = std::find(playerPositions.begin(), playerPositions.end(), selectedPosition);
    const float index = static_cast<float>(found - playerPositions.begin());
    if (scroll) scroll->StopMovement();
    SelectedStyle();
    // A switch still waiting for the previous label is dropped, or the builder would load a
    // position the user has left.
    engine::CancelInvoke(*this, "CallAPI");
    if (!content) return Snapped();
    engine::Vector2 at = content->transform().anchoredPosition();
    // Label 2 needs the content 2 * 200 = 400 to the left of its start.
    at.x = _initialPosition - index * LABEL_WIDTH;
    engine::Tweens::Kill(content->transform());
    engine::Tweens::MoveAnchored(content->transform(), at, 0.2f).OnComplete([self = engine::Ref(this)] {
        if (self) self->Snapped();
    });
}

// The content stands still on the chosen label; the builder switches 0.3 s later.
void ContestPositionScroll::Snapped() {
    if (scroll) scroll->StopMovement();
    Restyle(false);
    engine::CancelInvoke(*this, "CallAPI");
    engine::Invoke(*this, "CallAPI", 0.3f, [this] { CallAPI(); });
}

std::string ContestPositionScroll::Restyle(bool choose) {
    std::string chosen;
    const float shift = content ? content->transform().anchoredPosition().x - _initialPosition : 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]) continue;
        // Offset of label i from the middle: with the content shifted by -400, label 2 is at 0 and
        // label 1 at -200.
        const CarouselWindow window = WindowOf(shift + static_cast<float>(i) * LABEL_WIDTH, LABEL_WIDTH);
        if (window == CarouselWindow::Centre && choose) chosen = labels[i]->text();
        Style(*labels[i], window);
    }
    return chosen;
}

// Before the content has moved: the chosen label already looks chosen.
void ContestPositionScroll::SelectedStyle() {
    for (const auto& label : labels)
        if (label) Style(*label, label->text() == selectedPosition ? CarouselWindow::Centre : CarouselWindow::Outside);
}

void ContestPositionScroll::Style(engine::Text& label, CarouselWindow window) {
    const bool centre = window == CarouselWindow::Centre;
    label.SetColor(centre ? Theme::Accent : window == CarouselWindow::Neighbour ? Theme::Text : Theme::TextMuted);
    const float scale = centre ? SELECTED_SCALE : HIDE_SCALE;
    engine::Tweens::Scale(label.gameObject().transform(), {scale, scale, 1}, DURATION);
}

void ContestPositionScroll::CallAPI() {
    if (m_TeamCreation) m_TeamCreation->GetUserCards(selectedPosition);
}

}  // namespace game
