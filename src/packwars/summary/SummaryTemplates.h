#pragma once

namespace game {

// The battle summary pop-up and its two kinds of tile.
void RegisterSummaryTemplates();

}  // namespace game
