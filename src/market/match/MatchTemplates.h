#pragma once

namespace game {

// The trade-match composer, its tutorial overlay, the match selection and the confirmation.
void RegisterMatchTemplates();

}  // namespace game
