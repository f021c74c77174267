#pragma once

namespace game {

// The templates one feature registers and another instantiates, under the owner's name. The
// owner registers its template under the path here and the others reach it only through these
// constants, so each use across features is an include the layering check sees.

// The collection's: the full card and the album's information panel.
struct CollectionTemplates {
    static constexpr char FULL_CARD[] = "Prefabs/Album/AlbumCardPanel";
    static constexpr char CARDS_INFO[] = "Prefabs/Album/CardsInfoPanel";
};

// The store's: the owned packs over the album, the VIP pop-up, and the VIP page (with the VIP
// timer) of the home's banner strip.
struct StoreTemplates {
    static constexpr char INVENTORY[] = "Prefabs/Album/InventoryPanel";
    static constexpr char VIP_POP_UP[] = "Prefabs/DailyBonus/VIPPopUp";
    static constexpr char VIP_ITEM[] = "Prefabs/Home/VipItem";
};

// The home's: the level pop-up the top bar opens, and the size of a page of its banner strip
// (the store's VIP page is one).
struct HomeTemplates {
    static constexpr char LEVEL_INFO[] = "Prefabs/Common/LevelInfoPopUp";
    static constexpr float BANNER_PAGE_WIDTH = 1536;
    static constexpr float BANNER_PAGE_HEIGHT = 620;
};

// Sign-in's two-button store alert, which the store, pack wars and the card hunter raise.
struct SignInTemplates {
    static constexpr char STORE_ALERT[] = "Prefabs/Alerts/StoreAlertView";
};

// Social's list of blocked users, which the settings open.
struct SocialTemplates {
    static constexpr char BLOCKED_USERS[] = "Prefabs/Settings/BlockedUserPanel";
};

}  // namespace game
