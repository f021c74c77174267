#pragma once

#include "src/core/routing/BackKey.h"
#include "src/core/seams/ScreenOffers.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The trade tutorial's steps; their names are the preference keys of the steps done.
enum class State { PowerRank = 0, Filter = 1, CardSelect = 2, DuplicateCardSelect = 3, CardConfirm = 4 };
const char* StateName(State state);

// Coordinates the trade tutorial; instance is absent whenever no trade tutorial screen exists.
class TradeTutorialController : public engine::Behaviour, public TradeTutorial {
public:
    static inline engine::Ref<TradeTutorialController> instance;

    // The overlay exists and its tutorial object is active in the scene.
    bool IsShowingTutorial() const override;
    // No mark of the step yet; in the arena the marks carry "_a", read and written alike.
    bool CanShowTutorial(const std::string& state) const;
    std::string KeyFor(const std::string& state) const override { return Isareana ? state + "_a" : state; }
    void ShowTutorial(State tutorialState, engine::GameObject* highlightObject);
    void ShowTutorialStep(const std::string& step, engine::GameObject* highlight) override;
    void DisableTutorial() override;
    void OnNextButtonAction();

    engine::Ref<engine::GameObject> tutorialOverlay;  // set by the template
    engine::Ref<engine::GameObject> tutorialObject;   // set by the template
    engine::Ref<engine::Text> stepText;
    engine::Ref<engine::GameObject> arenaNextButtonObject;
    bool Isareana = false;
    State currentTutorialState = State::CardSelect;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Subscription _back;
};

}  // namespace game
