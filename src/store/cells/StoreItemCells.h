#pragma once

#include "src/model/PackDetail.h"
#include "src/model/BoxData.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

class SceneHandler;

// What the pack, box and VIP cells share: name, price, description and the highlight frame.
class StoreItemCell : public TableViewCell {
public:
    engine::Ref<engine::Text> nameText;         // set by the template
    engine::Ref<engine::Text> priceText;        // set by the template
    engine::Ref<engine::Text> descriptionText;  // set by the template
    engine::Ref<engine::GameObject> highlight;  // set by the template
    engine::Ref<engine::GameObject> shineObject;  // the loading shine; set by the template
    std::string _drivenFrom;
    engine::Ref<SceneHandler> _sceneHandler;

protected:
    void SetView(const std::string& name, double price, const std::string& description, bool isHighlight);
};

}  // namespace game
