#pragma once

#include "engine/ui/ImageLook.h"

// The app's own vector art (SVG text in ArtShapes.cpp), shared by every template that shows
// it. Slots {{0}}, {{1}} take the colours an image gives with SetArt; art without slots is
// drawn in its own colours, tinted by the image's colour.
namespace game::art {

// A gold coin with a star, 96 x 96.
engine::VectorArtPtr Coin();
// A ring, 120 x 120, in {{0}}: as a radially filled image it shows XP progress.
engine::VectorArtPtr XpRing();
// A count badge's disc, 48 x 48: {{0}} inside a white rim.
engine::VectorArtPtr Badge();
// The loading ring, 128 x 128: an arc of {{0}} fading along its tail; turn it with engine::Spinner.
engine::VectorArtPtr SpinnerRing();
// A raised panel, 96 x 96, to slice with a border of 32: {{0}} at the top shading to {{1}}.
engine::VectorArtPtr GlossPanel();
// A glossy pill button, 96 x 64, to slice with a border of 30: {{0}} at the top to {{1}}.
engine::VectorArtPtr GlossButton();
// A shield, 100 x 120: field {{0}}, rim {{1}} (a team crest when its logo is missing).
engine::VectorArtPtr Shield();
// A football on a star, 160 x 120: the intro's emblem.
engine::VectorArtPtr Emblem();
// A round frame for avatars, 128 x 128, in {{0}}.
engine::VectorArtPtr AvatarFrame();
// A page dot, 24 x 24, in {{0}}.
engine::VectorArtPtr Dot();
// The level's disc, 120 x 120: {{0}} inside a faint track where XpRing's fill runs.
engine::VectorArtPtr LevelDisc();

}  // namespace game::art
