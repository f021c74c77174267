#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Ref.h"

#include <optional>

namespace game {

class SettingsTableView;

// The settings scene's main screen: the settings list, whose rows follow the user's record.
class SettingsView : public MosvalBase {
public:
    // The top bar's left button steps back from a sub-screen, and does nothing on the settings.
    TopBarLeft LeftButtonAnswer(int subViews) override { return subViews > 0 ? TopBarLeft::Back() : TopBarLeft::Nothing(); }
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/SettingsPanel";

    void OnAddSubView() override;
    void OnRemoveLastSubView() override;

    engine::Ref<SettingsTableView> settingsTableView;  // set by the template
    std::optional<UserDetailsResponseModel> userdetails;

protected:
    void Start() override;
};

// Registers the settings screen over its plain placeholder, with its sub-screens and overlays.
void RegisterSettingsTemplates();
// The contact form, the promo code, the terms and the referral screens.
void RegisterSettingsSubScreenTemplates();
// Registers the FAQ list with its row, and the FAQ and privacy-policy pages.
void RegisterSettingsPageTemplates();
void RegisterContactSupportTemplate();

}  // namespace game
