#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class StorePackItem;
class StoreVIPItem;

namespace storeui {

// The flip of a pack cell's picture to a back face with its long description, the info button
// that turns it, the card count and the badges.
void PackFlipParts(engine::TemplateBuilder& b, engine::GameObject& root, StorePackItem& cell);

// What the VIP cell adds to an item cell with its purchase parts: the flip of its picture to a
// back face with the long description and its info button, the card count and the badges.
void VIPParts(engine::TemplateBuilder& b, engine::GameObject& root, StoreVIPItem& cell);

}  // namespace storeui

}  // namespace game
