#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <string>

namespace game {

// The fumble pop-up of the mystery-box game: pay (or play free) to keep going, or quit.
class BustCardPopUp : public engine::Behaviour {
public:
    // Fills the pop-up; the callback hears 1 for a continue, 0 for a quit.
    void SetData(const std::string& _description, int _price, int totalPack, int totalVIP, int totalCoins, int totalSleeves,
                 std::function<void(int)> callback);
    // Runs the button callback with 1 and destroys the pop-up.
    void OnCoinPlayAction();
    // Runs the button callback with 0 and destroys the pop-up (also the back key's action).
    void OnQuitAction();

    std::function<void(int)> buttonCallback;  // may be empty
    // Set by the template.
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> coinIconObject;
    engine::Ref<engine::GameObject> leftButtonObject;
    std::array<engine::Ref<engine::Text>, 4> countTexts;          // packs, coins, VIP, covers
    std::array<engine::Ref<engine::CanvasGroup>, 4> rewardGroups;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(int value);
    engine::Subscription _back;
};

}  // namespace game
