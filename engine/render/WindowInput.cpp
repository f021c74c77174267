/*
 * Turns SDL keyboard events into engine calls. HandleKeyDown tries Escape, then paste, then the
 * editing keys, and stops at the first match; Escape goes to Input, the others to the current
 * EventSystem. Other keys are ignored there, since their characters arrive through
 * HandleTextInput.
 */
#include "engine/render/WindowInput.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

#include <optional>
#include <string>

namespace engine::detail {

namespace {

std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? EditKey::BackTab : EditKey::Tab;
        default: return std::nullopt;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    // Alt rules the shortcut out because AltGr can be reported as Ctrl+Alt while a character is
    // being typed.
    const bool ctrlV = key.sym == SDLK_v && (key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT);
    const bool shiftInsert = key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT);
    return ctrlV || shiftInsert;
}

void PasteClipboard() {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    // Copied so that SDL's buffer is freed before Paste runs.
    std::string pasted(text);
    SDL_free(text);
    if (!pasted.empty()) EventSystem::current().Paste(std::move(pasted));
}

}  // namespace

void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE) {
        // Holding the key counts as one press; its repeats are swallowed.
        if (!key.repeat) Input::PressKey(KeyCode::Escape);
        return;
    }
    if (IsPaste(key.keysym)) {
        if (!key.repeat) PasteClipboard();
        return;
    }
    // Held editing keys repeat, as in any text box.
    if (auto edit = EditKeyOf(key.keysym)) EventSystem::current().PressKey(*edit);
}

void HandleTextInput(const SDL_TextInputEvent& text) { EventSystem::current().TypeText(text.text); }

}  // namespace engine::detail
