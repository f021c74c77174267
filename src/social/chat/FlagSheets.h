#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
}

namespace game {

// The first sheet of a flag: flag the message (1, preselected) or flag it and report its
// sender (2). OK answers the choice, Cancel answers 0; either closes the sheet.
class FlagActionView : public engine::Behaviour {
public:
    void SetValues(std::function<void(int)> callback) { optionAction = std::move(callback); }
    void OptionSelection(int option);
    void OkButtonAction();
    void CancelButtonAction();

    engine::Ref<engine::GameObject> flagMessageObj, flagAndReportObj;  // set by the template
    std::function<void(int)> optionAction;
    int selection = 1;
};

// The report sheet: a reason (1 vulgar, preselected, 2 spamming, 3 inappropriate, 4 others)
// and a comment. OK answers (true, reason, comment), Cancel (false, ...); either closes it.
class ReportOptionView : public engine::Behaviour {
public:
    void SetValues(std::function<void(bool, int, std::string)> callback) { optionAction = std::move(callback); }
    void OptionSelection(int option);
    void OkButtonAction();
    void CancelButtonAction();

    engine::Ref<engine::GameObject> vulgarObj, spammingObj, inappropriateObj, othersObj;  // set by the template
    engine::Ref<engine::InputField> comments;
    std::function<void(bool, int, std::string)> optionAction;
    int selection = 1;
};

}  // namespace game
