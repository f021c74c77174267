#pragma once

#include "src/model/BannerDetailsModel.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The operations the hub and more than one feature call: the banners and the deletion of a
// private chat's history.
class HubAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- core/HubEndpoints.cpp
    void GetBannersData(const std::string& type, std::function<void(bool, std::vector<BannerDetailsModel>)> callback);
    // Without a callback the reply is not read; with one, it says whether the server deleted it.
    void DeleteUserhistory(const std::string& userId, APIHandler::BoolCallback callback = {});
};

}  // namespace game
