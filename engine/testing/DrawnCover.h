#pragma once

#include "engine/core/Math.h"

namespace engine {
class Graphic;
}

namespace engine::detail {

// The graphic draws something a person sees at that screen point: an opaque pixel of its picture,
// a line of its text, or its plain colour. An empty text, a clear colour, a picture that is not
// loaded or is transparent there, and the unfilled part of a filled image draw nothing.
bool DrawsAt(const Graphic& graphic, Vector2 point);

}  // namespace engine::detail
