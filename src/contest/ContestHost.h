#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

// What the contest screens ask of the app around them: the spinner, the shared alerts, the
// coins pop-up, sub-screens and the way home. Each step is skipped while its collaborator is
// missing (tests, a closing scene).
namespace game::ContestHost {

// The canvas pop-ups and the spinner go on: the navigation's top canvas, else the scene's.
engine::GameObject* TopCanvas();
void StartSpinner();
void StopSpinner();
void Tap();  // the generic_tap sound

bool IsRegisteredUser();
void CreateOnboardingAlert();
void ShowCoinsPopUp();

// An Information alert with "OK"; onOk may be empty.
void ShowInformation(const std::string& title, const std::string& text, std::function<void()> onOk = {});
void ShowNetworkAlert();
// A Confirmation alert; answer gets true for the right-hand button.
void ShowConfirmation(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                      std::function<void(bool right)> answer);
// The standard slow-reply alert: RETURN HOME goes home, RELOAD runs reload.
void ShowSlowReplyAlert(std::function<void()> reload);

// A sub-screen over the main screen (index-from-last 2, parent disabled); null when there is
// no navigation or no template.
engine::GameObject* CreateSubScreen(const std::string& path, int indexFromLast = 2);
// A pop-up from its template on the top canvas, as its last child; null without one.
engine::GameObject* CreatePopUp(const std::string& path);
// Closes every sub-screen; the contest hub then shows tab.
void DismissAllSubviews(int tab);
void GoHome();

}  // namespace game::ContestHost
