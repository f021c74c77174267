/*
 * Keeps the quantity, the state of both buttons and the message in step as plus and minus are
 * tapped, with Short deciding whether the coins cover a quantity.
 */
#include "src/cardhunter/covers/ComboStepper.h"

#include <utility>

namespace game {

ComboStepper::ComboStepper(int price, bool inCoins, long long coins, std::string dontHaveCoins)
    : _price(price), _coins(coins), _message(std::move(dontHaveCoins)) {
    if (!inCoins) return;
    if (_price == 0) {
        _plus = false;
        _minus = false;
        return;
    }
    if (Short(_quantity)) _messageShown = true;
    if (Short(_quantity + 1)) _plus = false;
}

void ComboStepper::Show(std::string text) {
    _message = std::move(text);
    _messageShown = true;
}

void ComboStepper::ShowLimit() {
    if (_quantity >= MaxQuantity) {
        Show("MAXIMUM PURCHASE LIMIT IS " + std::to_string(MaxQuantity) + " COVERS");
    } else {
        Show("YOU CANNOT BUY MORE THAN " + std::to_string(_quantity) + " COVERS");
    }
    _plus = false;
}

void ComboStepper::Plus() {
    if (_quantity >= MaxQuantity) return ShowLimit();
    if (Short(_quantity)) {
        ShowLimit();
        _minus = true;
        return;
    }
    // After each step the next one is tested, so plus stops before it would fail. At price 100
    // with 250 coins, the step to 2 finds 300 too dear and reports a limit of 2.
    ++_quantity;
    _minus = true;
    if (Short(_quantity + 1) || _quantity >= MaxQuantity) ShowLimit();
}

void ComboStepper::Minus() {
    if (_quantity < 2) {
        _minus = false;
        return;
    }
    --_quantity;
    _plus = true;
    // The message stays while even the lowered quantity is too dear.
    if (!Short(_quantity)) {
        _messageShown = false;
        _plus = true;
    }
    if (_quantity == 1) _minus = false;
}

void ComboStepper::Purchased() {
    _quantity = 1;
    _minus = false;
}

}  // namespace game
