#pragma once

#include "src/model/Position.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ContestCaptainSelection;
class RemoteImageBehaviour;

// One card of the team on the captain screen; a tap makes it the captain.
class CaptainItem : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/CaptainItem";

    void SetData(Position* detail, ContestCaptainSelection* parent, bool isFlex);
    void TapAction();
    void UnselectItem();
    bool IsSelected() const;

    // Set by the template.
    engine::Ref<engine::Image> teamIcon;
    engine::Ref<RemoteImageBehaviour> playerIcon;
    engine::Ref<engine::Text> playerNameText, positionText, multiplierText;
    engine::Ref<engine::GameObject> checkMark;

private:
    engine::Ref<ContestCaptainSelection> _parent;
    Position* _detail = nullptr;  // a slot of the parent's team body
};

}  // namespace game
