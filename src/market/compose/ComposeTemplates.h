#pragma once

namespace game {

// The trade composer and its confirmation pop-up (ComposeTemplates.cpp).
void RegisterComposeTemplates();

}  // namespace game
