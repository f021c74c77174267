#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct Card;
struct PackDetail;

// The opening of the user's owned packs, asked by more than one feature.
class PacksAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- core/packs/PackEndpoints.cpp
    // Opens owned packs; a dynamic item is opened by its own pack_id, not by packIds.
    void UpdatePackStatusForPackId(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item,
                                   std::function<void(bool, std::vector<Card>)> callback);
};

}  // namespace game
