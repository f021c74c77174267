/*
 * Runs one reward pop-up from entry to exit, driven by animation events with time limits behind
 * them. SetData fills the texts and fires the entry trigger, the coin step credits coins and
 * enables the button, ButtonAction fires the exit trigger, and AnimationEnd clears the cards and
 * reports through the callback. That callback may refill this same view for the next reward, so
 * SetData resets the two flags that let the coin step and the end run once per reward.
 */
#include "src/minigames/rewards/MysteryRewardPopUpView.h"

#include "src/core/GameServices.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/rewards/MysteryCard.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

// Built on first use and then shared. Each trigger has the name of its state and can enter it from
// any state, so a refilled pop-up can go from an exit state back to an entry state.
std::shared_ptr<const engine::AnimatorController> MysteryRewardPopUpView::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using Mode = engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        c->AddState({"Packs", 1.2f, false, 1, {{0.8f, "ShowCoinAnimation"}, {1.0f, "ShowCards"}}});
        c->AddState({"NonPacks", 1.0f, false, 1, {{0.8f, "ShowCoinAnimation"}}});
        c->AddState({"ExitPacks", 0.4f, false, 1, {{0.4f, "AnimationEnd"}}});
        c->AddState({"ExitNonPacks", 0.4f, false, 1, {{0.4f, "AnimationEnd"}}});
        for (const char* trigger : {"Packs", "NonPacks", "ExitPacks", "ExitNonPacks"}) {
            c->AddTrigger(trigger);
            c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), trigger, {{Mode::If, trigger}}});
        }
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void MysteryRewardPopUpView::Awake() {
    if (!animator) return;
    _events.value.push_back(animator->RegisterEvent("ShowCoinAnimation", [this](const auto&) { ShowCoinAnimation(); }));
    _events.value.push_back(animator->RegisterEvent("ShowCards", [this](const auto&) { ShowCards(); }));
    _events.value.push_back(animator->RegisterEvent("AnimationEnd", [this](const auto&) { AnimationEnd(); }));
}

void MysteryRewardPopUpView::SetData(const BaseReward& _reward, std::vector<Card> claimedCardsList,
                                     std::function<void(int, int)> buttonAction, int index, bool isLast) {
    // Stays off until the coin step, so the player can't leave the reward before its coins are
    // credited.
    if (nextButton) nextButton->SetInteractable(false);
    _index = index;
    _claimedCardsList = std::move(claimedCardsList);
    reward = _reward;
    callBack = std::move(buttonAction);
    _coinStepDone = false;
    _ended = false;
    if (scrollObject) scrollObject->SetActive(false);
    if (buttonTitleText) buttonTitleText->SetText(isLast ? "CONTINUE" : "NEXT REWARD");
    SetRewardData(reward.RewardType(), reward.cnt);
    engine::Invoke(*this, "Celebrate", 1.5f, [] { GameServices::Current().PlaySound(ESoundEffect::mysterybox_final_rewards_popup); });
    // This also serves a reward kind without a text: SetRewardData then fires no trigger, and only
    // this limit enables the button.
    engine::Invoke(*this, "CoinStepLimit", EVENT_TIME_LIMIT, [this] { ShowCoinAnimation(); });
}

void MysteryRewardPopUpView::SetRewardData(CommonRewardType rewardType, int count) {
    if (rewardDescriptionText) rewardDescriptionText->SetText("");
    if (rewardImage) rewardImage->SetSprite(MiniGameHost::RewardSprite(rewardType));
    if (rewardGlyph) rewardGlyph->SetText(MiniGameRewardGlyph(rewardType));
    const auto text = RewardPopUpTextFor(game, rewardType, count);
    if (!text) return;
    if (titleText) titleText->SetText(text->title);
    if (rewardValueText) rewardValueText->SetText(text->value);
    if (animator) animator->SetTrigger(text->trigger);
}

void MysteryRewardPopUpView::ShowCoinAnimation() {
    // The animation event and the time limit may both arrive; the first one wins, so coins are
    // credited once.
    if (_coinStepDone) return;
    _coinStepDone = true;
    engine::CancelInvoke(*this, "CoinStepLimit");
    if (nextButton) nextButton->SetInteractable(true);
    if (reward.RewardType() == CommonRewardType::Coins)
        MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, reward.cnt, game == MiniGame::KickTacToe ? "KTT" : "Mystery Box", false);
    // A pack's cards are shown from here too, in case the ShowCards event never comes.
    if (reward.RewardType() == CommonRewardType::Pack) ShowCards();
}

void MysteryRewardPopUpView::ShowCards() {
    if (scrollObject) scrollObject->SetActive(true);
    // The first call fills the grid; a later one finds children there and adds no second set.
    if (!cardsContent || !cardsContent->children().empty()) return;
    for (const Card& card : _claimedCardsList) {
        engine::GameObject* tile = engine::Resources::Instantiate(MysteryCard::TEMPLATE_PATH, cardsContent.get());
        if (auto* view = tile ? tile->GetComponent<MysteryCard>() : nullptr) view->SetView(card);
    }
}

void MysteryRewardPopUpView::ButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (nextButton) nextButton->SetInteractable(false);
    if (animator) animator->SetTrigger(reward.RewardType() == CommonRewardType::Pack ? "ExitPacks" : "ExitNonPacks");
    engine::Invoke(*this, "EndLimit", EVENT_TIME_LIMIT, [this] { AnimationEnd(); });
}

void MysteryRewardPopUpView::AnimationEnd() {
    if (_ended) return;
    // Set before the callback runs, because SetData clears it for the next reward; set afterwards,
    // it would block that reward's end.
    _ended = true;
    engine::CancelInvoke(*this, "EndLimit");
    if (cardsContent)
        for (const auto& child : cardsContent->children()) engine::Destroy(*child);
    // Calls a copy, since the callback can lead to SetData, which replaces callBack while it is
    // still running.
    const auto callback = callBack;
    if (callback) callback(_index, reward.RewardType() == CommonRewardType::VIP ? reward.cnt : 0);
}

}  // namespace game
