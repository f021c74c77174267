#pragma once

#include <string>

namespace game {

// The dialogs the album's screens show, through the scene's alert queue; nothing shows without one.
struct AlbumDialogs {
    // One "OK" button.
    static void Information(const std::string& title, const std::string& text);
};

}  // namespace game
