#pragma once

#include <string>

namespace game {

// A main screen's answer when the bottom menu is about to switch away from it: switch, stay, or
// ask first (NO stays, YES switches).
struct MenuLeave {
    enum class Answer { Switch, Stay, Ask };

    Answer answer = Answer::Switch;
    std::string title;
    std::string text;
    // YES switches even to the tab that is already selected.
    bool evenToSelectedTab = false;

    static MenuLeave Switch() { return {}; }
    static MenuLeave Stay() { return {Answer::Stay, {}, {}, false}; }
    static MenuLeave Ask(std::string title, std::string text, bool evenToSelectedTab = false) {
        return {Answer::Ask, std::move(title), std::move(text), evenToSelectedTab};
    }
    // The question of a module the user is inside: "ARE YOU SURE YOU WANT TO EXIT\n<NAME> ?".
    static MenuLeave AskToExit(const std::string& moduleName) {
        return Ask("ALERT", "ARE YOU SURE YOU WANT TO EXIT\n" + moduleName + " ?");
    }
};

// A main screen's answer to the top bar's left button: nothing, a step back from its sub-screen,
// the settings, or the settings once the user said YES.
struct TopBarLeft {
    enum class Answer { Nothing, Back, Settings, AskThenSettings };

    Answer answer = Answer::Settings;
    std::string title;
    std::string text;

    static TopBarLeft Nothing() { return {Answer::Nothing, {}, {}}; }
    static TopBarLeft Back() { return {Answer::Back, {}, {}}; }
    static TopBarLeft Settings() { return {}; }
    static TopBarLeft AskThenSettings(std::string title, std::string text) {
        return {Answer::AskThenSettings, std::move(title), std::move(text)};
    }
    // Back while a sub-screen is open, else the settings.
    static TopBarLeft BackOrSettings(int subViews) { return subViews > 0 ? Back() : Settings(); }
};

}  // namespace game
