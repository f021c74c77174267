#pragma once

#include "src/platform/ESoundEffect.h"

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
// Now on the server clock; 0 without a REST client.
std::int64_t ServerNow();
// A Confirmation titled "TRADE" with "NO" and "YES"; onYes runs only for "YES".
void ConfirmTrade(const std::string& text, std::function<void()> onYes);
// The standard time-out alert; RELOAD runs reload.
void TimedOut(std::function<void()> reload);
// A sub-screen from the template at path, made at once over the main screen; null when it
// cannot be made.
engine::GameObject* PushSubScreen(const std::string& path);
void DismissAllSubviews();
// Guests get the registration prompt instead of a write action.
bool IsRegisteredUser();
void AskToRegister();

}  // namespace market
}  // namespace game
