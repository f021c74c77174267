// The claim of the landed segment and the hand-out of its reward.
#include "src/base/UrlFileName.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/home/spin/SpinController.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinwheelPackAndCardsRewards.h"
#include "src/home/spin/SpinwheelRewardsPopUp.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"
#include "src/core/packs/PacksAPI.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <filesystem>

namespace game {

namespace {

constexpr char SOURCE[] = "Spin_Wheel";

// Books a gain locally under SOURCE; without a data handler nothing is booked.
void AddScore(CommonRewardType type, int value) {
    if (DataHandler* data = GameServices::Current().data()) data->AddLocalUserScore(type, value, SOURCE, false);
}

}  // namespace

engine::GameObject* SpinController::TopCanvas() { return PopUps::Current().TopCanvas(); }

void SpinController::ShowTimeoutAlert(std::function<void()> retry) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                        AlertType::Confirmation, {"RETURN HOME", "RELOAD"}, [retry = std::move(retry)](bool reload) {
                            // The flag is true for the second title, RELOAD; RETURN HOME leaves
                            // the screen without running retry.
                            if (reload) return retry();
                            if (UIManager* current = UIManager::Instance()) current->BackToPreviousScreen();
                        });
}

// Sends the claim for the segment at mIndexAt. It also serves as the repeat after a lost reply, so
// it reads the index and claim id of the spin under way and draws nothing new.
void SpinController::ClaimReward() {
    APIHandler* api = GameServices::Current().api();
    const auto& segments = mWheelData.spin_wheel_data;
    // With nothing to send no reply would come, so the spin ends here.
    if (!api || mIndexAt < 0 || mIndexAt >= static_cast<int>(segments.size())) return IS_SPINNING(false);
    // Noted before sending, for ReclaimAfterLostReply to compare with the server's count. If 3 is
    // noted and the server still says 3, the claim is sent again; if it says 2, the claim is taken
    // as counted.
    _spinsAtClaim = mSpinWheelPanel ? mSpinWheelPanel->mSpinsRemaining : 0;
    // The segment is named by its section_no, not by its index in the sorted list.
    HomeAPI(api).ClaimSpinReward(true, segments[static_cast<std::size_t>(mIndexAt)].section_no, mWheelData.vip,
                         mWheelData.spin_wheel_id, _claimId,
                         [self = engine::Ref<SpinController>(this)](bool ok, std::optional<WheelRewardsData> reply, bool isTimeout) {
                             // The reply is handled on the main thread, and the wheel may be gone
                             // by the time the queue reaches it.
                             MainThreadQueue::Enqueue([self, ok, reply = std::move(reply), isTimeout]() mutable {
                                 if (self) self->OnClaimReply(ok, std::move(reply), isTimeout);
                             });
                         });
}

void SpinController::OnClaimReply(bool ok, std::optional<WheelRewardsData> reply, bool isTimeout) {
    // An ok without a reward does not count as success; it goes on to the timeout check and then
    // ends the spin like a refusal.
    if (ok && reply) return OnClaimed(*reply);
    if (isTimeout) return ShowTimeoutAlert([self = engine::Ref<SpinController>(this)] {
        if (self) self->ReclaimAfterLostReply();
    });
    // A refused claim keeps the spins; the wheel, the top bar and the back key answer again.
    IS_SPINNING(false);
}

// Settles the spin count, the new segment and the timer first, then hands out the reward. The
// hand-out may end the spin at once, so what UpdateWheelReward reads has to be in place before it.
void SpinController::OnClaimed(const WheelRewardsData& reply) {
    if (!mSpinWheelPanel) return IS_SPINNING(false);
    // A copy, not a reference: when no pop-up can be shown, HandOut calls UpdateWheelReward
    // directly, which replaces this element before SendSpinAnalytics reads it.
    const WheelRewardsData landed = mWheelData.spin_wheel_data[static_cast<std::size_t>(mIndexAt)];
    mSpinWheelPanel->DeductSpins();
    mUpdatedWheelRewardsData = reply;
    mSpinWheelPanel->UpdateWheelData(reply.next_spin_time);
    // Checked after the deduction, so the timer is set when this claim used the last spin.
    if (mSpinWheelPanel->mSpinsRemaining == 0) mSpinWheelPanel->SetTimer(reply.next_spin_time);
    HandOut(landed, reply);
    SendSpinAnalytics(landed);
}

// Picks the reveal by the landed segment's type, while the contents come from the reply. A branch
// that shows its own view returns; one that breaks falls through to the plain reward pop-up, so
// each spin has something that ends it.
void SpinController::HandOut(const WheelRewardsData& landed, const WheelRewardsData& reply) {
    const std::vector<PacksList>& packs = reply.reward_res.pack;
    switch (landed.RewardType()) {
        case CommonRewardType::Pack:
            // A pack reply without its pack still shows what was won, and ends the spin.
            if (packs.empty()) break;
            // The cards are passed by value, so the list is still whole for the count below.
            ShowPackAnimation(packs.front().cards, packs.front().pack_info);
            if (APIHandler* api = GameServices::Current().api())
                PacksAPI(api).UpdatePackStatusForPackId(packs.front().pack_info.is_fotl, packs.front().pack_ids,
                                               packs.front().pack_info, [](bool, std::vector<Card>) {});
            // Counts cards, not packs: a pack of five adds 5.
            AddScore(CommonRewardType::Cards, static_cast<int>(packs.front().cards.size()));
            return;
        case CommonRewardType::Box:
            if (ShowBox(reply.reward_res)) return;
            break;
        case CommonRewardType::Cards:
            ShowCardPopUp(landed);
            GameServices::Current().PlaySound(ESoundEffect::collection_view_card);
            return;
        default: break;
    }
    ShowRewardPopUp(landed);
    GameServices::Current().PlaySound(ESoundEffect::collection_view_card);
}

void SpinController::ShowRewardPopUp(const WheelRewardsData& landed) {
    engine::GameObject* canvas = TopCanvas();
    engine::GameObject* popUp = canvas && mSpinWheelPanel
                                    ? engine::Resources::Instantiate(mSpinWheelPanel->mRewardsPopup, canvas)
                                    : nullptr;
    auto* view = popUp ? popUp->GetComponent<SpinwheelRewardsPopUp>() : nullptr;
    // The pop-up's callback is what normally ends the spin; without a view it has to be ended
    // here, or the flag would stay raised.
    if (!view) return UpdateWheelReward();
    view->SetData(landed, [self = engine::Ref<SpinController>(this)] {
        if (self) self->UpdateWheelReward();
    });
}

void SpinController::ShowCardPopUp(const WheelRewardsData& landed) {
    engine::GameObject* canvas = TopCanvas();
    engine::GameObject* popUp = canvas && mSpinWheelPanel
                                    ? engine::Resources::Instantiate(mSpinWheelPanel->mRewardsPackCardPopup, canvas)
                                    : nullptr;
    auto* view = popUp ? popUp->GetComponent<SpinwheelPackAndCardsRewards>() : nullptr;
    // Same rule as in ShowRewardPopUp: no view, so the spin ends directly.
    if (!view) return UpdateWheelReward();
    view->SetData(landed, SpinwheelPackAndCardsRewards::CLAIM_TRIGGER, [self = engine::Ref<SpinController>(this)] {
        if (self) self->UpdateWheelReward();
    });
}

// Returns false when the box cannot be opened, which sends HandOut to the plain pop-up. On true,
// the callback ends the spin.
bool SpinController::ShowBox(const RewardRes& reward) {
    PackReveal* open = Offered<PackReveal>();
    engine::GameObject* canvas = TopCanvas();
    // Tested before the score and the sound, so a missing pack list, opener or canvas leaves
    // neither behind.
    if (reward.pack.empty() || !open || !canvas) return false;
    std::vector<PackDetail> packs;
    for (const PacksList& entry : reward.pack) packs.push_back(entry.pack_info);
    // Counts packs, not cards: three entries add 3.
    AddScore(CommonRewardType::Pack, static_cast<int>(packs.size()));
    GameServices::Current().PlaySound(ESoundEffect::box_Opening);
    return open->ShowBoxOpening(*canvas, std::move(packs), [self = engine::Ref<SpinController>(this)] {
        if (self) self->UpdateWheelReward();
    });
}

// Reports the landed segment and, for a free spin, also grants it, so this call cannot be dropped
// as mere reporting. OnClaimedUnseen does not come here, since it takes the server's spin count as
// a whole.
void SpinController::SendSpinAnalytics(const WheelRewardsData& landed) {
    nlohmann::ordered_json parameters;
    parameters["WheelId"] = mWheelData.spin_wheel_id;
    parameters["WheelType"] = IsVipWheel() ? "VIP" : "Regular";
    switch (landed.RewardType()) {
        case CommonRewardType::Coins: parameters["Coins"] = landed.value; break;
        case CommonRewardType::Pack: parameters["Pack"] = landed.pack_display_name; break;
        case CommonRewardType::HardCovers: parameters["HardCovers"] = landed.value; break;
        case CommonRewardType::Sleeves: parameters["Sleeves"] = landed.value; break;
        case CommonRewardType::Cards: parameters["CardName"] = landed.Card_Full_Name(); break;
        case CommonRewardType::FreeSpin:
            parameters["FreeTurn"] = landed.value;
            // Added on top of the count after the deduction: 1 left and a value of 2 make 3.
            // SetSpinsStatus must follow to refresh the label and the buttons.
            if (mSpinWheelPanel) mSpinWheelPanel->mSpinsRemaining += landed.value;
            SetSpinsStatus();
            break;
        default: break;
    }
    AnalyticsManager::FireAnalyticsEvent("SpinWheel", parameters);
}

// Fetches the two pack images one after the other, then opens the reveal through OnRevealImages.
// The card thumbnails are requested alongside and not waited for.
void SpinController::ShowPackAnimation(std::vector<Card> cards, const PackDetail& item) {
    const std::string cache = engine::DeviceFolders::TemporaryCache();
    const std::string packFolder = cache + "/PackImages";
    std::error_code error;
    // The file names depend on the pack id alone, so images left from an earlier reveal are
    // removed first. The error_code form keeps a failed removal from throwing.
    std::filesystem::remove(packFolder + "/" + item._id + "_b", error);
    std::filesystem::remove(packFolder + "/" + item._id + "_t", error);
    for (const Card& card : cards) {
        const std::string name = FileNameOf(card.thumb_image_url);
        // Cards without a usable file name and those already in the cache are skipped.
        if (name.empty() || std::filesystem::exists(cache + "/TBImages/" + name, error)) continue;
        MediaCache::Current().DownloadFile(card.thumb_image_url, cache + "/TBImages", name, nullptr, nullptr);
    }
    // Stopped in OnRevealImages, once both downloads have answered.
    _spinner.Start(TopCanvas());
    auto shared = std::make_shared<std::vector<Card>>(std::move(cards));  // shared by the two downloads
    MediaCache::Current().DownloadFile(item.abs_pack_bottom_image_url, packFolder, item._id + "_b", nullptr,
                      [self = engine::Ref<SpinController>(this), item, packFolder, shared](std::shared_ptr<engine::Sprite> full) {
                          if (!self) return;
                          // The top image is requested from the bottom one's callback, so the
                          // reveal starts once, with both results in hand.
                          MediaCache::Current().DownloadFile(item.abs_pack_top_image_url, packFolder, item._id + "_t", nullptr,
                                              [self, full, shared, id = item._id](std::shared_ptr<engine::Sprite> strip) {
                                                  if (self) self->OnRevealImages(std::move(*shared), id, full, strip);
                                              });
                      });
}

void SpinController::OnRevealImages(std::vector<Card> cards, const std::string& packId,
                                    std::shared_ptr<engine::Sprite> full, std::shared_ptr<engine::Sprite> strip) {
    _spinner.Stop();
    PackReveal* reveal = Offered<PackReveal>();
    engine::GameObject* canvas = TopCanvas();
    // The tests run left to right, so cards is checked for being empty before it is moved into the
    // call. On success the reveal's callback ends the spin.
    const bool shown = reveal && canvas && !cards.empty() &&
                       reveal->ShowPackReveal(*canvas, std::move(full), std::move(strip), std::move(cards), packId,
                              [self = engine::Ref<SpinController>(this)] {
                                  if (self) self->UpdateWheelReward();
                              });
    // Without a reveal the spin still ends.
    if (!shown) UpdateWheelReward();
}

}  // namespace game
