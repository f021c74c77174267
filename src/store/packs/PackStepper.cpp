#include "src/store/packs/PackStepper.h"

#include "src/store/packs/PackPurchaseRules.h"

namespace game {

using PackPurchaseRules::MAX_QUANTITY;

PackStepper::PackStepper(int remainingPacks, double price, int coins)
    : _remainingPacks(remainingPacks), _price(price), _coins(coins) {}

bool PackStepper::Exceeds(int quantity) const { return _price * quantity > _coins; }

void PackStepper::LimitNotice() {
    if (_quantity >= MAX_QUANTITY) {
        _notice = PackPurchaseRules::MaximumNotice();
        _plusEnabled = false;
    } else if (_quantity >= _remainingPacks) {
        _notice = PackPurchaseRules::NOT_AVAILABLE;
        _plusEnabled = false;
    }
}

bool PackStepper::Plus() {
    if (_remainingPacks <= 0 || _quantity >= _remainingPacks || _quantity >= MAX_QUANTITY) {
        LimitNotice();
        _plusEnabled = false;
        return false;
    }
    // The price of the quantity shown decides whether it grows; then the price of one pack more
    // decides whether plus stays usable. With the coins for one pack but not two, plus still gives
    // two, and the notice says the coins do not reach.
    bool grew = false;
    bool exceeded = Exceeds(_quantity);
    if (!exceeded) {
        ++_quantity;
        grew = true;
        exceeded = Exceeds(_quantity + 1);
    }
    if (exceeded) {
        _notice = PackPurchaseRules::NOT_ENOUGH_COINS;
        _plusEnabled = false;
    }
    LimitNotice();
    _minusEnabled = true;
    return grew;
}

bool PackStepper::Minus() {
    if (_remainingPacks <= 0 || _quantity < 2) {
        _minusEnabled = false;
        return false;
    }
    --_quantity;
    _plusEnabled = true;
    if (!Exceeds(_quantity)) _notice.clear();
    return true;
}

void PackStepper::Disable() {
    _plusEnabled = false;
    _minusEnabled = false;
}

void PackStepper::Reset(int coins) {
    _coins = coins;
    _quantity = 1;
    _plusEnabled = true;
    _minusEnabled = true;
    _notice.clear();
    if (_price != 0 && Exceeds(_quantity)) {
        _notice = PackPurchaseRules::NOT_ENOUGH_COINS;
        _plusEnabled = false;
    }
}

}  // namespace game
