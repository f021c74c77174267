#pragma once

#include "src/model/CommonRewardType.h"
#include "src/core/DataHandlerHub.h"
#include "src/model/RemainingTime.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/hub/HubTypes.h"
#include "src/core/mediacache/MediaCacheHub.h"
#include "src/core/navigation/LoadingSpinner.h"
#include "src/core/navigation/SceneType.h"
#include "src/model/DailyRewardsStatus.h"
#include "src/net/TeamsZipModel.h"
#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Card;
class APIHandler;
class ChatSession;
class DataHandler;
class HubCollectionCache;
class HubMediaCache;
class PlaySoundManager;
class SceneController;
class SceneHandler;
class StoragePermissionFlow;
class TimeStamps;

// The one object that lives for the whole run: it owns the long-lived collaborators, runs the
// start-up and its routing, counts the daily reward down, pumps the chat client, logs the
// user out and offers screens the shared services. Reached through GetInstance.
class GameManager : public engine::Behaviour, public DataHandlerHub, public MediaCacheHub {
public:
    GameManager();
    ~GameManager() override;

    // The cached instance, else the one found in the loaded scenes (then cached); null
    // before the first scene has made it.
    static GameManager* GetInstance();

    // -- Start-up: GameManagerStartup.cpp
    // Once per run; safe to repeat: collaborators are made only when absent.
    void Initialize();
    // The crash-report and push service, with its options from the settings.
    void StartCrashAndPushServices();
    void GameLaunchAPIs();
    // The login-token file exists, reads, and says isLoggedIn.
    bool IsTokenAvailable() const;
    void TokenReceived();
    // Once, when the launch scene's bar is full.
    void StartGame();
    bool IsGameLaunched() const { return isGameLaunchedSuccessfully; }
    void UpdateXP();
    // The stored login token; nothing when the file is missing or cannot be decrypted or read.
    static std::optional<TokenModel> ReadStoredToken();

    // -- The storage permission: GameManagerPermission.cpp, forwarded to the flow
    // The flow on the hub's object, made on first use; the intro screen hands it its panels
    // and its start of the game.
    StoragePermissionFlow& StoragePermission();
    void LoadPermissionPopUp();
    void OnAcceptPermissionPopUp();
    void CheckAndAskForPermission();
    void PermissionCallBack(bool granted);
    void GoToAppDetails();

    // -- Routing after the user details: GameManagerRouting.cpp
    void LoadOnboardingSteps(const UserDetailsResponseModel& user);
    bool CanLoadHome() const;
    void GameFinishLoading();
    void DeeplinkAction(bool isSuccess);

    // -- Log-out: GameManagerLogout.cpp
    void Logout();

    // -- Launch content and images: GameManagerMedia.cpp
    // The avatar archive, once per run.
    void DownloadAvatarImages(std::function<void(bool)> done = {});
    // The image at URL, cached as FilePath/FileName; callback (may be empty) gets null when
    // none arrives. A spinner copy shows under spinnerParent while an uncached file comes.
    void DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                      engine::GameObject* spinnerParent, SpriteCallback callback) override;

    // -- The media and collection caches: GameManagerCaches.cpp (forwarded)
    static std::shared_ptr<engine::Sprite> CreateSprite(const std::string& folder, const std::string& name);
    void GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const;
    void GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const;
    void GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback);
    void SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback);
    // The callback (may be empty) runs once: when the tree is held, or when it failed to come.
    void GetCollection(const std::string& albumId, std::function<void()> callback);
    void UpdateCollectionDataInLocal();
    void DeletCollectionData();
    // The callback (may be empty) runs once, with false when the list failed to come.
    void GetAlbum(std::function<void(bool)> callback);
    // MediaCacheHub.
    std::shared_ptr<engine::Sprite>& DummySprite() override { return art.dummy; }
    const UserDetailsResponseModel* HeldUser() override;
    void RaiseCounterPercentage() override { OnCounterPercentage.Raise(); }
    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) override;
    void ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) override;
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   AlbumsCallback callback) override;

    // -- Spinner and pop-ups: GameManagerPopUps.cpp
    void StartLoadingSpinner(engine::GameObject& parent);
    void StopLoadingSpinner();
    void RemoveLoader() { StopLoadingSpinner(); }
    bool IsLoaderIsRunning() const;
    void ShowPopUp(const std::string& drivenFrom, const std::string& collection_id, bool isChaseCard,
                   EPackType packType, std::function<void()> callback, CoverType coverType,
                   const std::string& groupId, bool isGuestPack);
    void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section, std::function<void()> callback);
    // The parts of a pack or covers pop-up sized for one offer or several.
    struct PopUpFrame {
        engine::Ref<engine::GameObject> frame, background, pattern, scroll;
    };
    void AdjustPopUpFrame(int count, const PopUpFrame& frame) const;
    // The alert canvas of the navigation controller, else the current scene's top canvas.
    engine::GameObject* PopUpParent() const;

    // -- Guests and tutorials: GameManagerGuests.cpp
    bool IsRegisteredUser() const;
    void CreateOnboardingAlert();
    void OnBoardingLastStep(int stepCount);
    void PackBattleTutorialCompleted();

    // -- Chat: GameManagerChat.cpp
    void InitChat();
    void DestroyChat();
    void SubscribeChat(const std::vector<std::string>& channels);
    void UnsubscribeChat(const std::vector<std::string>& channels);
    void SendForumMessage(const std::string& message, const std::string& channelName);
    void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message, bool sendTouser);
    void Blockuser(const std::string& id);
    void DeleteChatHistory(const std::string& id);
    void SendChatAnalytics();

    // -- VIP and the daily bonus: GameManagerDailyBonus.cpp
    void EnableVIP(int seconds);
    void SetHomeVIPItem();
    void CallDailyBonusRemainingTimeAPI();
    void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback);
    // One second of the daily-reward countdown.
    static void DailyRewardTick(DailyRewardsStatus& status);

    // -- Small helpers: GameManagerHelpers.cpp
    static std::string GetPositionString(const std::string& shortForm);
    static void AddSelectedPosition(const std::string& row, std::vector<std::string>& codes);
    static void ConvertPositionToCard(struct Card& card, const struct Position& slot);
    std::shared_ptr<engine::Sprite> GetRewardSprite(int value) const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(CommonRewardType type) const;
    std::shared_ptr<engine::Sprite> GetModuleSprite(const std::string& activity) const;
    static SwipeDirection GetSwipeDirection(engine::Vector2 start, engine::Vector2 end);
    // The template once loaded, on a later frame; null for an unknown path.
    void LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback);
    SceneController* GetSceneController() const;
    SceneHandler* GetSceneHandler() const;

    // -- DataHandlerHub: GameManagerHub.cpp
    APIHandler* GetAPIHandler() override;
    void InvokeUpdateXP(float delay) override;
    void PostToMainThread(std::function<void()> action) override;
    void StartCoinsAnimation(int coinsToAdd, int coinsTotalCount, bool isCoinsDeduction) override;
    void SetXPMove() override;
    void StartLevelUp(const std::optional<engine::Color>& levelColor) override;
    void SetLevelFill() override;
    void PlaySound(ESoundEffect effect) override;
    void FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) override;
    void SendPushPayload(const std::string& json) const;

    // Events.
    engine::Event<> OnTokenReceived;
    engine::Event<> OnCounterPercentage;
    // Log-out, before the switch to the login scene: each feature drops what was this user's.
    engine::Event<> OnLogout;
    // A copy's showcase or vault mark, or a design's wish-list mark, changed on the full card
    // (added, the card): lists that show the card update their own copies.
    engine::Event<bool, const Card&> ShowcaseAction;
    engine::Event<bool, const Card&> KeepsafeAction;
    engine::Event<bool, const Card&> WishListAction;

    // Start-up state.
    // The hub's collaborators, owned here and lent out.
    DataHandler* Data() const { return dataHandler.get(); }
    HubCollectionCache* CollectionCache() const { return collectionCache.get(); }
    const std::shared_ptr<TimeStamps>& Timestamps() const { return timestamps; }
    ChatSession* Chat() const { return chatSession.get(); }
    void SetChatSession(std::unique_ptr<ChatSession> session);
    PlaySoundManager* Sounds() const { return soundManager.get(); }
    void SetSoundManager(std::unique_ptr<PlaySoundManager> player);
    DeepLinkState& DeepLinks() { return deepLinkManager; }
    void SetHttpClientFactory(std::function<std::unique_ptr<engine::HttpClient>()> factory);
    void SetDataHandler(std::unique_ptr<DataHandler> data);
    void SetAPIHandler(APIHandler* api);
    engine::GameObject* CurrentSpinner() const { return loadingSpinner.Current(); }

    // The start's progress.
    bool IsInitialised() const { return isInstalize; }
    void SetGameLaunched(bool launched) { isGameLaunchedSuccessfully = launched; }
    bool IsFinishLoadingCalled() const { return isGameFinishLoadingCalled; }
    void SetFinishLoadingCalled(bool called) { isGameFinishLoadingCalled = called; }

    // The push or engagement payload waiting to be routed (JSON of Others).
    const std::string& PendingPayload() const { return payLoadData; }
    void SetPendingPayload(std::string payload) { payLoadData = std::move(payload); }
    void ClearPendingPayload() { payLoadData.clear(); }

    // What the launch downloads leave for everyone.
    const std::vector<TeamDetailsModel>& AllTeams() const { return allTeams; }
    void SetAllTeams(std::vector<TeamDetailsModel> teams) { allTeams = std::move(teams); }
    void AskAvatarsAgain() { isAvatarsAPICalled = false; }
    bool AvatarsAsked() const { return isAvatarsAPICalled; }
    // The address each avatar image is served under, from the last avatar list (empty before).
    const std::string& AvatarBucketUrl() const { return avatarBucketUrl; }

    // The daily reward's state, counted down each frame.
    const std::optional<DailyRewardsStatus>& DailyReward() const { return dailyRewardStatus; }
    void SetDailyReward(std::optional<DailyRewardsStatus> status) { dailyRewardStatus = std::move(status); }

    const HubChatChannels& Channels() const { return chatChannels; }
    void SetChannels(HubChatChannels names) { chatChannels = std::move(names); }

    const HubArt& Art() const { return art; }
    HubArt& ArtToFill() { return art; }  // for the launch downloads and tests that stand in for them

    static constexpr const char* LoadingBarTemplate = "Prefabs/Common/Loading_new_Animation";

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Routing: GameManagerRouting.cpp.
    void RequestUserDetailsAtStart(TokenModel token);
    engine::Task UserDetailsAtStart(TokenModel token);
    void OnUserDetailsAtStart(bool success, std::optional<UserDetailsResponseModel> user, bool isTimeout,
                              const TokenModel& token);
    void RouteUser(const UserDetailsResponseModel& user, const TokenModel& token);
    void SwitchScene(SceneType scene);
    void ShowStartTimeoutAlert(TokenModel token);
    // Starts routing the pending payload; false when there is nothing it may route now.
    bool RoutePendingPayload();
    engine::Task AvatarExtraction(std::string version);
    engine::Task WaitForTemplate(std::shared_ptr<engine::ResourceRequest> request,
                                 std::function<void(const engine::Template*)> callback);
    void CountDailyReward();

    bool _isDuplicate = false;
    static inline engine::Ref<GameManager> _Instance;
    bool isInstalize = false;
    bool isGameLaunchedSuccessfully = false;
    bool isGameFinishLoadingCalled = false;
    std::string payLoadData;  // the pending push or engagement payload, JSON of Others

    // Collaborators.
    std::unique_ptr<DataHandler> dataHandler;
    engine::Ref<APIHandler> apiHandler;
    DeepLinkState deepLinkManager;  // the router's launch state; the router offers PayloadRouter
    std::unique_ptr<PlaySoundManager> soundManager;  // made when the hub wakes, unless set before
    std::unique_ptr<ChatSession> chatSession;  // while a chat screen is open
    std::unique_ptr<HubMediaCache> mediaCache;
    // The collection tree and album list (allCollections, allgroups, albums, ...).
    std::unique_ptr<HubCollectionCache> collectionCache;
    // The launch downloads' stamps; shared with the launch scene's loading view.
    std::shared_ptr<TimeStamps> timestamps;
    // The REST client's transport, made by Initialize; null means the libcurl one. Tests set it.
    std::function<std::unique_ptr<engine::HttpClient>()> httpClientFactory;

    // Per-frame work.
    double timeDelta = 0;
    std::optional<DailyRewardsStatus> dailyRewardStatus;

    // Shared data held for screens.
    std::vector<TeamDetailsModel> allTeams;
    bool isAvatarsAPICalled = false;
    std::string avatarBucketUrl;
    LoadingSpinner loadingSpinner;
    HubChatChannels chatChannels;
    HubArt art;
    std::string oneChat = "NO";
    std::string groupChat = "NO";
    engine::Ref<StoragePermissionFlow> _storagePermission;
    // The callbacks of the GetCollection and GetAlbum calls under way, each run once; a load
    // that fails answers them too (GameManagerCaches.cpp).
    std::shared_ptr<std::function<void()>> _collectionWaiter;
    std::shared_ptr<std::function<void(bool)>> _albumWaiter;
};

}  // namespace game
