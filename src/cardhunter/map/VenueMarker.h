#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A venue's marker on the map: lit while the user is near, with the venue's countdown.
class VenueMarker : public engine::Behaviour {
public:
    void SetNear(bool near);
    bool Near() const { return _near; }

    engine::Ref<engine::Image> card;
    engine::Ref<engine::Text> glyph;
    engine::Ref<engine::Text> countdown;

protected:
    void Update() override;

private:
    bool _near = false;
};

}  // namespace game
