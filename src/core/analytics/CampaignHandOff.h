#pragma once

#include <string>

namespace game {

// Where the engagement callback hands a campaign's deep link: the hub, which offers it. Without
// it a campaign action is ignored.
class CampaignHandOff {
public:
    // Whether the hub has its deep-link router yet.
    virtual bool HasDeepLinkManager() const = 0;
    // The hub's pending payload (payLoadData) becomes payload.
    virtual void SetPayLoadData(std::string payload) = 0;
    virtual void GameFinishLoading() = 0;

protected:
    ~CampaignHandOff() = default;
};

}  // namespace game
