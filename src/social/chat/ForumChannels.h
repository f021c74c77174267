#pragma once

#include "src/social/chat/ChatModel.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The channel names of the six forums, as the hub holds them.
struct ForumChannels {
    std::string General = "zarvoGroup";
    std::string Trade = "zarvoTradeGroup";
    std::string Collection = "zarvoCollectionGroup";
    std::string Contest = "zarvoContestGroup";
    std::string CardHunter = "zarvoCardHunterGroup";
    std::string PackBattle = "zarvoPackBattleGroup";

    // The channel of a forum value; nothing for a value outside the six.
    std::optional<std::string> ChannelOf(int forumType) const;
    // The subscription order: General, Trade, PackBattle, Contest, CardHunter, Collection.
    std::vector<std::string> SubscriptionOrder() const;
    bool IsForum(const std::string& channelName) const;
};

}  // namespace game
