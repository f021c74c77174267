#pragma once

#include <string>

namespace game {

// The native push service's current token ("" while there is none), offered where the device
// has a push service (and by tests); without it there is no push service.
class NativePushToken {
public:
    virtual std::string GetNativeToken() const = 0;

protected:
    ~NativePushToken() = default;
};

}  // namespace game
