#pragma once

#include "src/model/CommonRewardType.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// What the mini-games ask of the app around them: the spinner, the shared alerts and
// pop-ups, the user's coins and the hub's pictures. Each step is skipped while its
// collaborator is missing (tests, a closing scene).
namespace MiniGameHost {

// The layers pop-ups and spinners go on: the alert canvas, else the top canvas.
engine::GameObject* AlertCanvas();
engine::GameObject* TopCanvas();
void StartSpinner();
void StopSpinner();

bool IsRegisteredUser();
void CreateOnboardingAlert();
void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section, std::function<void()> callback);
void EnableVIP(int seconds);
std::shared_ptr<engine::Sprite> RewardSprite(CommonRewardType kind);

// The user's coins (0 before the user's details came), and a local change of a counter.
void AddLocalUserScore(CommonRewardType type, int value, const std::string& source, bool isDeduction);

// The one-button alert; onOk may be empty.
void ShowInformation(const std::string& title, const std::string& text, std::function<void()> onOk);
// "NETWORK": the connection failed; onOk runs the retry.
void ShowNetworkAlert(std::function<void()> onOk);
// The standard slow-reply alert: RETURN HOME goes home, RELOAD runs reload.
void ShowSlowReplyAlert(std::function<void()> reload);
// A two-button confirmation; confirmed runs on the right button.
void ShowConfirmation(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                      std::function<void()> confirmed);
void GoHome();

}  // namespace MiniGameHost

}  // namespace game
