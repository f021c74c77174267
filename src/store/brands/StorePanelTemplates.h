#pragma once

namespace game {

// The brand list panels and the store screen, under their resource paths.
void RegisterStorePanelTemplates();
void RegisterStoreViewTemplate();

}  // namespace game
