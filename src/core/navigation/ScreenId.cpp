/*
 * Maps a content scene to its main screen, and a screen id to its name, by arithmetic on the enum
 * numbers and two tables.
 */
#include "src/core/navigation/ScreenId.h"

#include <array>

namespace game {

namespace {

// Both enums must list the screens in the same order, because one subtraction converts between
// them.
constexpr int FIRST_CONTENT_SCENE = static_cast<int>(SceneType::HomeScene);
constexpr int SCREEN_COUNT = static_cast<int>(ScreenId::None);

// Indexed by screen id.
constexpr std::array<std::string_view, SCREEN_COUNT> TEMPLATE_NAMES = {
    "HomePanel",        "StorePanel",     "AlbumPanel",     "SocialPanel",     "NewsFeedPanel",
    "QuestPanel",       "PackWarViewPanel", "cardHunterView", "MultiContestPanel", "TradeViewPanel",
    "ProfilePanel",     "SettingsPanel",  "MysteryBoxPanel", "MiniGamesPanel",  "AuctionViewPanel",
};

constexpr std::array<std::string_view, SCREEN_COUNT + 1> SCREEN_NAMES = {
    "Home",  "Store",   "Album",    "Social",     "NewsFeed",  "Quest",     "Packwars", "CardHunterWorld",
    "Contest", "Trade", "Profile",  "Settings",   "MysteryBox", "MiniGames", "Auction", "None",
};

}  // namespace

std::optional<MainScreen> MainScreenOf(SceneType scene) {
    // StoreScene is 5, so 5 - 4 = 1 gives Store and "StorePanel"; LoginScene gives -1 and has no
    // screen.
    const int screen = static_cast<int>(scene) - FIRST_CONTENT_SCENE;
    if (screen < 0 || screen >= SCREEN_COUNT) return std::nullopt;
    return MainScreen{static_cast<ScreenId>(screen), TEMPLATE_NAMES[static_cast<std::size_t>(screen)]};
}

std::string_view ScreenIdName(ScreenId id) {
    const int index = static_cast<int>(id);
    // The bound is > here because None, at 15, has a name too.
    if (index < 0 || index > SCREEN_COUNT) return {};
    return SCREEN_NAMES[static_cast<std::size_t>(index)];
}

}  // namespace game
