#pragma once

#include "src/model/CoverType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

// What the pack pop-up lists.
enum class EPackType { Regular = 0, ContestPacks = 1, CardHunterPacks = 2, Dynamic = 3 };

// A swipe's direction; diagonals are sums of two directions.
enum class SwipeDirection {
    SWIPE_INVALID = -1,
    SWIPE_LEFT = 1,
    SWIPE_RIGHT = 2,
    SWIPE_TOP = 4,
    SWIPE_BOTTOM = 8,
    SWIPE_LEFT_TOP = 5,
    SWIPE_RIGHT_TOP = 6,
    SWIPE_LEFT_BOTTOM = 9,
    SWIPE_RIGHT_BOTTOM = 10,
};

// The deep-link router's launch state, as the hub keeps it.
struct DeepLinkState {
    // Set once the start-up has decided where the user goes; from then on payloads are
    // routed as they arrive.
    bool IsInitialized = false;
    // Told whether routing the launch payload opened a screen; usually empty.
    std::function<void(bool)> deeplinkAction;
};

// The forum channels the chat subscribes; the settings may rename them.
struct HubChatChannels {
    std::string general = "zarvoGroup";
    std::string collection = "zarvoCollectionGroup";
    std::string trade = "zarvoTradeGroup";
    std::string packBattle = "zarvoPackBattleGroup";
    std::string cardHunter = "zarvoCardHunterGroup";
    std::string contest = "zarvoContestGroup";
};

// The pictures the hub hands out for rewards, modules and missing art.
struct HubArt {
    std::shared_ptr<engine::Sprite> dummy, transparent, box, card, coins, cover, pack, xp, vip, fumble, freeSpin,
        packPlaceholder, cardPlaceholder;
    std::vector<std::shared_ptr<engine::Sprite>> modules;  // 14, by the module table
};

}  // namespace game
