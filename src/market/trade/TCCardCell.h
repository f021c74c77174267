#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>

namespace engine {
class Texture;
}

namespace game {

class RemoteImageBehaviour;

// The small card picture of the trade card strips: a remote thumbnail with a NEED tag, whose
// tap opens the full card.
class TCCardCell : public engine::Behaviour {
public:
    // Binds card; the caller's record reads haveIt true afterwards (the full view shows it owned).
    void SetData(Card& card);
    void ResetData();
    void DownloadSprite();
    void TapAction();

    const std::optional<Card>& CardItem() const { return cardItem; }

    engine::Ref<RemoteImageBehaviour> image;  // set by the template
    std::shared_ptr<engine::Texture> defaultTexture;
    std::shared_ptr<engine::Texture> placeHolderTexture;
    engine::Ref<engine::GameObject> needTagObject;
    std::optional<Card> cardItem;
    bool isTapped = false;

private:
    void ShowTexture(const std::shared_ptr<engine::Texture>& texture);
    int _binding = 0;  // a load finishing after a reset or rebinding shows nothing of it
};

}  // namespace game
