#pragma once

#include <string_view>

namespace game {

// The app's scenes; the value is the scene's build index.
enum class SceneType {
    None = -1,
    Video = 0,
    Launch = 1,
    Transition = 2,
    LoginScene = 3,
    HomeScene = 4,
    StoreScene = 5,
    AlbumScene = 6,
    SocialScene = 7,
    NewsFeedScene = 8,
    QuestScene = 9,
    PackwarScene = 10,
    CardHunterWorld = 11,
    ContestScene = 12,
    TradeScene = 13,
    ProfileScene = 14,
    SettingsScene = 15,
    MysteryBoxScene = 16,
    MiniGamesScene = 17,
    AuctionScene = 18,
};

constexpr int SCENE_COUNT = 19;

// The enumerator's name, which is also the scene's name; "" for a value outside the list.
std::string_view SceneTypeName(SceneType scene);

}  // namespace game
