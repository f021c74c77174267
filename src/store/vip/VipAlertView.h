#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Text.h"

namespace game {

// A VIP notice: its texts come from its template, and both its buttons only close it.
class VipAlertView : public engine::Behaviour {
public:
    static constexpr const char* PATH = "Prefabs/Store/VipAlertView";

    void OnTapAction();
    void OnStoreButtonAction();

    engine::Ref<engine::Text> TimerText, DescritionText;  // set by the template

    static void RegisterTemplate();

private:
    void Close();
};

}  // namespace game
