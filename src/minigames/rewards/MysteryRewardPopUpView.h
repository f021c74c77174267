#pragma once

#include "src/minigames/rewards/RewardPopUpTexts.h"
#include "src/model/Card.h"
#include "src/model/Reward.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// The reward pop-up of both mini-games, refilled for each reward of a claim: it animates in,
// credits won coins at its coin step, shows the won cards for a pack, and animates out when
// its button is pressed. Steps whose animation event never comes are taken after a time
// limit, so that the sequence always ends.
class MysteryRewardPopUpView : public engine::Behaviour {
public:
    static constexpr float EVENT_TIME_LIMIT = 4.0f;

    void SetData(const BaseReward& reward, std::vector<Card> claimedCardsList, std::function<void(int index, int vipHours)> buttonAction,
                 int index, bool isLast);
    void SetRewardData(CommonRewardType rewardType, int count);
    // Animation events.
    void ShowCoinAnimation();
    void ShowCards();
    void AnimationEnd();
    void ButtonAction();

    // The pop-up's state machine: the entry and exit triggers with their events.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    MiniGame game = MiniGame::MysteryBox;
    // Set by the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> rewardValueText;
    engine::Ref<engine::Text> rewardDescriptionText;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardGlyph;
    engine::Ref<engine::Text> buttonTitleText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> scrollObject;
    engine::Ref<engine::GameObject> cardsContent;
    engine::Ref<engine::Animator> animator;

    std::vector<Card> _claimedCardsList;
    int _index = 0;
    BaseReward reward;
    bool CoinStepDone() const { return _coinStepDone; }

protected:
    void Awake() override;

private:
    bool _coinStepDone = false;
    bool _ended = true;
    std::function<void(int, int)> callBack;
    engine::detail::NotCopied<std::vector<engine::Subscription>> _events;
};

}  // namespace game
