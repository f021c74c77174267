#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

class ContestTeamCreation;
class RemoteImageBehaviour;

// One of the builder's two slot tiles of the current position.
class ContestCardCell : public engine::Behaviour {
public:
    void LoadData(const Card& data, ContestTeamCreation* handler);
    // Shows the picture once it is in; with arrived, the picture stays hidden and arrived runs
    // when it is there (a picture that never comes runs nothing).
    void SetCardImage(std::function<void()> arrived = {});
    void ShowPicture();
    // A tile that holds a card gives it back to the grid.
    void TapAction();
    void RemoveCard();

    Card card;
    bool isCardLoaded = false;
    // Set by the template.
    engine::Ref<engine::RawImage> picture;
    engine::Ref<RemoteImageBehaviour> remoteImage;
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> emptyView;

private:
    engine::Ref<ContestTeamCreation> _handler;
};

}  // namespace game
