#pragma once

#include "src/core/navigation/SceneType.h"

#include <optional>
#include <string_view>

namespace game {

// The main screens, one per content scene: ScreenId = SceneType - 4. None answers when no
// main screen is on the screen stack.
enum class ScreenId {
    Home = 0,
    Store = 1,
    Album = 2,
    Social = 3,
    NewsFeed = 4,
    Quest = 5,
    Packwars = 6,
    CardHunterWorld = 7,
    Contest = 8,
    Trade = 9,
    Profile = 10,
    Settings = 11,
    MysteryBox = 12,
    MiniGames = 13,
    Auction = 14,
    None = 15,
};

// A content scene's main screen: its id and the name of its template under "Prefabs/Views/".
struct MainScreen {
    ScreenId id = ScreenId::None;
    std::string_view templateName;
};

constexpr std::string_view VIEWS_PATH = "Prefabs/Views/";

// None for the scenes without a main screen (the intro, launch, transition and login scenes).
std::optional<MainScreen> MainScreenOf(SceneType scene);
// The enumerator's name; "" for a value outside the list.
std::string_view ScreenIdName(ScreenId id);

}  // namespace game
