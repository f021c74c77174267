#pragma once

#include "src/model/LevelsDetail.h"
#include "src/model/Modules.h"
#include "src/model/RemainingTime.h"
#include "src/model/StreakDailyRewardModel.h"
#include "src/model/UnlockedModule.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/model/BannerDetailsModel.h"
#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/AccountModels.h"
#include "src/net/EHeaderType.h"
#include "src/net/FormFields.h"
#include "src/net/TeamsZipModel.h"
#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"
#include "engine/media/Texture.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct AppConfig;
// The records of the features' operations, defined in each feature's folder.
struct Achievement;
struct BoxData;
struct BoxPurchaseResponse;
struct BrandData;
struct CoinsBundle;
struct DealsData;
struct DynamicPackData;
struct PackPurchaseResponse;
struct StoreDealData;
struct ComboDetail;
struct DailyRewardsResponseData;
struct FreePackModel;
struct PackCollectionBody;
struct PackDetail;
struct Album;
struct Card;
struct CardBackDetail;
struct CardBody;
struct Collection;
struct CollectionCounter;
struct CollectionGroup;
struct CollectionRewardsRulesResponse;
struct FilterBody;
struct GroupCounter;
struct MetaCards;
struct NewCollection;
struct NewGroup;
struct QuestData;
struct RemainingTimerModel;
struct Reward;
struct Score;
struct ShowCaseKeepSafeData;
struct Unlockbody;
struct UserVIPResponseData;
struct WheelRewardsData;
struct WheelsData;
struct XPInfoModel;
struct BlockedUserDetails;
struct ChatChistory;
struct ChatFlagBody;
struct Friendshistory;
struct Notification;
struct PushNotificationModel;
struct ReferralBonus;
struct UserCountResponseModel;

// The app's one REST client: one method per server operation, each building the URL, the header
// set and the body, sending it on the transport and, when the reply text comes back, judging it
// by the standard reply handling and calling its completion callback exactly once. It also keeps
// the server clock and the cached login token. A component on the object "APIHandler", kept
// across scene loads. Each feature defines its operations in its own file, listed below.
class APIHandler : public engine::Behaviour {
public:
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(bool, std::string)>;
    using LoginCallback = std::function<void(bool, std::optional<TokenModel>)>;
    using UserDetailsCallback = std::function<void(bool, std::optional<UserDetailsResponseModel>, bool isTimeout)>;
    using TeamsCallback = std::function<void(bool, std::optional<TeamsZipModel>)>;
    using AvatarsCallback = std::function<void(bool, std::vector<AvatarDataResponseModel>)>;
    using TimeStampAction = std::function<void(bool, std::int64_t)>;
    using LoginModel = std::variant<GuestLoginModel, EmailLoginModel, SocialLoginModel>;

    // An operation's departures from the standard reply handling.
    struct ReplyOptions {
        bool mainThreadHop = false;     // the reply waits for the next drain of the main-thread queue
        bool emptyIsTimeout = true;     // without it an empty reply is a reply that does not parse
        bool setsClock = true;          // a success moves the server clock
        bool clockFromEveryReply = false;  // every parsed reply moves it, before "status" is read
        bool updateLinkOn426 = true;    // a 426 alert offers the reply's update page
        bool alertOnlyOn401 = false;    // a refusal other than 401 fails without an alert
        const char* alertTitle = "Warning";  // the refusal alert's title; null: no alert at all
    };

    // -- net/APIHandler.cpp, net/StandardReply.h: the transport and the shared reply handling
    // Creates the transport once (a null client is the libcurl one); later calls do nothing.
    void Init(std::unique_ptr<engine::HttpClient> client = nullptr);
    // The failure alert: "OK" logs out for 401 and opens the update page of _Data for 426.
    void CreateAlert(const std::string& _Title, const std::string& _Message, int _StatusCode,
                     std::optional<std::string> _Data);
    // The exception sink of the reply handlers: logs what it is given.
    static void MosvalDebug(const std::exception& log);
    // The settings an operation builds its URL from; null, said on stderr, when none are set.
    static const AppConfig* ConfigFor(const char* operation);
    static constexpr const char* JSON_CONTENT_TYPE = "application/json";
    // A reply handler answering callback with whether the reply was a success (net/AccountEndpoints.cpp).
    APIHandlerNativeAndroid::ResponseData BoolReply(ReplyOptions options, BoolCallback callback);
    // The reply handling itself is HandleReply in net/StandardReply.h.

    // -- net/RequestHeaders.cpp
    HeaderDictionary GetHeaders(EHeaderType _Type, const std::string& _BodyParameters);
    static std::string GetNonce();
    static std::string CalculateMD5Hash(const std::string& inputString);
    // The cached login token, else the stored one (then cached), else "".
    std::string GetAuthToken();
    // The stored refresh token, read from the token file on every call.
    std::string GetRefreshToken() const;
    // The compact JSON text a multipart request signs in place of its body.
    static std::string SignedFormText(const std::optional<FormFields>& fields);

    // -- net/ServerClock.cpp
    void SetCurrentTimestamp(const std::string& timestamp);  // throws on a text that is no number
    void SetCurrentTimestamp(std::int64_t timestamp);        // seconds, or milliseconds from 11 digits
    void SetCurrentTimestamp(std::int32_t timestamp);        // seconds
    // Now on the server clock, in seconds since 1970-01-01 UTC.
    std::int32_t GetCurrentTimeStamp() const;
    void GetServerTimeStamp(TimeStampAction action);
    // The device's wall clock in seconds since 1970; tests set their own.
    void SetLocalClock(std::function<double()> secondsNow);

    // -- net/AccountEndpoints.cpp
    // Caches the token and replaces the token file.
    void WriteToken(const TokenModel& tokenModel);
    // Log-out: deletes the token file and forgets the cached token.
    void ForgetToken();
    void UserLogin(const LoginModel& loginModel, LoginCallback callback);
    void UserLogin(const LoginModel& loginModel, bool isAsync, LoginCallback callback);
    void RegisterUser(const RegisterModel& model, bool isAsync, BoolCallback callback);
    void ForgotPassword(const std::string& email, BoolCallback callback);
    void UpdatePassword(const UpdatePasswordModel& model, TextCallback callback);
    void GetUserDetails(bool isRegCoinsNeed, UserDetailsCallback callback);
    void AddUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload, const std::string& fileMimeType,
                        const std::string& fileFormKey, bool isAsync, BoolCallback callback);
    void UpdateUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload,
                           const std::string& fileMimeType, const std::string& fileFormKey, bool isAsync,
                           BoolCallback callback);
    void UpdateNickName(bool isAsync, const std::string& nickName, BoolCallback callback);
    void GetTeamsList(TeamsCallback callback);
    void GetProfilePics(AvatarsCallback callback);
    void UpdateContactTokenDetails(bool isAsync, const std::string& userId, const std::string& userName,
                                   const std::string& nickname, int level, const std::string& emailId,
                                   const std::string& issueType, const std::string& number,
                                   const std::string& description, BoolCallback callback);
    // The server's note of a log-out; nothing calls it yet.
    void UpdateLogOutDetails(bool isAsync, BoolCallback callback);

    // -- net/Downloads.cpp
    // Hands the image at URL to handler (null: none), cached as FilePath/FileName; a cached
    // image is never fetched again. The caller starts the task.
    engine::Task DownloadImage(std::string URL, std::string FilePath, std::string FileName,
                               std::function<void(std::optional<engine::Sprite>)> handler);
    // Reads the file on a worker thread; ResponseData runs there, with nothing when it cannot be read.
    static void LoadSprite(const std::string& filepath, std::function<void(std::optional<engine::Bytes>)> ResponseData);
    static std::optional<engine::Bytes> LoadTexture(const std::string& filePath);
    // Fetches url into filePath/fileName unless a file is there; action gets whether the file is there.
    void Download(std::string url, std::string filePath, std::string fileName, BoolCallback action);

    // -- core/UserEndpoints.cpp
    void GetLevelsInfo(std::function<void(bool, std::vector<LevelsDetail>)> callback);
    void GetUnlockedModules(std::function<void(bool, std::vector<Modules>, std::vector<UnlockedModule>)> callback);
    void UpdateModuleInfo(bool isAsync, int moduleId, BoolCallback callback);
    void GetStreakRewards(std::function<void(bool, std::vector<StreakDailyRewardModel>)> callback);

    // -- core/HubEndpoints.cpp
    void GetBannersData(const std::string& type, std::function<void(bool, std::vector<BannerDetailsModel>)> callback);
    // Without a callback the reply is not read; with one, it says whether the server deleted it.
    void DeleteUserhistory(const std::string& userId, BoolCallback callback = {});

    // -- core/mediacache/CollectionTreeEndpoints.cpp: the album list and the cached collection tree
    using CollectionTreeCallback =
        std::function<void(bool, int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>;
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   std::function<void(bool, std::vector<Album>, bool isTimeout)> callback);
    // Stores a successful reply as the cache file of albumId before the callback runs.
    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback);
    // Writes the reply as the cache file of _albumId unless one is there; throws when it cannot.
    static void SaveAllCollectionData(const std::string& _serverResponce, const std::string& _albumId);
    // Calls back before returning; a file that cannot be read or parsed calls nothing.
    static void ReadCollectionAndGroupDataFromLocal(
        const std::string& _albumId,
        const std::function<void(int timestamp, std::vector<NewCollection>, std::vector<NewGroup>)>& callback);

    // -- collection/CollectionEndpoints.cpp
    void GetAllCollectionForAlbumId(const std::string& albumId, const std::string& timeStamp, const std::string& limit,
                                    std::function<void(bool, std::vector<Collection>)> callback);
    void GetCollectionGroupForCollectionId(const std::string& collectionParentId, const std::string& timeStamp,
                                           const std::string& limit,
                                           std::function<void(bool, std::vector<CollectionGroup>, bool isTimeout)> callback);
    void GetCollectionAndSubCollectionCounter(
        std::function<void(bool, std::vector<CollectionCounter>, std::vector<GroupCounter>)> callback);
    void GetAllUserCardsWithMeta(const CardBody& cardBody, bool isAsync, const std::string& timeStamp,
                                 const std::string& page,
                                 std::function<void(bool, std::vector<MetaCards>, std::string keyword, bool isTimeout)> callback);
    void ComplettionOfSubColelction(bool isAsync, const std::string& body,
                                    std::function<void(bool, std::optional<Reward>)> callback);
    void UpdateSubCollectionLockStatus(bool isAsync, const Unlockbody& body, BoolCallback callback);
    void ClaimSubCollectionCompletionReward(
        const std::string& group_id, const std::string& rule_id,
        std::function<void(bool, std::optional<CollectionRewardsRulesResponse>)> callback);

    // -- collection/CardListEndpoints.cpp
    using CardListCallback = std::function<void(bool, std::vector<Card>, bool isTimeout)>;
    using KeywordCardListCallback = std::function<void(bool, std::string keyword, std::vector<Card>, bool isTimeout)>;
    void WishlistUserCard(bool isAsync, const std::string& card_meta_id, BoolCallback callback);
    void RemoveWishlistUserCard(const std::string& _id, BoolCallback callback);
    void GetAllWishlistCard(int page, CardListCallback callback);
    // filterBody keeps the changes made for the request.
    void GetAllUserCardMetas(FilterBody& filterBody, int page, int limit, KeywordCardListCallback callback);
    void GetAllUserCards(FilterBody& filterBody, bool isAsync, const std::string& timestamp,
                         KeywordCardListCallback callback);
    void GetFriendAllWishlistCards(const std::string& friend_id, const std::string& timestamp,
                                   CardListCallback callback);
    void GetUserCardsFromMeta(const std::string& body, int page, int limit, CardListCallback callback);
    void GetFriendAllCards(bool isAsync, FilterBody& filterBody, const std::string& friend_id,
                           const std::string& timestamp,
                           std::function<void(bool, std::vector<Card>, std::string keyword, bool isTimeout)> callback);
    static FilterBody GetFilterBody(const std::vector<std::string>& teamIds, const std::vector<std::string>& albumNames,
                                    const std::string& collectionIds, const std::vector<std::string>& groupIds,
                                    const std::vector<std::string>& positions, int level, int sortBy, int sortOrder,
                                    const std::vector<std::string>& lockType, bool isFeatured);

    // -- collection/CardEndpoints.cpp
    void AddKeepSafeUserCard(const std::string& card_id, BoolCallback callback);
    void RemoveKeepSafeUserCard(const std::string& card_id, BoolCallback callback);
    void AddShowcaseUserCard(const std::string& card_id, BoolCallback callback);
    void RemoveShowcaseUserCard(const std::string& card_id, BoolCallback callback);
    void GetAllShowcaseCards(int page, const std::string& keyword, CardListCallback callback);
    void GetOtherUserShowcaseCards(const std::string& user_id, CardListCallback callback);
    void GetAllKeepsafeCards(int page, const std::string& keyword, CardListCallback callback);
    void GetCardBackDetail(const std::string& card_meta_id,
                           std::function<void(bool, std::optional<CardBackDetail>)> callback);
    void GetUserShowcaseKeepsafeCount(std::function<void(bool, std::optional<ShowCaseKeepSafeData>)> callback);

    // -- store/StoreEndpoints.cpp
    void GetChaseCardPacks(bool isAsync, const PackCollectionBody& body, const std::string& timeStamp,
                           const std::string& collectionId, const std::string& limit, bool isVIP, bool isChaseCard,
                           bool isDynamic, bool isGuestPack, std::function<void(bool, std::vector<PackDetail>)> callback);
    void GetStoreCoinsList(std::function<void(bool, int status, std::vector<CoinsBundle>)> callback);
    void GetUserPacks(const std::string& timeStamp, int limit,
                      std::function<void(bool, std::vector<PackDetail>, int count, bool isTimeout)> callback);
    // status is the reply's, also on a refusal; 400 when no reply could be read.
    void GetAllBrands(const std::string& timeStamp, const std::string& limit,
                      std::function<void(bool, int status, std::optional<BrandData>)> callback);
    void GetPacks(bool isAsync, const PackCollectionBody& packBody, const std::string& timeStamp,
                  const std::string& brandId, const std::string& limit, const std::string& isVIP,
                  std::function<void(bool, std::vector<PackDetail>, bool isTimeout)> callback);
    void GetBoxList(const std::string& timeStamp, const std::string& brandId, const std::string& limit, bool isVIP,
                    std::function<void(bool, std::vector<BoxData>, bool isTimeout)> callback);
    // -- store/StorePurchaseEndpoints.cpp
    using PackPurchaseCallback = std::function<void(bool, std::optional<PackPurchaseResponse>, bool isTimeout)>;
    void PurchaseDynamicPackWithCoins(bool isAsync, const DynamicPackData& data, PackPurchaseCallback callback);
    void PurchasePackWithCoins(bool isAsync, const std::string& body, PackPurchaseCallback callback);
    // A refusal with status 400 hands on the parsed reply.
    void PurchaseBoxWithCoins(
        bool isAsync, const std::string& body,
        std::function<void(bool, std::vector<PackDetail>, std::optional<BoxPurchaseResponse>, bool isTimeout)> callback);
    // Opens owned packs; a dynamic item is opened by its own pack_id, not by packIds.
    void UpdatePackStatusForPackId(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item,
                                   std::function<void(bool, std::vector<Card>)> callback);
    void GetDealsData(std::function<void(bool, std::optional<DealsData>)> callback);
    void GetStoreDealsData(int limit, std::function<void(bool, std::vector<StoreDealData>, bool isTimeout)> callback);
    void GetDealAvailableCount(const std::string& deal_id, std::function<void(bool, int available)> callback);

    // -- home/HomeEndpoints.cpp, HomeClaimEndpoints.cpp, HomeListEndpoints.cpp
    void GetAchievementsList(std::function<void(bool, std::vector<Achievement>, bool isTimeout)> callback);
    void GetQuestList(std::function<void(bool, std::vector<QuestData>, bool isTimeout)> callback);
    void GetDailyRewardsRemainingTime(
        std::function<void(bool, std::optional<DailyRewardsResponseData>, std::string timestamp)> callback);
    void UpdateDailyRewards(bool isAsync,
                            std::function<void(bool, std::optional<RemainingHours>, int rewards, bool isTimeout)> callback);
    void ClaimAchievement(bool isAsync, const std::string& achievement_id, const std::string& tier_type,
                          std::function<void(bool, bool isTimeout)> callback);
    void UpdateQuestClaim(const std::string& questId, std::function<void(bool, bool isTimeout)> callback);
    void ClaimFreeSpin(bool isAsync, std::function<void(bool, int spins)> callback);
    void PurchaseSpin(bool isAsync, const std::string& spin_id, std::function<void(bool, int spins, bool isTimeout)> callback);
    void ClaimOfferWallCurrency(std::function<void(bool, std::optional<Score>)> callback);
    void ClaimPromoCodeRewards(bool isAsync, const std::string& promoCode, const std::string& nickname,
                               TextCallback callback);
    void GetFreePackRemainingTime(std::function<void(bool, std::optional<RemainingTimerModel>)> callback);
    void GetXPInfo(std::function<void(bool, std::vector<XPInfoModel>)> callback);

    // -- home/HomeRewardEndpoints.cpp
    void GetSpinWheelData(std::function<void(bool, std::optional<WheelsData>)> callback);
    void ClaimSpinReward(bool isAsync, int section_number, int vip, const std::string& id,
                         std::function<void(bool, std::optional<WheelRewardsData>, bool isTimeout)> callback);
    void UpdateFreePackStatus(bool isAsync, std::function<void(bool, std::optional<FreePackModel>, bool isTimeout)> callback);
    // The first pack of the reply and its cards; a reply without packs is a success with neither.
    void UpdateStreakReward(
        int order,
        std::function<void(bool, std::optional<PackDetail>, std::optional<std::vector<Card>>, bool isTimeout)> callback);

    // -- store/VIPEndpoints.cpp
    // The first row of the reply; an empty list is a row that expired at 0.
    void GetUserVIPStatus(std::function<void(bool, std::optional<UserVIPResponseData>)> callback);

    // -- social/chat/ChatEndpoints.cpp
    using ChatHistoryCallback = std::function<void(bool, std::optional<ChatChistory>)>;
    // usersId: the own user id, "/" and the partner's.
    void GetPrivateChatHistory(const std::string& usersId, ChatHistoryCallback callback);
    void GetForumChatHistory(const std::string& groupId, ChatHistoryCallback callback);
    // The chat partners of groupId, the own user id.
    void GetFriendsList(const std::string& groupId, std::function<void(bool, std::optional<Friendshistory>)> callback);
    void SendpushTouser(bool isAsync, const PushNotificationModel& model);
    void GetFlaggedMessagesList(const std::string& channel_name,
                                std::function<void(bool, std::vector<ChatFlagBody>)> callback);
    void FlagMessage(bool isAsync, const ChatFlagBody& flagBody, BoolCallback callback);

    // -- social/notifications/NotificationEndpoints.cpp: each fails at once without a device token
    void UpdateNotificationDetails(bool isAsync, const std::string& notificationId, const std::string& userId,
                                   BoolCallback callback);
    void GetAllUnreadNotifications(const std::string& userId, int pageNo,
                                   std::function<void(bool, std::vector<Notification>)> callback);
    void GetNotificationsCount(const std::string& userId, std::function<void(bool, int)> callback);

    // -- social/net/SocialEndpoints.cpp
    using UserListCallback = std::function<void(bool, std::vector<UserDetailsResponseModel>, int count, std::string searchKey)>;
    void GetAllUsers(bool isAsync, const std::string& timeStamp, int limit, const std::string& searchKey,
                     std::function<void(bool, std::optional<UserCountResponseModel>, std::string timestamp,
                                        std::string searchKey)> callback);
    void GetFriendsList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetFollowersList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetFollowingList(int pageno, int limit, const std::string& searchKey, UserListCallback callback);
    void GetBlockedUsers(const std::string& timeStamp, int limit, int page,
                         std::function<void(bool, std::vector<BlockedUserDetails>)> callback);
    void FollowUser(const std::string& id, bool isAsync, BoolCallback callback);
    void UnfollowUser(const std::string& id, bool isAsync, BoolCallback callback);
    void BlockUser(const std::string& id, bool isAsync, BoolCallback callback);
    void UnBlockUser(const std::string& id, BoolCallback callback);
    // Nothing when the user cannot be had.
    void GetUserForId(const std::string& id, std::function<void(std::optional<UserDetailsResponseModel>)> callback);
    void GetReferralSettings(
        std::function<void(bool, std::optional<ReferralBonus>, std::string desc, double priceFrom)> callback);

    // -- social/news/NewsFeedEndpoints.cpp
    // The text of a feed document at url; false when no whole 2xx reply came.
    void GetNewsFeed(const std::string& url, TextCallback callback);

    // -- cardhunter/CardHunterEndpoints.cpp
    void GetStoreForCovers(const std::string& timeStamp,
                           std::function<void(bool, int timestamp, int freeTime, std::vector<ComboDetail>)> callback);

    std::unique_ptr<APIHandlerNativeAndroid> nativeAPIHandler;  // null before Init
    std::string authToken;                                      // the cached login token
    std::int32_t currentTimestamp = 0;  // server time as last received, seconds since 1970 UTC
    double savedtime = 0;               // the local clock when currentTimestamp was stored

protected:
    void Awake() override;

private:
    // The transport, made with the default client when Init has not run.
    APIHandlerNativeAndroid& Transport();
    double LocalNow() const;

    std::function<double()> _localClock;
    bool _clockSet = false;
    engine::Subscription _queueDrain;
};

}  // namespace game
