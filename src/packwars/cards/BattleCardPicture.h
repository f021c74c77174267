#pragma once

#include "src/model/Card.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

// A card of the battle drawn as a picture: the album's card face, built over this object the
// first time a card is shown. The empty mark shows while there is no card, and stays when the
// album's card views are not there.
class BattleCardPicture : public engine::Behaviour {
public:
    // Shows card, or the empty mark for none.
    void Show(const Card* card);
    bool HasFace() const { return static_cast<bool>(_face); }

    // Set by the template.
    float width = 180;
    float height = 252;
    bool popIn = false;  // a newly shown card grows into place
    engine::Ref<engine::GameObject> emptyMark;

private:
    engine::Ref<engine::GameObject> _face;
    std::string _shownCardId;
};

}  // namespace game
