#pragma once

#include <string>

namespace game {

// Where a purchase's id comes from. Tests offer fixed ids; without an offer each purchase draws
// a new GUID.
class PurchaseIds {
public:
    virtual std::string NewPurchaseId() = 0;

protected:
    ~PurchaseIds() = default;
};

}  // namespace game
