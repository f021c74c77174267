#pragma once

namespace game {

// Hands the hub what each feature answers for it (pop-ups, VIP, push, chat, daily bonus).
// Safe to repeat: the entries are made afresh.
void RegisterFeaturesWithHub();

}  // namespace game
