#pragma once

#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"

#include <functional>
#include <string>

namespace game {

// The trade tutorial as the card tiles and the duplicate-copy list ask it. The trade feature
// fills the entries while its tutorial coordinator exists and clears them when it goes; empty
// entries answer as if there were no tutorial.
struct TradeTutorialSeam {
    // The steps the card views name; their names are the preference keys of the steps done.
    static constexpr const char* CARD_SELECT = "CardSelect";
    static constexpr const char* DUPLICATE_CARD_SELECT = "DuplicateCardSelect";
    static constexpr const char* CARD_CONFIRM = "CardConfirm";

    static inline std::function<bool()> IsShowingTutorial;
    static inline std::function<void()> DisableTutorial;
    // Shows the named step with the object highlighted.
    static inline std::function<void(const std::string& step, engine::GameObject* highlight)> ShowTutorial;
    // The preference key of a step's mark; the step's name when empty.
    static inline std::function<std::string(const std::string& step)> KeyFor;

    static std::string Key(const std::string& step) { return KeyFor ? KeyFor(step) : step; }

    static bool Exists() { return static_cast<bool>(IsShowingTutorial); }
    static bool IsShowing() { return IsShowingTutorial && IsShowingTutorial(); }
    // The step has not been done yet: no preference of its name exists.
    static bool CanShowTutorial(const std::string& step) { return !engine::Preferences::Instance().HasKey(Key(step)); }
    // Marks the step done (its preference, any value) and hides the overlay.
    static void CompleteStep(const std::string& step) {
        engine::Preferences::Instance().SetString(Key(step), "");
        if (DisableTutorial) DisableTutorial();
    }
    static void Clear() {
        IsShowingTutorial = nullptr;
        DisableTutorial = nullptr;
        ShowTutorial = nullptr;
        KeyFor = nullptr;
    }
};

}  // namespace game
