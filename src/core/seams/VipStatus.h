#pragma once

#include "src/model/RemainingTime.h"

namespace game {

// The user's VIP status and countdown.
class VipStatus {
public:
    virtual bool IsUserVIPEnabled() const = 0;
    virtual void StartVIP(const RemainingTime& time) = 0;
    // Replaces the VIP time left with the server's (the home screen's start).
    virtual void CheckUserVIP() = 0;
    // The user is no longer shown as VIP (a new account starts).
    virtual void EndUserVIP() = 0;

    // The status in the current world, false without one.
    static bool IsVip();

protected:
    ~VipStatus() = default;
};

}  // namespace game
