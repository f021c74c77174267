#pragma once

#include "src/model/PackDetail.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class RemoteImageBehaviour;

// A battle pack the user owns; a tap plays it.
class InventoryPackItemPW : public engine::Behaviour {
public:
    void Load(const PackDetail& pack, int position);
    void TapAction();

    // Set by the template.
    engine::Ref<engine::Text> nameText, descriptionText, positionText;
    engine::Ref<RemoteImageBehaviour> picture;
    std::vector<std::string> pack_ids;

protected:
    void OnDisable() override { pack_ids.clear(); }

private:
    PackDetail item;
};

}  // namespace game
