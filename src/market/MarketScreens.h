#pragma once

#include "src/core/GameServices.h"
#include "src/platform/ESoundEffect.h"

#include "engine/core/Event.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct UserDetailsResponseModel;

// What the trade and auction screens share of the app: the spinner on the current main
// screen's top canvas, sounds, the signed-in user, the server clock and the confirmations.
namespace market {

engine::GameObject* TopCanvas();
void StartSpinner();
void StopSpinner();
void Play(ESoundEffect effect);
// The signed-in user's record, else null.
const UserDetailsResponseModel* Viewer();
std::string ViewerId();
// The signed-in user's level; 0 without one.
int ViewerLevel();
// A Confirmation titled "TRADE" with "NO" and "YES"; onYes runs only for "YES".
void ConfirmTrade(const std::string& text, std::function<void()> onYes);
// An Information alert with "OK"; onOk runs when it is tapped.
void Inform(const std::string& title, const std::string& text, std::function<void()> onOk = nullptr);
// A Confirmation with the buttons left and right; onRight runs only for the right one, onLeft
// only for the left one.
void Confirm(const std::string& title, const std::string& text, const std::string& left, const std::string& right,
             std::function<void()> onRight, std::function<void()> onLeft = nullptr);
// Fetches the user record again; a record that came becomes the user's and the top bar shows
// its coins; done gets it, or null when none came.
void RefreshUser(std::function<void(const UserDetailsResponseModel*)> done);
// The store's coins pop-up, opened from an auction.
void ShowCoinsPopUp();
// Calls resumed each time the app comes back from the background, while the handle lives.
engine::Subscription OnResume(std::function<void()> resumed);
// The standard time-out alert; RELOAD runs reload.
void TimedOut(std::function<void()> reload);
// A sub-screen from the template at path, made at once over the main screen; null when it
// cannot be made.
engine::GameObject* PushSubScreen(const std::string& path);
// A pop-up from the template at path on the navigation's top canvas, as its last child; null
// when it cannot be made.
engine::GameObject* OpenOnTopCanvas(const std::string& path);
// Closes every sub-screen and hands data to the main screen.
void DismissAllSubviews(const std::any& data = {});
// Guests get the registration prompt instead of a write action.
bool IsRegisteredUser();
void AskToRegister();

}  // namespace market
}  // namespace game
