/*
 * Turns a scene value into its name by using the enum's number as an index into a fixed table.
 */
#include "src/core/navigation/SceneType.h"

#include <array>

namespace game {

namespace {

// Indexed by build index.
constexpr std::array<std::string_view, SCENE_COUNT> SCENE_NAMES = {
    "Video",         "Launch",        "Transition",      "LoginScene",    "HomeScene",
    "StoreScene",    "AlbumScene",    "SocialScene",     "NewsFeedScene", "QuestScene",
    "PackwarScene",  "CardHunterWorld", "ContestScene",  "TradeScene",    "ProfileScene",
    "SettingsScene", "MysteryBoxScene", "MiniGamesScene", "AuctionScene",
};

}  // namespace

std::string_view SceneTypeName(SceneType scene) {
    // The cast lets None, which is -1, fail the lower bound and come back as an empty view.
    const int index = static_cast<int>(scene);
    if (index < 0 || index >= SCENE_COUNT) return {};
    return SCENE_NAMES[static_cast<std::size_t>(index)];
}

}  // namespace game
