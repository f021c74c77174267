#pragma once

#include "engine/core/Scene.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class SceneHandler;

// The frame of a scene with screens: the root "SceneHandler" and the canvases "MainCanvas",
// "TopCanvas" and "AlertCanvas", drawn in that order.
SceneHandler& BuildSceneFrame(engine::TemplateBuilder& b);

// The launch scene: the frame and the loading view with its bar.
void BuildLaunchScene(engine::Scene& scene);
// A content scene: the frame and the top bar; its main screen comes from its template when it starts.
void BuildContentScene(engine::Scene& scene);
// The login scene until its sign-in screens exist: the frame and a plain landing panel that
// reports the scene ready.
void BuildLoginScene(engine::Scene& scene);

}  // namespace game
