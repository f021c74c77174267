#pragma once

#include "engine/render/SdlHandles.h"

namespace engine::detail {

// Hands the window's keyboard to the current world: Escape as the back key, typed text and
// the editing keys to the focused field, Tab and Shift+Tab between fields, Ctrl+V (or
// Shift+Insert) pastes the clipboard.
void HandleKeyDown(const SDL_KeyboardEvent& key);
void HandleTextInput(const SDL_TextInputEvent& text);

}  // namespace engine::detail
