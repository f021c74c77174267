#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct ComboDetail;

// Card hunter's operations: the store of covers.
class CardHunterAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- cardhunter/CardHunterEndpoints.cpp
    void GetStoreForCovers(const std::string& timeStamp,
                           std::function<void(bool, int timestamp, int freeTime, std::vector<ComboDetail>)> callback);
};

}  // namespace game
