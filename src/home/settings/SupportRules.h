#pragma once

#include <string>
#include <vector>

namespace game {

// The support ticket's topic ids and e-mail check.
struct SupportRules {
    static constexpr const char* NO_TOPIC = "Tap here to select a topic";
    // The topic labels the picker offers, in its order.
    static std::vector<std::string> Topics();

    // The id of a topic label; an unknown label (or none) is a general inquiry, 1.
    static int GetContactusType(const std::string& topic);
    static bool IsValidEmail(const std::string& email);
};

}  // namespace game
