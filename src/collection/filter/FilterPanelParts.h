#pragma once

#include "src/core/GameServices.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::filterpanel {

// Small steps of the filter panel's screen code that tolerate an unset scene element.
inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void Usable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// A switch or tab shows whether it is the chosen one: the primary look, else the secondary.
inline void Chosen(const engine::Ref<engine::Image>& face, bool chosen) {
    auto* button = face ? face->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    if (chosen) style::PrimaryButton(*button);
    else style::SecondaryButton(*button);
}

inline void Play(ESoundEffect effect) {
    GameServices::Current().PlaySound(effect);
}

}  // namespace game::filterpanel
