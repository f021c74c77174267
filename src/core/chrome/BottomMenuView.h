#pragma once

#include "src/core/navigation/SceneType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The content scenes' bottom menu of five tabs (Home, Store, Collection, Social, News): it
// switches scenes, asks before leaving a game or feature screen and shows regular or VIP
// icons. Reached through the top bar's bottomMenu.
class BottomMenuView : public engine::Behaviour {
public:
    static constexpr int TAB_COUNT = 5;

    // Bound to the five tab buttons.
    void TapAction(int index);
    // Switches to the tab's scene and highlights it.
    void SwitchModule(int index);
    void UpdateVIPView(bool isVIPEnabled);
    // The screen's name in the leave confirmation; empty for the screens that do not ask.
    // A scene's main screen is ready: the menu follows its screen id.
    void OnSceneLoaded(SceneType scene);

    // Set by the template, by tab index.
    std::vector<engine::Ref<engine::Image>> menuActiveIcons;
    std::vector<std::shared_ptr<engine::Sprite>> vipMenuIcons;
    std::vector<std::shared_ptr<engine::Sprite>> regMenuIcons;
    // The current ScreenId as a number (11 once the top bar opens settings).
    int selectedTab = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:

    engine::Subscription _sceneLoaded;
};

}  // namespace game
