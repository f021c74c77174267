#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// The contest info pop-up: the help text of the contest hub.
class InfoPanelPopup : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/InfoPanel";

    void SetInfo(const std::string& text);
    // button_tap, the mini-games panel hears of it when there is one, then the pop-up goes.
    void CloseButtonAction();

    std::function<void()> onInfoPopupClosed;  // the mini-games panel's, when one opened it
    engine::Ref<engine::Text> infoText;       // set by the template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
