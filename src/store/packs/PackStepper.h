#pragma once

#include <string>

namespace game {

// The quantity stepper of a pack cell: 1 up to the packs left, the purchase limit and what the
// user's coins pay for, with the notice that says why plus stopped.
class PackStepper {
public:
    PackStepper(int remainingPacks, double price, int coins);

    // True when the quantity grew.
    bool Plus();
    bool Minus();
    // Back to one pack, for coins that may have changed.
    void Reset(int coins);
    // Neither button works until the next reset.
    void Disable();

    int quantity() const { return _quantity; }
    bool plusEnabled() const { return _plusEnabled; }
    bool minusEnabled() const { return _minusEnabled; }
    // Empty when no notice shows.
    const std::string& notice() const { return _notice; }

private:
    bool Exceeds(int quantity) const;
    void LimitNotice();

    int _remainingPacks = 0;
    double _price = 0;
    int _coins = 0;
    int _quantity = 1;
    bool _plusEnabled = true;
    bool _minusEnabled = true;
    std::string _notice;
};

}  // namespace game
