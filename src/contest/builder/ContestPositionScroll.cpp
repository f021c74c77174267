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
    _initialPosition = content->transform().anchoredPosition().x;
    Select(codes.front());
}

void ContestPositionScroll::Select(const std::string& code) {
    selectedPosition = code;
    MovePositionContentToAllignCentre();
}

void ContestPositionScroll::OnValueChange() {
    if (!scroll || !content || scroll->isDragging() || playerPositions.empty()) return;
    if (std::abs(scroll->velocity().x) >= SNAP_SPEED) return;
    const float offset = _initialPosition - content->transform().anchoredPosition().x;
    const auto index = std::clamp<long>(std::lround(offset / LABEL_WIDTH), 0, static_cast<long>(playerPositions.size()) - 1);
    selectedPosition = playerPositions[static_cast<std::size_t>(index)];
    MovePositionContentToAllignCentre();
}

void ContestPositionScroll::MovePositionContentToAllignCentre() {
    if (selectedPosition == tempSelectedName) return;
    GameServices::Current().PlaySound(ESoundEffect::collection_year_swipe);
    tempSelectedName = selectedPosition;
    const auto found = std::find(playerPositions.begin(), playerPositions.end(), selectedPosition);
    const float index = static_cast<float>(found - playerPositions.begin());
    if (scroll) scroll->StopMovement();
    if (content) {
        engine::Vector2 at = content->transform().anchoredPosition();
        at.x = _initialPosition - index * LABEL_WIDTH;
        engine::Tweens::MoveAnchored(content->transform(), at, 0.2f);
    }
    Restyle();
    engine::CancelInvoke(*this, "CallAPI");
    engine::Invoke(*this, "CallAPI", 0.3f, [this] { CallAPI(); });
}

void ContestPositionScroll::Restyle() {
    for (const auto& label : labels) {
        if (!label) continue;
        const bool selected = label->text() == selectedPosition;
        label->SetColor(selected ? Theme::Accent : Theme::TextMuted);
        const float scale = selected ? 1.0f : 0.85f;
        label->gameObject().transform().SetLocalScale({scale, scale, 1});
    }
}

void ContestPositionScroll::CallAPI() {
    if (m_TeamCreation) m_TeamCreation->GetUserCards(selectedPosition);
}

}  // namespace game
