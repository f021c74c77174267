#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

// Fills the hub's entries the social feature answers: the push service, the notification
// pop-ups and the chat session.
void RegisterSocialWithHub(HubFeatures& features);

}  // namespace game
