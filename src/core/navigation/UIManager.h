#pragma once

#include "src/core/navigation/ScreenId.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace game {

class AlertViewController;
class BaseView;
class NavigationController;
class TopPanel;

// The screen frame of the run: its navigation controller (main screen and sub-screens) and
// its alert controller. One per run, on an object kept across scene loads.
class UIManager : public engine::Behaviour {
public:
    UIManager();
    ~UIManager() override;

    // The one instance, found in the loaded scenes on first use; null when there is none.
    static UIManager* Instance();

    // Creates the two controllers; once, before any screen is made.
    void Init();
    // The scene's main screen from the template at fullPath, once it has loaded.
    void CreateScreen(const std::string& fullPath, ScreenId id, engine::GameObject* parent, TopPanel* topPanel);
    // A sub-screen over the main screen, made at once so the caller can hand it its data;
    // null when the template is unknown or no navigation controller exists.
    engine::GameObject* CreateSubScreen(const std::string& fullPath, int indexFromLast, bool canDisbleParent);
    void BackToPreviousScreen();
    void DismissAllSubviews(const std::any& data);
    int GetSubViewCount() const;
    ScreenId GetCurrentScreenID() const;
    BaseView* CurrentView() const;
    void SetNavigationalTopPanel(TopPanel* topPanel);
    void SetNavigationalTopCanvas(engine::GameObject* topCanvas);
    void LogoutAction();

    // Null before Init.
    NavigationController* UINatigationController() const { return _navigationController.get(); }
    AlertViewController* alertViewController() const { return _alertViewController.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<NavigationController> _navigationController;
    std::unique_ptr<AlertViewController> _alertViewController;
};

}  // namespace game
