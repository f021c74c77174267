#pragma once

#include <string>

namespace game {

// When typing in the card search asks the server: at once on 0 or 3 characters, 0.75 s after
// the last change from 4 on, never on 1 or 2. Leading blanks do not count.
struct SearchTrigger {
    enum class When { Never, Now, Later };
    static constexpr float DELAY_SECONDS = 0.75f;

    // The text to search for, its leading white space removed.
    static std::string Trimmed(const std::string& text);
    static When For(const std::string& trimmed);
};

}  // namespace game
