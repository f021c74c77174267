#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct AppConfigResult;

// Every server address and local file location of the app, read once from the settings file.
// Base URLs are joined to their endpoint paths with nothing in between: a value ends with "/"
// exactly where its endpoint paths start without one. Members are the settings file's keys.
// The secrets below are never logged, traced or shown.
struct AppConfig {
    // Reads a settings file; the error names the file (and the field, for a wrong type).
    static AppConfigResult LoadFromFile(const std::string& path);

    // The record set for this run, null when none is.
    static const AppConfig* Instance();
    // The start-up sets the loaded record here (tests set their own); nullopt clears it.
    static void SetInstance(std::optional<AppConfig> config);

    // What the start-up refuses: every base URL must be http or https with a host, every path
    // fragment present and made of plain names (no empty, "." or ".." part). One text naming
    // each bad field; empty when all are sound. Never quotes a value.
    std::string Problems() const;
    // True when an archive may be extracted into folder: strictly inside the persistent or
    // temporary-cache folder, and holding none of the app's own files.
    bool IsArchiveFolder(const std::string& folder) const;

    // Persistent or temporary-cache folder + fragment, read at every call.
    std::string TeamsInfoPath() const;
    std::string LoginBannersInfoPath() const;
    std::string TimeStampsPath() const;
    std::string TokenPath() const;
    std::string LinkTokenPath() const;
    std::string ProfilePicsPath() const;
    std::string LogoImagesPath() const;
    std::string SocialImagesPath() const;
    std::string LaunchBannersCachePath() const;

    // Base URLs.
    std::string remoteConfigURLForLogin;
    std::string remoteConfigURLForUser;
    std::string remoteConfigURLForPurchaseWithCoin;
    std::string remoteConfigURLForStaging;
    std::string remoteConfigURLForTeamsList;
    std::string remoteConfigURLForBanners;
    std::string remoteConfigURLForDeals;
    std::string remoteConfigURLForTrade;
    std::string remoteConfigURLForCardBack;
    std::string remoteConfigURLForVideoAdClaim;
    std::string remoteConfigURLForStoreBrand;
    std::string remoteConfigURLForStoreBrandv4;
    std::string remoteConfigURLForUserCardMeta;
    std::string remoteConfigURLForStoreDeals;
    std::string remoteConfigURLForPromoCode;
    std::string remoteConfigURLForAchievements;
    std::string remoteConfigURLForAvatarPics;
    std::string remoteContestsDataURL;
    std::string remoteContestseligibleTeamCardsURL;
    std::string GetUnlockedModules;
    std::string GetStreakRewards;
    std::string remoteTicketURL;
    std::string remoteConfigURLForLogOut;
    std::string createbattle;
    std::string fetchcardsinbattle;
    std::string exchangecards;
    std::string fetchPendingbattleinfo;
    std::string userbattlesHistory;
    std::string battleSummary;
    std::string freeBattlePack;
    std::string leaderBoardBP;
    std::string listingpackwarininventory;
    std::string remoteXPInfoURL;
    std::string GetUserDetails;
    std::string ClaimCovers;
    std::string ReduceCoversToUser;
    std::string storeUrl;
    std::string purchaseCover;
    std::string CaptureCard;
    std::string GetFeaturePoints;
    std::string LockCard;
    std::string CardHunterSettings;
    std::string CardHunterUserInstantCardVenu;
    std::string GetChatHistoryPrivate;
    std::string GetChatHistoryPublic;
    std::string GetFriendsList;
    std::string SendPushNotification;
    std::string PostChatFlag;
    std::string GetFlaggedMessages;
    std::string remoteConfigURLForQuest;
    std::string remoteConfigURLForCreateAuction;
    std::string remoteConfigURLForAuction;
    std::string remoteConfigURLForMyAuction;
    std::string remoteConfigURLForMysteryGame;
    std::string remoteConfigURLForMysteryBox;
    std::string remoteConfigURLForSpinWheel;
    std::string remoteConfigURLForClaimFreeSpin;
    std::string remoteConfigURLForPurchaseSpin;
    std::string remoteNotificationURL;
    std::string remoteConfigURLFortimeStamp;
    // The user-inventory service (the showcase and keep-safe count).
    std::string userInventoryURL;

    // Path fragments, each with its own leading separator (LOGO_IMAGES_FOLDER is a bare name).
    std::string TEAMS_INFO_PATH;
    std::string LOGIN_BANNES_INFO_PATH;
    std::string TIMESTAMP_PATH;
    std::string TOKEN_DATA_PATH;
    std::string LINK_TOKEN_PATH;
    std::string PROFILEIMAGES_PATH;
    std::string LOGO_IMAGES_PATH;
    std::string SOCIAL_DATA_PATH;
    std::string LAUNCH_BANNERS_CACHE_PATH;
    std::string LOGO_IMAGES_FOLDER;

    // Deployment secrets and identities.
    std::string appId;
    std::string signingSalt;
    std::string filePassPhrase;
    std::string encryptedFileSuffix;

    // Keys and identities of the hosted services.
    std::string analyticsApiKey;
    std::string crashPushApiKey;
    std::string crashPushApplicationId;
    std::string crashPushProjectId;
    std::string crashPushStorageBucket;
    std::string facebookAppId;
    std::string googleWebClientId;
    // The chat service: the broker's "host:port", the application id, the broker's login and
    // the six forum channels (an empty name keeps the hub's own).
    std::string chatAddress;
    std::string chatAppId;
    std::string chatUserName;
    std::string chatPassword;
    std::string channelGeneralName;
    std::string channelTradeName;
    std::string channelCollectionName;
    std::string channelContestName;
    std::string channelCardHunterName;
    std::string channelPackBattleName;
    // The rewarded-video service: its application id and its zone ids, joined by commas.
    std::string videoAdsAppId;
    std::string videoAdsZoneIds;
    // The link of shared texts: a short text naming the app and carrying its store address.
    std::string storeLinkText;
    // The news feed (its path "/feed/"), and the FAQ and privacy-policy pages of the settings.
    std::string feedUrl;
    std::string faqUrl;
    std::string privacyPolicyUrl;
    // The origins the game's pictures come from, joined by commas
    // ("https://cdn.example.com,http://127.0.0.1:8765"): scheme, host and port, the port the
    // scheme's default when none is named. A bare host ("cdn.example.com") stands for http and
    // https on their default ports.
    std::string imageHosts;
    // The static-map image service of card hunter: its base URL, ending in "?", and its key.
    std::string staticMapURL;
    std::string staticMapKey;

    // True when url is an http or https address of one of the origins imageHosts names: no other
    // picture is fetched.
    bool IsImageURL(const std::string& url) const;

    // The values above that are secrets: the signing salt, the app id, the file pass phrase and
    // the services' keys.
    std::vector<const std::string*> Secrets() const {
        return {&appId, &signingSalt, &filePassPhrase, &analyticsApiKey, &crashPushApiKey, &facebookAppId,
                &googleWebClientId, &chatAppId, &chatPassword, &videoAdsAppId, &staticMapKey};
    }
};

struct AppConfigResult {
    std::optional<AppConfig> config;
    std::string error;  // why, when config is empty; never holds a value read from the file
    explicit operator bool() const { return config.has_value(); }
};

}  // namespace game
