/*
 * Keeps the one HubFeatures set, made at first use; Reset assigns over it, so references from
 * Instance() stay valid.
 */
#include "src/core/hub/HubFeatures.h"

namespace game {

HubFeatures& HubFeatures::Instance() {
    static HubFeatures features;
    return features;
}

void HubFeatures::Reset() { Instance() = HubFeatures{}; }

}  // namespace game
