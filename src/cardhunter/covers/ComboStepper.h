#pragma once

#include <string>

namespace game {

// The quantity stepper of a covers cell: 1 up to MaxQuantity and what the user's coins pay for,
// with the message box that says why plus stopped.
class ComboStepper {
public:
    static constexpr int MaxQuantity = 5;

    // A cell just filled: one bundle. inCoins: the price is in coins (price_type 1).
    ComboStepper(int price, bool inCoins, long long coins, std::string dontHaveCoins);

    void Plus();
    void Minus();

    int quantity() const { return _quantity; }
    bool plusInteractable() const { return _plus; }
    bool minusInteractable() const { return _minus; }
    bool messageShown() const { return _messageShown; }
    const std::string& message() const { return _message; }
    // After a purchase: back to one bundle; minus stays off.
    void Purchased();

private:
    bool Short(long long quantity) const { return _coins < static_cast<long long>(_price) * quantity; }
    void Show(std::string text);
    void ShowLimit();

    int _price = 0;
    long long _coins = 0;
    int _quantity = 1;
    bool _plus = true;
    bool _minus = true;
    bool _messageShown = false;
    std::string _message;
};

}  // namespace game
