/*
 * Fills the lobby's labels and objects, skipping those the template left unset. SetData gives the
 * starting state, with the timer hidden and the question shown; SetTimer then reveals the timer,
 * and SetOpponentData replaces the question with a name.
 */
#include "src/packwars/session/LobbyUI.h"

#include "src/base/TextCase.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

void LobbyUI::SetData(const std::string& nickName, const std::string&) {
    if (userName) userName->SetPlainText(ToUpper(nickName));
    if (opponentName) opponentName->SetPlainText(UNKNOWN_OPPONENT);
    if (timerObject) timerObject->SetActive(false);
    if (question) question->SetActive(true);
    SetInfoText("CONNECTING...");
}

void LobbyUI::SetInfoText(const std::string& text) {
    if (infoText) infoText->SetText(text);
}

void LobbyUI::SetTimer(double remaining, double total) {
    if (timerObject) timerObject->SetActive(true);
    // The fraction is cut off and negatives count as zero: 7.9 shows 7, -0.5 shows 0.
    if (timerText) timerText->SetText(std::to_string(static_cast<int>(std::max(0.0, remaining))));
    // Red blended toward green by the share of the wait left.
    const float share = total > 0 ? static_cast<float>(std::clamp(remaining / total, 0.0, 1.0)) : 0.f;
    // A share of 1 gives Success, 0 gives Danger; 7.5 of 15 seconds lands halfway. A total of zero
    // counts as share 0, which avoids the division.
    const auto mix = [share](float red, float green) { return red + (green - red) * share; };
    if (timeColorImage)
        timeColorImage->SetColor({mix(Theme::Danger.r, Theme::Success.r), mix(Theme::Danger.g, Theme::Success.g),
                                  mix(Theme::Danger.b, Theme::Success.b), 1});
}

void LobbyUI::SetOpponentData(const std::string& name, const std::string&) {
    if (question) question->SetActive(false);
    if (opponentName) opponentName->SetPlainText(name);
}

}  // namespace game
