#pragma once

#include "src/ui/Theme.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <memory>

namespace game {

class ClipMotion;
class StorePackAnimationHandler;

// The pieces of the pack reveal's template: small builders, the pack that is cut open and the
// rarity panel, each with the motions its clips name.
namespace revealui {

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* text,
                    FontRole role, const engine::Layout& layout);
engine::Animator& AnimatorOn(engine::GameObject& object, std::shared_ptr<const engine::AnimatorController> clips);
ClipMotion& MotionsOn(engine::GameObject& object, engine::Animator& animator);
// "PackAnimation" with its body, full picture, strip and the top strip that is cut away.
void BuildPack(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal);
// "RarityPanel": the kind of the front card and its three counts with captions.
void BuildRarityPanel(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal);

}  // namespace revealui

}  // namespace game
