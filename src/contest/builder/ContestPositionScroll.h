#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class ContestTeamCreation;

// The carousel of position labels: the label nearest the centre, or a tapped one, snaps into
// the middle, and 0.3 s later the builder switches to it.
class ContestPositionScroll : public engine::Behaviour {
public:
    static constexpr float LABEL_WIDTH = 200;
    static constexpr float SNAP_SPEED = 12;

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
    void Restyle();

    engine::Subscription _scrolled;
};

}  // namespace game
