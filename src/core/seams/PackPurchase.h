#pragma once

#include "src/model/PackDetail.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// A pack bought with coins, as features other than the store buy one. Offered in the world's
// FeatureRegistry by the store.
class PackPurchase {
public:
    virtual ~PackPurchase() = default;
    // body: the purchase's JSON body; done gets the bought pack as the server now sees it, and
    // on a failure whether no usable reply came (isTimeout).
    using Done = std::function<void(bool ok, std::optional<PackDetail> pack, bool isTimeout)>;
    virtual void PurchasePackWithCoins(const std::string& body, Done done) = 0;
};

}  // namespace game
