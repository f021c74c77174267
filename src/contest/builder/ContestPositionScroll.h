#pragma once

#include "src/contest/builder/CarouselWindows.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class ContestTeamCreation;

// The carousel of position labels: the label in the centre window once a scroll slows down, or
// a tapped one, snaps into the middle, and 0.3 s later the builder switches to it.
class ContestPositionScroll : public engine::Behaviour {
public:
    static constexpr float LABEL_WIDTH = 200;
    static constexpr float SNAP_SPEED = 12;
    static constexpr float DURATION = 0.15f;
    // The chosen label at full size; the others a little smaller.
    static constexpr float SELECTED_SCALE = 1.0f;
    static constexpr float HIDE_SCALE = 0.6f / 0.7f;

    void ShiftContentToStartPosition(const std::vector<std::string>& codes);
    // A tap on the label of code.
    void Select(const std::string& code);
    void MovePositionContentToAllignCentre();
    void CallAPI();

    std::string selectedPosition;
    std::string tempSelectedName;
    std::vector<std::string> playerPositions;
    float _initialPosition = 0;
    // Set by the template.
    engine::Ref<ContestTeamCreation> m_TeamCreation;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<engine::Text>> labels;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChange();
    // Styles each label by its window; with choose, answers the code in the centre window.
    std::string Restyle(bool choose);
    void SelectedStyle();
    void Snapped();
    static void Style(engine::Text& label, CarouselWindow window);

    engine::Subscription _scrolled;
};

}  // namespace game
