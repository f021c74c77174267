#pragma once

#include "src/model/BidUserDetails.h"
#include "src/model/Card.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/social/profile/FriendCardPaging.h"
#include "src/social/users/SocialTypes.h"
#include "src/ui/OwnGrid.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The card grid of the all-cards and wish-list tabs.
class GridFriendCardsTable : public OwnGrid<Card> {};

// Another user's profile, a sub-screen of the social scene: the header, the follow button,
// the showcase, all cards and wish list tabs, and chat, direct trade and card info. Opened
// from a user row with the row's record, or from a chat message with the sender's id.
class OtherUserProfileView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/User_Profile/FriendsProfileViewPanel";
    static constexpr const char* INFO_TEMPLATE = CollectionTemplates::CARDS_INFO;
    static constexpr int TRADE_MODULE = 6;
    // Called with true after a follow made here and false after an unfollow.
    using FollowCallback = std::function<void(bool)>;

    // -- OtherUserProfileView.cpp: the header and the follow button
    void SetView(const std::string& user_id, FollowCallback buttonAction);
    void SetView(const UserDetailsResponseModel& userDetails, FollowCallback buttonAction);
    void UpdateUserDetails(const UserDetailsResponseModel& record);
    void SetStatus(SocialFriendType type);
    void FollowButtonAction();

    // -- OtherUserProfileCards.cpp: the three card tabs
    void ShowcaseButtonAction();
    void UserAllCardsButtonAction();
    void UserWishlistButtonAction();
    // The grid asks for the next page.
    bool OnAPICall();
    void LoadData();

    // -- OtherUserProfileButtons.cpp
    void chatButtonAction();
    void OnTradeButtonAction();
    void OnInfoButtonAction();

    const std::optional<UserDetailsResponseModel>& Model() const { return _model; }
    const FriendCardPaging& Paging() const { return _paging; }
    SocialFriendType Type() const { return _type; }

    // Set by the template.
    engine::Ref<engine::Text> playerNameText, levelNumber, cardsCountText, teamNameText, tradeCountText,
        achievementCountText;
    engine::Ref<engine::Image> teamLogo, profilePic;
    engine::Ref<engine::Button> followButton;
    engine::Ref<engine::Text> followButtonText;
    engine::Ref<engine::Text> showcaseButtonText, userCardsButtonText, wishlistButtonText;
    engine::Color selectionColor;
    engine::Ref<engine::GameObject> showcasePanel, showcaseContent, showcaseCell, noShowcaseObject;
    engine::Ref<engine::GameObject> userCardsPanel, noDataObject, loadingAnimator, infoButton;
    engine::Ref<GridFriendCardsTable> tableView;

    std::string user_id;
    BidUserDetails directTradeUserInfo;

protected:
    void Awake() override;

private:
    void Open();
    void RequestDetails();
    void FollowAction();
    void UnFollowAction();
    void CallBackStatus();
    void SelectLabel(const engine::Ref<engine::Text>& selected);
    void ShowCardPanel();
    void GetCardsList();
    void GetWishListCards();
    void RequestPage();
    void OnPage(int ticket, bool ok, const std::vector<Card>& page, bool isTimeout);
    void SetShowcase(const std::vector<Card>& cards);

    std::optional<UserDetailsResponseModel> _model;
    SocialFriendType _type = SocialFriendType::None;
    FollowCallback followButtonAction;
    FriendCardPaging _paging;
    bool _followInFlight = false;
};




}  // namespace game
