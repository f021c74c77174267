/*
 * Translates forum numbers to channel names and tells whether a name belongs to a forum. A new
 * forum has to be added in both ChannelOf and SubscriptionOrder, because IsForum searches the
 * latter.
 */
#include "src/social/chat/ForumChannels.h"

#include <algorithm>

namespace game {

std::optional<std::string> ForumChannels::ChannelOf(int forumType) const {
    switch (static_cast<ForumType>(forumType)) {
        case ForumType::General: return General;
        case ForumType::Trade: return Trade;
        case ForumType::Collection: return Collection;
        case ForumType::Contest: return Contest;
        case ForumType::CardHunter: return CardHunter;
        case ForumType::PackBattle: return PackBattle;
    }
    // Reached by a number that matches no case, so callers must handle an empty result.
    return std::nullopt;
}

std::vector<std::string> ForumChannels::SubscriptionOrder() const {
    return {General, Trade, PackBattle, Contest, CardHunter, Collection};
}

bool ForumChannels::IsForum(const std::string& channelName) const {
    const auto all = SubscriptionOrder();
    return std::find(all.begin(), all.end(), channelName) != all.end();
}

}  // namespace game
