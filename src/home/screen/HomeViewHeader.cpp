/*
 * Fills the home screen's player header and works out how much of the first album the player
 * holds. UpdateUserDetails writes the texts at once and leaves the pictures to MediaCache
 * callbacks. The counter request stores its groups in groupCounter and then runs
 * ComputeCollectionPercentage, which joins them with the collections held by CollectionCache.
 * Header parts are tested before they are written, so a missing one does not stop the others.
 */
#include "src/base/TextCase.h"
#include "src/home/screen/HomeView.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/MediaCache.h"
#include "src/home/screen/HomeCollectionPercentage.h"
#include "src/net/APIHandler.h"
#include "src/ui/CountingNumber.h"
#include "src/core/cards/CardsAPI.h"

namespace game {

namespace {

// Puts the sprite into the image once it arrives; a missing sprite changes nothing.
MediaCacheHub::SpriteCallback Into(const engine::Ref<engine::Image>& image) {
    // The lambda holds its own Ref, so the image is tested when the sprite arrives, not when it
    // was asked for.
    return [image](std::shared_ptr<engine::Sprite> sprite) {
        if (image) ShowFetchedPicture(*image, std::move(sprite));
    };
}

}  // namespace

void HomeView::UpdateUserDetails(const UserDetailsResponseModel* user) {
    if (!user) return;
    // An empty profile_picture sends no request, so the picture already shown stays.
    if (!user->profile_picture.empty()) MediaCache::Current().GetProfilePic(user->profile_picture, true, Into(profilePic));
    if (cardsCountText) ShowNumber(*cardsCountText, user->score.cards);
    if (xpCountText) ShowNumber(*xpCountText, user->score.xp_points);
    if (badgesCount) badgesCount->SetText(std::to_string(user->badge_count));
    SetNameText(user->nick_name);
    MediaCache::Current().GetTeamLogo(user->team_id, Into(teamLogo));
    // A callback fills a single image, so the same logo is requested once for each of the two
    // images that show it.
    MediaCache::Current().GetTeamLogo(user->team_id, Into(animTeamLogo));
    MediaCache::Current().GetTeamHelmet(user->team_id, Into(helmetImage));
}

void HomeView::SetNameText(const std::string& nick) {
    // An empty nick keeps the name already on screen.
    if (nick.empty() || !playerNameText) return;
    playerNameText->SetText(ToUpper(nick));
}

void HomeView::UpdateScore(CommonRewardType type, int value) {
    if (type == CommonRewardType::Cards && cardsCountText) ShowNumber(*cardsCountText, value);
}

void HomeView::OnTeamLogoAnimationCompleted() {
    if (teamLogo) teamLogo->gameObject().SetActive(true);
    if (bottomShadow) bottomShadow->SetActive(true);
}

void HomeView::GetCollectionAndSubCollectionCounters() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    engine::GameObject* bar = SceneHandler && SceneHandler->topPanel ? &SceneHandler->topPanel->gameObject() : nullptr;
    _spinner.Start(bar);
    CardsAPI(api).GetCollectionAndSubCollectionCounter(
        [self = engine::Ref<HomeView>(this)](bool ok, std::vector<CollectionCounter>, std::vector<GroupCounter> groups) {
            // The reply does its work through the main thread queue because it touches the spinner
            // and the texts. mutable lets the groups be moved on into the view instead of copied.
            MainThreadQueue::Enqueue([self, ok, groups = std::move(groups)]() mutable {
                if (!self) return;
                // Stopped before ok is looked at, so a failed reply does not leave the spinner
                // running.
                self->_spinner.Stop();
                if (!ok) return;
                self->groupCounter = std::move(groups);
                self->ComputeCollectionPercentage();
            });
        });
}

void HomeView::ComputeCollectionPercentage() {
    // Reset first, so that an early return below leaves the counts at 0 of 0.
    _haveCount = 0;
    _totalCount = 0;
    if (!CollectionCache::Current().Held() || !CounterPercentageText) return;
    const HubCollectionCache& cache = *CollectionCache::Current().Held();
    if (cache.allCollections.empty()) {
        CounterPercentageText->SetText("0%");
        return;
    }
    // Collections without an album leave both texts as they were; only an empty collection list
    // writes "0%".
    if (cache.albums.empty()) return;
    const std::string& albumName = cache.albums.front().album_name;
    if (CounterYearText) CounterYearText->SetText(albumName + " COLLECTION");
    const auto counted = HomeCollectionPercentage::Count(albumName, cache.allCollections, cache.allgroups, groupCounter);
    _haveCount = counted.haveCount;
    _totalCount = counted.totalCount;
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // total of 0 gives 0 instead of dividing by it.
    percentage = _totalCount > 0 ? static_cast<float>(_haveCount) / static_cast<float>(_totalCount) : 0;
    CounterPercentageText->SetText(counted.Text());
}

}  // namespace game
