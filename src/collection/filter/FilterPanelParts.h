#pragma once

#include "src/core/GameServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game::filterpanel {

// Small steps of the filter panel's screen code that tolerate an unset scene element.
inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void Usable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

inline void Play(ESoundEffect effect) {
    GameServices::Current().PlaySound(effect);
}

}  // namespace game::filterpanel
