/*
 * Answers a tap with the generic tap sound and changes nothing else.
 */
#include "src/core/chrome/ComingSoonButton.h"

#include "src/core/navigation/NavigationServices.h"

namespace game {

void ComingSoonButton::OnTapAction() { NavigationServices::Current().PlaySound(ESoundEffect::generic_tap); }

}  // namespace game
