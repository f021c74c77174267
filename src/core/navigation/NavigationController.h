#pragma once

#include "src/core/navigation/ScreenDetail.h"
#include "src/core/navigation/ScreenId.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"

#include <any>
#include <string>
#include <vector>

namespace game {

class BaseView;
class TopPanel;
class TransitionAnimation;
class UIManager;

// The screens of the current scene: the main screen (the screen stack, at most one entry) and
// the sub-screens stacked over it. Owned by UIManager, whose object runs its template loads.
class NavigationController {
public:
    explicit NavigationController(UIManager& owner);

    // Makes the template at fullPath the scene's main screen under parent once it has loaded;
    // nothing when that screen id is already on top.
    void LoadScreen(ScreenId viewID, const std::string& fullPath, engine::GameObject* parent, TopPanel* topPanel);
    // Opens a sub-screen over the main screen at once; null when the template is unknown.
    // index 0 or 1 puts it on top, 2 just below the main screen's previous last child.
    engine::GameObject* LoadSubScreen(const std::string& fullPath, int index, bool canDisbleParent);
    // Pops the top sub-screen (the back key and the top bar's back button).
    void GoToPreviousScreen();
    // Pops and destroys every sub-screen, then tells the main screen.
    void DismissAllSubviews(const std::any& data);
    // Forgets both stacks; the scene switch of the log-out removes the objects.
    void LogoutViews();

    // The top entry's id; None when the screen stack is empty.
    ScreenId GetCurrentScreenID() const;
    int GetSubviewCount() const;
    BaseView* CurrentView() const;
    // A transition overlay is registered and still running.
    bool IsTransitionRunning() const;
    // The overlay's closing animation has ended: the main screen hears of it.
    void TransitionCompleted();

    engine::Ref<BaseView> currentView;
    engine::Ref<TopPanel> topPanel;
    engine::Ref<engine::GameObject> topCanvasTrans;
    engine::Ref<engine::GameObject> alertCanvasTrans;
    engine::Ref<TransitionAnimation> transitionAnimation;

private:
    engine::Task LoadTemplate(std::string fullPath, engine::Ref<engine::GameObject> parent, bool hasParent);
    void Place(const engine::Template* screenTemplate, const std::string& fullPath, engine::GameObject* parent);
    // The Settings image on the top bar's left button, and the main screen's OnRemoveLastSubView.
    void OnLastSubViewRemoved();

    engine::Ref<UIManager> _owner;
    std::vector<ScreenDetail> _screenViewStack;
    std::vector<engine::Ref<engine::GameObject>> _subScreenViewStack;
};

}  // namespace game
