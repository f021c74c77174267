/*
 * Shows one reward rule as claimed, claimable or waiting, and carries out its claim. LoadCellData
 * stores the rule and works out the state from the group counter; a waiting row with an expiry
 * date gets a countdown, repeated under one task name and rebuilt when the app resumes. A click
 * sends the claim, and its reply refreshes the counters, then settles the row, closes the pop-up
 * and pays out by reward type. Closing the pop-up destroys the row, so what must be read from it
 * for the payout is taken beforehand.
 */
#include "src/collection/rewards/CollectionRewardItem.h"

#include "src/collection/CardPanels.h"
#include "src/collection/groups/CollectionView.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"
#include "src/ui/ShownObject.h"

#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// The name ties the repeating task to its cancels, so both must use this constant.
constexpr char COUNTDOWN[] = "CountDown";
constexpr char XP_CLAIMED[] = "{0} XP HAVE BEEN CLAIMED SUCCESSFULLY";
constexpr char COINS_CLAIMED[] = "{0} COINS HAVE BEEN CLAIMED SUCCESSFULLY";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void CollectionRewardItem::OnEnable() {
    _resume = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused) RestartCountdown();
    });
}

void CollectionRewardItem::OnDisable() {
    engine::CancelInvoke(*this, COUNTDOWN);
    _resume.Release();
}

void CollectionRewardItem::RestartCountdown() {
    if (!countdown) return;
    // Without the cancel, SetTimer would add a second repeating task and the countdown would run
    // at double speed.
    engine::CancelInvoke(*this, COUNTDOWN);
    SetTimer();
}

void CollectionRewardItem::LoadCellData(const NewGroup& item, const CollectionRewardsRules& rules, CollectionView* view,
                                        const std::optional<GroupCounter>& counter,
                                        CollectionsRewardPopup::RefreshCallback refresh) {
    mItem = item;
    mRewardRules = rules;
    mCollectionView = view;
    mUpdateGroupCounter = std::move(refresh);
    mGroupCounter = counter;
    // A rule counts as claimed when its id is in com_rule_ids and as claimable when it is in
    // rule_ids. Without a counter both are false and the row waits; if both hold, claimed wins
    // below.
    Is_claimed = counter && Contains(counter->com_rule_ids, rules.rule_id);
    Can_claim = counter && Contains(counter->rule_ids, rules.rule_id);
    const CollectionRewards* reward = rules.rewards.empty() ? nullptr : &rules.rewards.front();
    SetText(mRewardTitle, reward ? RewardRowTitle(*reward) : "");
    SetText(mRewardDescription, rules.rule_desc);
    SetText(mRewardDescription2, rules.rule_desc2);
    SetInteractable(mRewardIconButton, true);
    if (mRewardIcon && reward) {
        // Without a sprite for the type, the icon keeps the picture it has.
        if (auto sprite = MediaCache::Current().GetRewardSprite(reward->RewardType())) mRewardIcon->SetSprite(sprite);
    }
    if (mClaimButton) mClaimButton->gameObject().SetActive(true);
    SetShown(mClaimFrame, false);
    SetShown(mTimer, false);
    SetText(mClaimButtonText, "CLAIM");
    if (Is_claimed) {
        SetShown(mTickMark, true);
        mClaimButton->gameObject().SetActive(false);
        SetShown(mClaimFrame, true);
    } else if (Can_claim) {
        SetInteractable(mClaimButton, true);
        SetShown(mClaimFrame, true);
    } else {
        SetShown(mTickMark, false);
        SetInteractable(mClaimButton, false);
        SetTimer();
    }
}

void CollectionRewardItem::SetTimer() {
    // Rules that do not expire, and rows already claimed or claimable, get no countdown.
    if (mRewardRules.is_expires != 1 || Can_claim || Is_claimed) return;
    SetShown(mTimer, true);
    const std::int64_t now = GameServices::Current().ServerNow();
    // The time left is the expiry minus the server's clock, not the device's: with expires_at 1000
    // and a server time of 940 it starts at 60.
    countdown.emplace(static_cast<std::int64_t>(mRewardRules.expires_at) - now, mRewardRules.reward_on_end_date == 1);
    // Drawn at once, since the first tick comes only after an interval. A countdown that has
    // already run out is marked expired here and starts no task.
    ShowCountdown();
    if (countdown->Ticks() && !countdown->Expired())
        engine::InvokeRepeating(*this, COUNTDOWN, 1, 1, [this] { CountDown(); });
}

void CollectionRewardItem::CountDown() {
    if (!countdown) return;
    countdown->Tick();
    ShowCountdown();
}

void CollectionRewardItem::ShowCountdown() {
    SetText(mRewardTimer, countdown->Text());
    // Past this point the time is up: ticking stops and the button follows Can_claim, so a row
    // that was still waiting reads EXPIRED and cannot be pressed.
    if (!countdown->Expired()) return;
    engine::CancelInvoke(*this, COUNTDOWN);
    SetInteractable(mClaimButton, Can_claim);
    SetInteractable(mRewardIconButton, false);
    SetText(mClaimButtonText, Can_claim ? "CLAIM" : "EXPIRED");
    SetShown(mTimer, false);
}

void CollectionRewardItem::OnClaimButtonClicked() {
    if (isClicked) return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    // Set after the check for the API, so a click without one can be repeated. It blocks further
    // clicks while the claim runs, and only a failed reply clears it, so a successful claim cannot
    // be sent twice.
    isClicked = true;
    Spinner::Current().StartOnTop();
    CollectionAPI(api).ClaimSubCollectionCompletionReward(
        mItem._id, mRewardRules.rule_id,
        [self = engine::Ref(this)](bool success, std::optional<CollectionRewardsRulesResponse> reply) {
            // With the row gone nothing else on this path would stop the spinner.
            if (!self) return Spinner::Current().Stop();
            // The counters are asked for after a failed claim too, and before OnClaimReply, which
            // may destroy the row.
            self->GetUpdatedCounters();
            self->OnClaimReply(success, reply ? reply->status : 0);
        });
}

void CollectionRewardItem::OnClaimReply(bool success, int status) {
    if (!success) {
        isClicked = false;
        Spinner::Current().Stop();
        return;
    }
    SetShown(mTickMark, true);
    if (mClaimButton) mClaimButton->gameObject().SetActive(false);
    // A tick still to come could otherwise run out and rewrite the button of a claimed row.
    engine::CancelInvoke(*this, COUNTDOWN);
    SetShown(mTimer, false);
    // Copied, not referenced, because the row that owns mRewardRules goes away with the pop-up. A
    // rule without rewards gives a default one, whose type then picks the case.
    const CollectionRewards reward = mRewardRules.rewards.empty() ? CollectionRewards{} : mRewardRules.rewards.front();
    if (popup) popup->OnOkayButtonClicked();  // last: hiding the pop-up destroys this row
    const CommonRewardType kind = reward.RewardType();
    DataHandler* data = GameServices::Current().data();
    APIHandler* api = GameServices::Current().api();
    switch (kind) {
        case CommonRewardType::XP:
        case CommonRewardType::Coins:
            Spinner::Current().Stop();
            if (data) data->AddLocalUserScore(kind, reward.count, "COLLECTIONS", false);
            if (api)
                api->CreateAlert("INFORMATION",
                                 fmt::format(fmt::runtime(kind == CommonRewardType::XP ? XP_CLAIMED : COINS_CLAIMED),
                                             reward.count),
                                 status, std::nullopt);
            return;
        case CommonRewardType::Pack:
        case CommonRewardType::Box:
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves:
        // The spinner is left running here: PlaceBox stops it once the picture has arrived, or at
        // once for a reward without one.
        case CommonRewardType::Cards: return RevealInBox(reward);
        default: Spinner::Current().Stop();
    }
}

}  // namespace game
