#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace game {

// The trade-match confirmation.
class TradeMatchConfirmation : public engine::Behaviour {
public:
    // The callback with (false, ""), then the confirmation goes.
    void OnBack();

    std::function<void(bool, const std::string&)> callback;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _back;
};

}  // namespace game
