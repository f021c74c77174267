#pragma once

#include "src/core/routing/BackKey.h"
#include "src/model/CoinsBundle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GridStoreCoins;
class SceneHandler;

// The coin-bundle list of the COINS tab and of the coins pop-up.
class StoreCoinsScrollView : public engine::Behaviour {
public:
    void SetData(std::vector<CoinsBundle> bundles, std::string drivenFrom, SceneHandler* sceneHandler,
                 std::function<void()> callback);
    // The close callback when set, button_tap, then the pop-up goes.
    void OnCloseButtonAction();
    void RefreshGrid();

    engine::Ref<engine::GameObject> popUp;  // the pop-up's root; set by its template
    engine::Ref<GridStoreCoins> grid;       // set by the template

    std::vector<CoinsBundle> bundles;
    std::string drivenFrom;
    engine::Ref<SceneHandler> sceneHandler;
    std::function<void()> closeCallback;

protected:
    // Card hunter takes touches again once the list goes.
    void OnDisable() override;
};

// On the coins pop-up's root: the back key closes the pop-up while it exists, also while its
// list is still hidden (the server is being asked, or cannot be reached).
class StoreCoinsPopUpBackKey : public engine::Behaviour {
public:
    engine::Ref<StoreCoinsScrollView> view;  // set by the template

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();

    engine::Subscription _back;
};

}  // namespace game
