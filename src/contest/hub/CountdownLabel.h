#pragma once

#include "src/contest/builder/EntryCountdown.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// Draws a contest's countdown: the clock and the time, red in its last five minutes; once over,
// the end text of the contest's status without the clock.
inline void DrawCountdown(const EntryCountdown& countdown, const std::string& status, engine::Text* text,
                          engine::GameObject* clock) {
    const bool over = countdown.IsOver();
    if (clock) clock->SetActive(!over);
    if (!text) return;
    text->SetText(over ? EntryCountdown::OverText(status) : countdown.Text());
    text->SetColor(!over && countdown.Blinks() ? Theme::Danger : Theme::Text);
}

}  // namespace game
