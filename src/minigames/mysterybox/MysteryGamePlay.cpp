/*
 * Runs the turn loop of a four-box picking game on its page. SetData starts the drive, SetBoxes
 * deals a yard, CheckBox resolves a tap and starts the animations, and OnAnimationOver then
 * claims, fumbles or moves one yard down and schedules the next deal. MysteryDrive holds the
 * baskets and winnings; the page keeps display totals and the flags isAnimating, mIsClaimed and
 * isTapped, which decide whether a tap counts. Delayed steps are named timers bound to this
 * object, so hiding the page or quitting cancels them together.
 */
#include "src/minigames/mysterybox/MysteryGamePlay.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/minigames/mysterybox/MysteryBallAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryTexts.h"

#include "engine/anim/Tweens.h"
#include "engine/device/ScreenSleep.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

namespace {

constexpr float BALL_START_Y = -745;


}  // namespace

void MysteryGamePlay::OnPageShown() {
    mIsClaimed = false;
    if (claimButton) claimButton->SetInteractable(false);
    if (currectYardText) currectYardText->SetText(MysteryTexts::YardLabel(drive.currentLevel));
    dots.ChangeLevel(-1, drive.currentLevel);
    for (auto& group : counterGroups)
        if (group) group->SetAlpha(0.4f);
    KeepScreenAwake(true);
}

void MysteryGamePlay::OnPageHidden() {
    // Drops the page's pending timers, among them the next deal and the claim confirmation, so
    // none fires while the page is hidden.
    engine::CancelInvoke(*this);
    KeepScreenAwake(false);
}

void MysteryGamePlay::KeepScreenAwake(bool awake) {
    // Keeps KeepAwake and Release paired: OnPageHidden followed by OnDestroy releases the screen
    // once.
    if (awake == _keptAwake) return;
    _keptAwake = awake;
    if (awake) engine::ScreenSleep::Instance().KeepAwake();
    else engine::ScreenSleep::Instance().Release();
}

void MysteryGamePlay::SetData(MysteryGameData data, std::vector<MysteryBoxReEntryData> reentryData, int entryPrice) {
    _entryPrice = entryPrice;
    drive.Start(std::move(data), std::move(reentryData));
    _reportedYard = MysteryDrive::START_YARD;
    AnalyticsManager::FireActivity("MysteryBox_Play");
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_levels_side_animation);
    engine::Invoke(*this, "SetBoxesView", 1.5f, [this] { SetBoxesView(); });
}

void MysteryGamePlay::SetBoxesView() {
    SetBoxes();
    OnChangeLevel(MysteryDrive::START_YARD);
    if (ball) ball->SetBallInitial(BALL_START_Y, drive.YardType(MysteryDrive::START_YARD));
    dots.SetSafeAndJackpotAreas(drive._data.levels);
}

void MysteryGamePlay::SetBoxes() {
    if (mIsClaimed) return;
    // -1 equals no box index, so while it holds CheckBox leaves no box out of the unselected
    // animation.
    drive.fumbleIndex = -1;
    if (drive.currentLevel != 0) return SetBoxesData();
    // The goal line's baskets come from the server when the drive reaches it.
    FetchGoalLine();
}

void MysteryGamePlay::SetBoxesData() {
    for (auto& box : boxes)
        if (box) box->gameObject().SetActive(true);
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_box_appear);
    const MysteryDrive::Deal deal = drive.DealYard();
    for (int i = 0; i < MysteryDrive::BOXES; ++i) {
        MysteryBoxAnimationHandler* box = boxes[static_cast<std::size_t>(i)].get();
        const auto& basket = deal.boxes[static_cast<std::size_t>(i)];
        if (box && basket) box->SetMysteryData(i + 1, this, deal.yardType, *basket);
    }
}

void MysteryGamePlay::CheckBox(int boxNumber) {
    // isAnimating stays set from an accepted tap until OnAnimationOver, so a second tap cannot
    // resolve another box in the same yard.
    if (isAnimating || mIsClaimed) return;
    const auto pick = drive.Resolve(boxNumber);
    if (!pick) return;
    isAnimating = true;
    GameServices::Current().PlaySound(ESoundEffect::mysterybox_tap_box);
    const std::size_t tapped = static_cast<std::size_t>(boxNumber - 1);
    if (pick->IsFumble()) {
        // Winnings cannot be claimed while a fumble is open; SendPaidContinue turns the button on
        // again.
        if (claimButton) claimButton->SetInteractable(false);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]) continue;
            if (i == tapped) boxes[i]->SelectedAnimation();
            else boxes[i]->DisappearAnimation();
        }
    } else {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]) continue;
            if (i == tapped) boxes[i]->SelectedAnimation();
            else if (static_cast<int>(i) != drive.fumbleIndex) boxes[i]->UnselectedAnimation();
        }
    }
    // A box whose end of animation never comes does not hold the drive.
    engine::Invoke(*this, "AnimationLimit", ANIMATION_TIME_LIMIT, [this] { OnAnimationOver(); });
    // kind and count are copied because pick is gone when the timer fires. The drive may have
    // moved on by then too, so these callbacks must not read the pick from it.
    engine::Invoke(*this, "Counters", 2.5f, [this, kind = pick->kind, count = pick->count] { ShowCounters(kind, count); });
    engine::Invoke(*this, "RewardLine", 2.0f,
                   [this, kind = pick->kind, count = pick->count, basket = pick->basket] { ShowRewardLine(kind, count, basket); });
    StopCaptionCycle();
}

void MysteryGamePlay::OnAnimationOver() {
    // Once per pick: the box's event and the time limit, whichever comes first.
    if (!isAnimating) return;
    // When the box reports first, the limit is still pending. Left alone, it could cut the next
    // pick short: a pick ending at 3 seconds and a new tap at 4 would be ended at 5.
    engine::CancelInvoke(*this, "AnimationLimit");
    isAnimating = false;
    // The goal line is tested before the fumble, so a pick at yard 0 leads to the claim whatever
    // it held.
    if (drive.currentLevel == 0) return ShowRewardPopUp();
    if (drive.currentReward == CommonRewardType::Fumble) return Fumble(true);
    // Yards count down: after a pick at 12 the ball moves to 11, whose boxes are dealt 0.6 seconds
    // later.
    OnChangeLevel(drive.currentLevel - 1);
    engine::Invoke(*this, "Deal", 0.6f, [this] { SetBoxes(); });
}

void MysteryGamePlay::OnChangeLevel(int yard) {
    if (claimButton) claimButton->SetInteractable(yard != MysteryDrive::START_YARD && !drive.totalBaskets.empty());
    // Read before drive.ChangeLevel, so the markers also learn which yard is being left.
    const int behind = drive.currentLevel;
    // A value means a report is due, and it carries all winnings so far. No reply handler is
    // passed, so play goes on without waiting.
    if (const auto left = drive.ChangeLevel(yard)) {
        SafeLevelRewardBody body;
        body.attributes = {drive._data._id, *left, drive.totalBaskets};
        MysteryBoxAPI(GameServices::Current().api()).SendSafeLevelRewards(true, body, nullptr);
        _reportedYard = *left;
    }
    const int type = drive.YardType(yard);
    dots.ChangeLevel(behind, yard);
    if (ball) ball->MoveBall(dots.Y(yard), type, yard);
    if (type == static_cast<int>(MysteryYardType::Safe)) {
        GameServices::Current().PlaySound(ESoundEffect::mysterybox_safe_yard);
        GameServices::Current().PlaySound(ESoundEffect::mysterybox_big_win_crowd);
        ++totalSafeYards;
    }
    if (currectYardText) currectYardText->SetText(MysteryTexts::YardLabel(yard));
    StartCaptionCycle(type);
}

void MysteryGamePlay::StartCaptionCycle(int yardType) {
    if (currentYardRewardText) currentYardRewardText->SetText(MysteryTexts::YardCaption(yardType));
    // Without this the previous yard's caption would keep alternating with the new one. The new
    // timer shows "PICK A BOX" after 2.5 seconds, the yard caption 10 seconds later, and so on.
    engine::CancelInvoke(*this, "Caption");
    engine::InvokeRepeating(*this, "Caption", 2.5f, 10.0f, [this, yardType, pick = true]() mutable {
        if (currentYardRewardText) currentYardRewardText->SetText(pick ? "PICK A BOX" : MysteryTexts::YardCaption(yardType));
        pick = !pick;
    });
}

void MysteryGamePlay::StopCaptionCycle() {
    engine::CancelInvoke(*this, "Caption");
    if (currentYardRewardText) currentYardRewardText->SetText("");
}

void MysteryGamePlay::ShowCounters(CommonRewardType kind, int count) {
    int* total = nullptr;
    std::size_t slot = 0;
    // Picks the total and the slot shared by its text and group. Hard covers and sleeves add up in
    // one counter; kinds without a counter, a fumble included, return before anything changes.
    switch (kind) {
        case CommonRewardType::Pack: total = &totalPack, slot = 0; break;
        case CommonRewardType::VIP: total = &totalVIP, slot = 1; break;
        case CommonRewardType::Coins: total = &totalCoins, slot = 2; break;
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves: total = &totalSleeves, slot = 3; break;
        default: return;
    }
    *total += count;
    if (counterGroups[slot]) {
        counterGroups[slot]->SetAlpha(1);
        auto& rect = counterGroups[slot]->gameObject().transform();
        // The object may be gone when the first tween ends, so the Ref is tested before scaling
        // back to 1.
        engine::Tweens::Scale(rect, {1.2f, 1.2f, 1}, 0.5f).OnComplete([target = engine::Ref<engine::GameObject>(&counterGroups[slot]->gameObject())] {
            if (target) engine::Tweens::Scale(target->transform(), {1, 1, 1}, 0.3f);
        });
    }
    if (counterTexts[slot]) counterTexts[slot]->SetText(std::to_string(*total));
}

void MysteryGamePlay::ShowRewardLine(CommonRewardType kind, int count, MysteryBasket basket) {
    if (const auto line = MysteryTexts::RewardLine(kind, count, basket); line && rewardText) rewardText->SetText(*line);
}

void MysteryGamePlay::ShowCongratulations() {
    for (std::size_t i = 0; i < congratulations.size(); ++i) {
        // The index in the name keeps the timers apart. The objects appear at 0, 0.25 and 0.5
        // seconds, and a last timer hides them all at 0.9.
        engine::Invoke(*this, "Congratulations" + std::to_string(i), 0.25f * static_cast<float>(i), [this, i] {
            if (congratulations[i]) congratulations[i]->SetActive(true);
        });
    }
    engine::Invoke(*this, "CongratulationsEnd", 0.9f, [this] {
        for (auto& object : congratulations)
            if (object) object->SetActive(false);
    });
}

void MysteryGamePlay::PauseMusic() {}

void MysteryGamePlay::ResetCounters() {
    totalPack = totalVIP = totalCoins = totalSleeves = 0;
    for (auto& text : counterTexts)
        if (text) text->SetText("0");
    for (auto& group : counterGroups)
        if (group) group->SetAlpha(0.4f);
}

void MysteryGamePlay::Quit() {
    ResetCounters();
    if (currentYardRewardText) currentYardRewardText->SetText("PICK A BOX");
    drive.Quit();
    if (ball) ball->SetBallInitial(BALL_START_Y, static_cast<int>(MysteryYardType::Safe));
    // The timers that would clear these two flags are cancelled below, and a flag left set would
    // block taps in the next game.
    isAnimating = false;
    isTapped = false;
    if (claimButton) claimButton->SetInteractable(false);
    totalFumblePaid = 0;
    totalSafeYards = 0;
    engine::CancelInvoke(*this);
    NotifyLobbyGameOver();
}

// Leaving the board any other way than a quit or a claim sends nothing: the server keeps what
// the last report, update or claim told it.
void MysteryGamePlay::OnDestroy() { KeepScreenAwake(false); }

}  // namespace game
