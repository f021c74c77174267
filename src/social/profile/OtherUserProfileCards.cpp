/*
 * Switches between the profile's card tabs and brings their cards in. The showcase arrives in one
 * answer and is copied into tiles, while the other two tabs share RequestPage, OnPage and
 * LoadData, which feed the grid from _paging. A tab button resets _paging before anything else
 * uses it, since the reset decides which request goes out and which late answers are dropped.
 * Answers are queued to the main thread before they touch the view.
 */
#include "src/core/services/PopUps.h"
#include "src/social/profile/OtherUserProfileView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/Spinner.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"
#include "src/social/profile/CardTile.h"
#include "src/ui/ShownObject.h"
#include "src/ui/Theme.h"
#include "src/social/profile/FriendCardsAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

// The profile's three card tabs: the showcase in one list, all cards and the wish list a page
// at a time into the grid.
namespace game {

namespace {

constexpr const char* TIMEOUT_TEXT = "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE";

}  // namespace

void OtherUserProfileView::SelectLabel(const engine::Ref<engine::Text>& selected) {
    for (const auto* label : {&showcaseButtonText, &userCardsButtonText, &wishlistButtonText})
        if (*label) (*label)->SetColor(label->get() == selected.get() ? selectionColor : Theme::Text);
}

void OtherUserProfileView::ShowcaseButtonAction() {
    SelectLabel(showcaseButtonText);
    SetShown(showcasePanel, true);
    SetShown(userCardsPanel, false);
    // No pages are asked for under this index, and the reset also makes any page still on its way
    // for a grid tab out of date.
    _paging.Reset(FriendCardPaging::Showcase);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnPopUps();
    FriendCardsAPI(api).GetOtherUserShowcaseCards(user_id, [self = engine::Ref(this)](bool ok, std::vector<Card> cards, bool) {
        // Stopped before self is tested, so the spinner ends even when the profile was closed or
        // the request failed.
        Spinner::Current().Stop();
        MainThreadQueue::Enqueue([self, ok, cards = std::move(cards)] {
            if (self && ok) self->SetShowcase(cards);
        });
    });
}

// Replaces the whole list: the old tiles go first, then each card gets its own copy of
// showcaseCell. An empty list leaves no tiles and shows the placeholder.
void OtherUserProfileView::SetShowcase(const std::vector<Card>& cards) {
    if (!showcaseContent || !showcaseCell) return;
    for (const auto& child : showcaseContent->children()) engine::Destroy(*child);
    for (const Card& card : cards) {
        engine::GameObject& tile = engine::Instantiate(*showcaseCell, showcaseContent.get());
        tile.SetName("ShowcaseCard");
        // Switched on explicitly, so the tile it is copied from can stay inactive.
        tile.SetActive(true);
        LoadCardTile(tile, card, true);
    }
    SetShown(noShowcaseObject, cards.empty());
}

// Runs right after a reset, so LoadData clears the earlier tab's cards and shows the no-data
// object until the first page is in.
void OtherUserProfileView::ShowCardPanel() {
    SetShown(showcasePanel, false);
    SetShown(userCardsPanel, true);
    LoadData();
}

void OtherUserProfileView::UserAllCardsButtonAction() {
    SelectLabel(userCardsButtonText);
    _paging.Reset(FriendCardPaging::AllCards);
    ShowCardPanel();
    GetCardsList();
}

void OtherUserProfileView::UserWishlistButtonAction() {
    SelectLabel(wishlistButtonText);
    _paging.Reset(FriendCardPaging::WishList);
    ShowCardPanel();
    GetWishListCards();
}

// Called by the grid when it wants more and by the alert's reload. It returns true even if no
// request went out, for instance on the showcase tab or while a page is on its way.
bool OtherUserProfileView::OnAPICall() {
    if (_paging.currentIndex == FriendCardPaging::WishList) GetWishListCards();
    else if (_paging.currentIndex == FriendCardPaging::AllCards) GetCardsList();
    return true;
}

void OtherUserProfileView::GetCardsList() { RequestPage(); }

void OtherUserProfileView::GetWishListCards() { RequestPage(); }

// The next page of the tab shown, tagged with its tab, so that a late page of another tab is
// recognised and dropped.
void OtherUserProfileView::RequestPage() {
    APIHandler* api = GameServices::Current().api();
    // A ticket is taken only when there is an API handler. Taken without one, it would leave the
    // page marked as on its way and block the tab until the next reset.
    const std::optional<int> ticket = api ? _paging.NextRequest() : std::nullopt;
    if (!ticket) return;
    SetShown(loadingAnimator, true);
    auto onPage = [self = engine::Ref(this), t = *ticket](bool ok, std::vector<Card> page, bool isTimeout) {
        MainThreadQueue::Enqueue([self, t, ok, page = std::move(page), isTimeout] {
            if (self) self->OnPage(t, ok, page, isTimeout);
        });
    };
    if (_paging.currentIndex == FriendCardPaging::WishList) {
        FriendCardsAPI(api).GetFriendAllWishlistCards(user_id, _paging.wishCardTimeStamp, std::move(onPage));
        return;
    }
    FilterBody filter;
    filter.attributes.is_L_N = false;
    FriendCardsAPI(api).GetFriendAllCards(true, filter, user_id, std::to_string(_paging.pageNo),
                           [onPage = std::move(onPage)](bool ok, std::vector<Card> cards, std::string, bool isTimeout) {
                               onPage(ok, std::move(cards), isTimeout);
                           });
}

void OtherUserProfileView::OnPage(int ticket, bool ok, const std::vector<Card>& page, bool isTimeout) {
    // Returns before the loading sign is hidden, because the tab now open may still be waiting for
    // its own page.
    if (!_paging.IsCurrent(ticket)) return;  // asked for by a tab since left
    if (ok) {
        _paging.AddPage(ticket, page);
        LoadData();
    } else {
        // Has to come before the alert below: a reload gets no ticket while the page counts as on
        // its way.
        _paging.PageFailed(ticket);
    }
    SetShown(loadingAnimator, false);
    // Failures other than a timeout show no message; the same page can be asked for again by the
    // grid.
    if (ok || !isTimeout) return;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", TIMEOUT_TEXT, AlertType::Confirmation, {"RETURN HOME", "RELOAD"},
                        [self = engine::Ref(this), ticket](bool reload) {
                            if (!self) return;
                            if (reload) {
                                // The player may have changed tabs while the alert was open, so
                                // the ticket is tested again and an outdated reload does nothing.
                                if (self->_paging.IsCurrent(ticket)) self->OnAPICall();
                                return;
                            }
                            if (SceneController* scenes = NavigationServices::Current().sceneController())
                                scenes->SwitchScene(SceneType::HomeScene);
                        });
}

// Brings the grid in line with _paging.cards. AddPage rebuilds that list as a whole, so the
// visible items are cleared before the data is built and refreshed again.
void OtherUserProfileView::LoadData() {
    SetShown(noDataObject, _paging.cards.empty());
    GridFriendCardsTable* grid = tableView.get();
    if (!grid) return;
    // BuildCardGrid leaves the grid inactive, so its first use switches it on.
    if (!grid->gameObject().activeSelf()) grid->gameObject().SetActive(true);
    grid->ClearVisibleItems();
    grid->BuildData();
    grid->Refresh(false, false);
}

}  // namespace game
