#pragma once

namespace game {

// The values of the user record's `source`.
struct SourceTypes {
    static constexpr char EMAIL_SOURCE[] = "Email";
    static constexpr char SOCIAL_SOURCE[] = "Social";
    static constexpr char GUEST_SOURCE[] = "Guest";
};

}  // namespace game
