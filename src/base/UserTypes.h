#pragma once

namespace game {

// The values of the user record's `type`.
struct UserTypes {
    static constexpr char USER_TYPE[] = "USER";
    static constexpr char GUEST_TYPE[] = "GUEST";
    static constexpr char VIP_TYPE[] = "VIP";
};

}  // namespace game
