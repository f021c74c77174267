/*
 * Draws one group tile with its progress, lock and reward state, and opens the group's cards on a
 * tap. Load stores the group and redraws the tile, taking the reward counter from the album above
 * it once onboarding is done; a toggle event from the collection view switches the text between
 * percentage and fraction. A tap runs two short animations, then either explains the lock or sends
 * two requests in turn, after which both card lists go to the card panel. Callbacks keep a
 * reference and check it, as the tile may be gone by then.
 */
#include "src/collection/groups/CollectionGroupCell.h"

#include "src/collection/AlbumDialogs.h"
#include "src/collection/album/AlbumView.h"
#include "src/collection/CardPanels.h"
#include "src/collection/groups/CollectionView.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/collection/groups/GroupProgress.h"
#include "src/core/GameServices.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/Spinner.h"
#include "src/model/FilterBody.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"
#include "src/ui/ShownObject.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void CollectionGroupCell::OnEnable() {
    JoinToggle();
}

// Clearing _joined lets the next OnEnable subscribe again. The callback holds a bare this, so the
// subscription must not outlast the enabled state.
void CollectionGroupCell::OnDisable() {
    _toggle.Release();
    _joined = false;
}

// The view is set after the tile is made, so a tile also joins when it is first loaded.
void CollectionGroupCell::JoinToggle() {
    if (_joined || !m_CollectionView) return;
    _toggle = m_CollectionView->GroupToggleAction.Subscribe([this](bool value) { Toggel(value); });
    _joined = true;
}

AlbumView* CollectionGroupCell::Album() const {
    if (!m_CollectionView) return nullptr;
    engine::GameObject* parent = m_CollectionView->gameObject().parent();
    return parent ? parent->GetComponentInParent<AlbumView>() : nullptr;
}

// Exactly 1, as the start-up route reads it (GameServices::OnboardingFinished() takes any value
// but 0).
bool CollectionGroupCell::OnboardingDone() const {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user && user->on_boarding_v2 == 1;
}

std::optional<GroupCounter> CollectionGroupCell::CounterFromAlbum() const {
    AlbumView* album = Album();
    if (!album || !Item) return std::nullopt;
    for (const GroupCounter& counter : album->groupCounter)
        if (counter.group_id == Item->_id) return counter;
    return std::nullopt;
}

void CollectionGroupCell::Load(const NewGroup& item) {
    if (isActiveAndEnabled()) JoinToggle();
    // Hidden first because later steps may leave these untouched; a tile loaded again would
    // otherwise keep the former group's button or tick.
    SetShown(mClaimButton, false);
    SetShown(mRewardButton, false);
    SetShown(mClaimedTick, false);
    // item may be the stored Item itself, as when UpdateGroupCounter calls Load, so Item must not
    // be cleared before this.
    Item = item;
    collection = {};
    if (CollectionCache::Current().Held()) {
        for (const NewCollection& c : CollectionCache::Current().Held()->allCollections)
            if (c._id == item.collection_id) collection = c;
    }
    _unlockSubCollection.clear();
    if (collectionNameText) collectionNameText->SetText(item.group_name);
    if (item.is_lcked == 1) {
        toUnlockSubCollectionName = item.unlck_grps;
        FindGroupsToUnlock();
        SetShown(m_LockPanel, true);
    } else {
        SetShown(m_LockPanel, false);
    }
    const GroupProgress progress(item.user_group_count, item.group_cards_count);
    percentage = progress.Fill();
    // The bar stops at full while percentage keeps the raw value: a fill of 1.2 is drawn as 1.
    if (loadingImage) loadingImage->SetFillAmount(std::min(percentage, 1.0f));
    if (mRewardButtonImage) mRewardButtonImage->SetColor(mRewardButtonActive);
    // Before onboarding is done the reward button stays hidden and no counter is read. The timer
    // set here depends on the rules alone, and RewardStatePass may change it once the counter is
    // known.
    if (OnboardingDone()) {
        SetShown(mRewardButton, !item.rules.empty());
        SetShown(mTimerIcon, std::any_of(item.rules.begin(), item.rules.end(),
                                          [](const CollectionRewardsRules& r) { return r.is_expires == 1; }));
        groupCounter = CounterFromAlbum();
        if (groupCounter) RewardStatePass();
    }
    if (totalPercentageText) totalPercentageText->SetText(progress.PercentText());
}

// Chooses between claim button, reward button, tick and timer from the counter and the rules'
// expiry. Needs both Item and groupCounter; with no rules the loop never runs and the buttons stay
// as they were.
void CollectionGroupCell::RewardStatePass() {
    if (!Item || !groupCounter) return;
    const std::int64_t now = GameServices::Current().ServerNow();
    const auto& rules = Item->rules;
    // Only timed rules can expire, judged by ServerNow; an expires_at equal to now does not count
    // as past yet.
    totalExpiredCount = static_cast<int>(std::count_if(rules.begin(), rules.end(), [now](const CollectionRewardsRules& r) {
        return r.is_expires == 1 && r.expires_at < now;
    }));
    const GroupCounter& counter = *groupCounter;
    for (const CollectionRewardsRules& rule : rules) {
        // The counter is the same for every rule, so an enabled claim is settled on the first one
        // and the rest are skipped.
        if (counter.is_enabled == 1) {
            SetShown(mClaimButton, true);
            SetShown(mRewardButton, false);
            return;
        }
        SetShown(mClaimButton, false);
        SetShown(mRewardButton, true);
        if (!counter.com_rule_ids.empty() && counter.is_claimed == 1) {
            SetShown(mClaimedTick, true);
            SetShown(mTimerIcon, false);
        }
        // Comes after the tick step so that it can undo it: with 1 completed id against 3 rules, a
        // timed rule still open puts the timer in place of the tick.
        if (counter.com_rule_ids.size() != rules.size() && now < rule.expires_at && rule.is_expires == 1) {
            SetShown(mClaimedTick, false);
            SetShown(mTimerIcon, true);
        }
        // With 2 timed rules both past and no completed ids the button takes the disabled colour;
        // one completed id, or one rule without expiry, keeps it active.
        const bool allExpired = totalExpiredCount == static_cast<int>(rules.size()) && counter.com_rule_ids.empty();
        if (mRewardButtonImage) mRewardButtonImage->SetColor(allExpired ? mRewardButtonDisabled : mRewardButtonActive);
    }
}

// A true value shows the fraction, false the percentage. A group with no cards gets its text only,
// as the return comes before bar and rewards.
void CollectionGroupCell::Toggel(bool value) {
    if (!Item) return;
    const GroupProgress progress(Item->user_group_count, Item->group_cards_count);
    if (totalPercentageText) totalPercentageText->SetText(value ? progress.FractionText() : progress.PercentText());
    if (Item->group_cards_count <= 0) return;
    if (!value && loadingImage) loadingImage->SetFillAmount(std::min(progress.Fill(), 1.0f));
    if (mRewardButtonImage) mRewardButtonImage->SetColor(mRewardButtonActive);
    if (!OnboardingDone()) return;
    groupCounter = CounterFromAlbum();
    if (groupCounter) RewardStatePass();
}

void CollectionGroupCell::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::collection_select);
    if (m_CollectionView && m_CollectionView->IsCollectionGridMoving()) return;
    // The press: a quick dip of the tile, then the tap goes on.
    engine::Tweens::Scale(transform(), {0.92f, 0.92f, 1}, 0.08f).OnComplete([self = engine::Ref(this)] {
        if (!self) return;
        engine::Tweens::Scale(self->transform(), {1, 1, 1}, 0.08f).OnComplete([self] {
            if (self) self->AnimationCompleteTrigger();
        });
    });
}

void CollectionGroupCell::AnimationCompleteTrigger() {
    if (!Item) return;
    Spinner::Current().StartOnTop();
    // A locked group sends no request. The tip names only the first group to complete, and when
    // the list is empty the tap ends without a dialog.
    if (Item->is_lcked == 1) {
        Spinner::Current().Stop();
        if (_unlockSubCollection.empty()) return;
        AlbumDialogs::Information(
            "UNLOCK TIP",
            fmt::format("COMPLETE <color=#FFDB2BFF>{0}%</color> OF \"<color=#FFDB2BFF>{1}</color>\" TO UNLOCK "
                        "\"<color=#FFDB2BFF>{2}</color>\"",
                        Item->unlck_pct, _unlockSubCollection.front().group_name, Item->group_name));
        return;
    }
    OpenGroup();
}

// Expects the spinner to be running already, so the retry starts it again before calling back in.
// This is the first of two requests: its cards are handed to CallAllUserAPI, which starts the
// spinner for itself.
void CollectionGroupCell::OpenGroup() {
    if (AlbumView* album = Album()) album->isTabSwitching = false;
    APIHandler* api = GameServices::Current().api();
    if (!api || !Item) return Spinner::Current().Stop();
    CardBody body;
    body.attributes.collections = {Item->collection_id};
    body.attributes.groups = {Item->_id};
    body.attributes.usr_crds_cnt = Item->user_group_count;
    CollectionAPI(api).GetAllUserCardsWithMeta(body, true, "0", "0",
                                 [self = engine::Ref(this)](bool success, std::vector<MetaCards> need, std::string,
                                                            bool isTimeout) {
                                     if (!self) return;
                                     Spinner::Current().Stop();
                                     if (success) return self->CallAllUserAPI(std::move(need));
                                     if (isTimeout)
                                         ShowTimeoutAlert([self] {
                                             if (!self) return;
                                             Spinner::Current().StartOnTop();
                                             self->OpenGroup();
                                         });
                                 });
}

// needCards is copied into the callback so that a timeout can repeat this request alone, without
// asking for the first list again.
void CollectionGroupCell::CallAllUserAPI(std::vector<MetaCards> needCards) {
    APIHandler* api = GameServices::Current().api();
    if (!api || !Item) return;
    FilterBody filter;
    filter.attributes.collections = Item->collection_id;
    filter.attributes.groups = {Item->_id};
    filter.attributes.is_L_N = false;
    Spinner::Current().StartOnTop();
    CollectionAPI(api).GetAllUserCardMetas(filter, 0, 60,
                             [self = engine::Ref(this), needCards](bool success, std::string, std::vector<Card> owned,
                                                                   bool isTimeout) mutable {
                                 Spinner::Current().Stop();
                                 if (!self) return;
                                 if (success) return self->OpenCardPanel(needCards, owned);
                                 if (isTimeout)
                                     ShowTimeoutAlert([self, needCards] {
                                         if (self) self->CallAllUserAPI(needCards);
                                     });
                             });
}

void CollectionGroupCell::OnCollectionRewardClicked() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (!m_CollectionView || !m_CollectionView->mCollectionsRewardPopup || !Item) return;
    CollectionsRewardPopup& popup = *m_CollectionView->mCollectionsRewardPopup;
    popup.gameObject().SetActive(true);
    popup.SetRewardsData(*Item, groupCounter, m_CollectionView.get(), [self = engine::Ref(this)](const GroupCounter& counter) {
        if (self) self->UpdateGroupCounter(counter);
    });
}

// Runs the whole of Load so that buttons and tick are hidden before being decided again;
// RewardStatePass alone does not hide a tick in every case.
void CollectionGroupCell::UpdateGroupCounter(const GroupCounter& counter) {
    groupCounter = counter;
    if (Item) Load(*Item);
}

}  // namespace game
