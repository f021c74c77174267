/*
 * Runs one box from deal to close. SetMysteryData fills the content while it is hidden and plays
 * the start clip; a tap just reports the box number to the board, and the Selected, Unselected and
 * Disappear methods play the clips that can follow. The timing lives in the clips made by
 * Controller: their events come back through the handlers registered in Awake, which show the
 * reward, play sounds and tell the board when the opening has ended. Clip names are built from
 * boxNumber, so it has to be 1 to 4 and set before Play.
 */
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/MiniGameRewardGlyph.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/ui/Theme.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"

#include <string>

namespace game {

namespace {

constexpr float OPEN_SECONDS = 2.6f;

void Sound(ESoundEffect effect) { GameServices::Current().PlaySound(effect); }

}  // namespace

std::shared_ptr<const engine::AnimatorController> MysteryBoxAnimationHandler::Controller() {
    // Built on the first call and shared by every box from then on.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        for (int n = 1; n <= 4; ++n) {
            const std::string box = "MysteryBox_" + std::to_string(n);
            c->AddState({box + "_Start", 0.3f});
            // The reward shows at 1.0 s, the win check follows at 1.1 s, and the last event falls
            // on the clip's end at 2.6 s. The event names must match those registered in Awake
            // letter for letter.
            c->AddState({box, OPEN_SECONDS, false, 1,
                         {{1.0f, "OnRewardReveal"}, {1.1f, "OnBoxOpen"}, {OPEN_SECONDS, "OnEndMysteryBoxAnimationEnd"}}});
            c->AddState({box + "_small", 0.4f});
            c->AddState({box + "_small_End", 0.4f, false, 1, {{0.4f, "OnBoxClose"}}});
        }
        c->AddState({"MysteryBox_Combo_Blue_Loop", 1, true});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void MysteryBoxAnimationHandler::Awake() {
    // The template has to set boxAnimator before Awake runs, since nothing later registers the
    // clip events.
    if (!boxAnimator) return;
    auto on = [this](const char* name, void (MysteryBoxAnimationHandler::*handler)()) {
        // The callback holds a bare this, so its subscription is kept in _events, as part of the
        // component itself.
        _events.value.push_back(boxAnimator->RegisterEvent(name, [this, handler](const engine::AnimationEvent&) { (this->*handler)(); }));
    };
    on("OnRewardReveal", &MysteryBoxAnimationHandler::OnRewardReveal);
    on("OnBoxOpen", &MysteryBoxAnimationHandler::OnBoxOpen);
    on("OnEndMysteryBoxAnimationEnd", &MysteryBoxAnimationHandler::OnEndMysteryBoxAnimationEnd);
    on("OnBoxClose", &MysteryBoxAnimationHandler::OnBoxClose);
    on("OnComletionComboStartAnimation", &MysteryBoxAnimationHandler::OnComletionComboStartAnimation);
}

void MysteryBoxAnimationHandler::SetMysteryData(int _boxNumber, MysteryGamePlay* gamePlay, int levelType,
                                                const MysteryBasket& basket) {
    const CommonRewardType kind = basket.RewardType();
    // A single pack or coin reward shows no number, but a single cover, sleeve or VIP reward shows
    // "1".
    const bool counted = basket.cnt > 1 || kind == CommonRewardType::HardCovers || kind == CommonRewardType::Sleeves ||
                         kind == CommonRewardType::VIP;
    if (countText) countText->SetText(counted ? std::to_string(basket.cnt) : "");
    _parent = engine::Ref<MysteryGamePlay>(gamePlay);
    boxNumber = _boxNumber;
    rewardType = kind;
    if (rewardIcon) {
        // A box can be dealt again, so the size and colour that a downloaded picture left behind
        // are set back first.
        rewardIcon->transform().SetSizeDelta({256, 256});
        rewardIcon->SetSprite(MiniGameHost::RewardSprite(kind));
        rewardIcon->SetColor(kind == CommonRewardType::Fumble ? Theme::Danger : Theme::Secondary);
    }
    if (rewardGlyph) rewardGlyph->SetText(MiniGameRewardGlyph(kind));
    if (kind == CommonRewardType::Pack && !basket.image_url.empty()) {
        if (const auto& download = NavigationServices::Current().DownloadFile) {
            download(basket.image_url, [icon = rewardIcon, glyph = rewardGlyph](std::shared_ptr<engine::Sprite> sprite) {
                if (!sprite || !icon) return;
                icon->SetSprite(std::move(sprite));
                icon->SetColor(engine::Color::White());
                icon->transform().SetSizeDelta({160, 256});
                if (glyph) glyph->SetText("");
            });
        }
    }
    if (ringImage) {
        const bool reward = kind == CommonRewardType::Pack || kind == CommonRewardType::Coins || kind == CommonRewardType::HardCovers ||
                            kind == CommonRewardType::Sleeves || kind == CommonRewardType::VIP;
        ringImage->gameObject().SetActive(reward || kind == CommonRewardType::Fumble);
        ringImage->SetColor(kind == CommonRewardType::Fumble ? Theme::Danger : Theme::Accent);
    }
    // Undoes what OnRewardReveal did in the last deal, so the box is closed again.
    if (content) content->SetActive(false);
    if (lid) lid->gameObject().SetActive(true);
    engine::Tweens::Kill(transform());
    // Growing back takes 0.3 s, the same as the _Start clip.
    transform().SetLocalScale({0.2f, 0.2f, 1});
    engine::Tweens::Scale(transform(), {1, 1, 1}, 0.3f);
    Play("_Start");
    // prevLevelType starts at 0 and the template's lid starts in Theme::Primary, the colour of
    // type 0, so a first deal of type 0 has nothing to repaint. The range check keeps levelType a
    // valid index into LIDS.
    if (levelType != prevLevelType && levelType >= 0 && levelType <= 2 && lid) {
        static constexpr engine::Color LIDS[] = {Theme::Primary, Theme::Coin, Theme::Accent};  // fumble possible, jackpot, safe
        lid->SetColor(LIDS[levelType]);
        prevLevelType = levelType;
    }
}

void MysteryBoxAnimationHandler::Play(const std::string& suffix) {
    if (boxAnimator) boxAnimator->Play("MysteryBox_" + std::to_string(boxNumber) + suffix);
}

void MysteryBoxAnimationHandler::SelectedAnimation() {
    Play("");
    // Full size is reached at 1.0 s, just as the clip fires OnRewardReveal.
    engine::Tweens::Scale(transform(), {1.15f, 1.15f, 1}, 1.0f);
    engine::Invoke(*this, "Particles", 1.7f, [] { Sound(ESoundEffect::mysterybox_box_zoomin); });
}

void MysteryBoxAnimationHandler::UnselectedAnimation() {
    Play("_small");
    engine::Tweens::Scale(transform(), {0.8f, 0.8f, 1}, 0.4f);
}

void MysteryBoxAnimationHandler::DisappearAnimation() {
    Play("_small_End");
    engine::Tweens::Scale(transform(), {0.01f, 0.01f, 1}, 0.4f);
}

void MysteryBoxAnimationHandler::OnClickedBox() {
    if (_parent) _parent->CheckBox(boxNumber);
}

void MysteryBoxAnimationHandler::OnEndMysteryBoxAnimationEnd() {
    if (_parent) _parent->OnAnimationOver();
}

void MysteryBoxAnimationHandler::OnRewardReveal() {
    if (content) content->SetActive(true);
    if (lid) lid->gameObject().SetActive(false);
    if (rewardType == CommonRewardType::Fumble) {
        if (_parent) _parent->PauseMusic();
        Sound(ESoundEffect::mysterybox_fumble);
        Sound(ESoundEffect::mysterybox_ItsAFumble);
    } else {
        Sound(ESoundEffect::mysterybox_reward_reveal);
    }
}

void MysteryBoxAnimationHandler::OnBoxOpen() {
    // Level 0 is the goal line; a box opened on any other yard ends here without the big-win
    // sound.
    if (!_parent || _parent->CurrentLevel() != 0) return;
    Sound(ESoundEffect::mysterybox_ItsABigWin);
    _parent->ShowCongratulations();
}

void MysteryBoxAnimationHandler::OnBoxClose() { Sound(ESoundEffect::mysterybox_box_disappear); }

void MysteryBoxAnimationHandler::OnComletionComboStartAnimation() {
    if (boxAnimator) boxAnimator->Play("MysteryBox_Combo_Blue_Loop");
}

}  // namespace game
