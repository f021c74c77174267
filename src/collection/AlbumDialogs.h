#pragma once

#include <functional>
#include <string>

namespace game {

// The dialogs the album's screens show, through the scene's alert queue; nothing shows without one.
struct AlbumDialogs {
    static constexpr char TIMEOUT_TEXT[] = "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE";

    // One "OK" button.
    static void Information(const std::string& title, const std::string& text);
    // "INFORMATION" with the time-out text: RETURN HOME goes to the home scene, RELOAD runs reload.
    static void Timeout(std::function<void()> reload);
};

}  // namespace game
