#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The title row of a tips list.
class TipsHeaderCell : public engine::Behaviour {
public:
    static constexpr float DROP = 10;  // its box sits this far below where the list puts it

    // Shows the title in upper case.
    void SetData(const std::string& title);

    // Set by the template.
    engine::Ref<engine::Text> middletTitleText;
    engine::Ref<engine::RectTransform> rectTrans;

protected:
    void Start() override;
};

}  // namespace game
