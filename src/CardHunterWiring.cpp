/*
 * Passes card hunter's start-up registration on to the feature's own template code.
 */
#include "src/CardHunterWiring.h"

#include "src/cardhunter/CardHunterTemplates.h"

namespace game {

void RegisterCardHunterContent() { RegisterCardHunterTemplates(); }

}  // namespace game
