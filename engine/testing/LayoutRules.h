#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::layout {

// The layout check's rules, on rectangles alone (screen pixels, rows from the top). Each names
// the fault it finds; edges closer than a pixel count as touching, not overlapping.

enum class Flow { Column, Row, Grid };

struct Placed {
    std::string path;
    Rect rect;
};

// Siblings of one group that overlap, or that do not line up as the group stands them: a column
// shares a left edge, a centre or a right edge; a row a top, a middle or a bottom; a grid puts
// its cells on as many columns (rows) as its fullest row (column) has cells.
std::vector<std::string> SiblingFaults(Flow flow, const std::vector<Placed>& children);

// A text whose lines (width x height, all of them) do not fit its box, or whose word was broken.
std::optional<std::string> TextFitFault(const Rect& box, int width, int height, bool wordSplit);

// A control not wholly on the screen, or lying under one of the bars.
std::optional<std::string> ControlPlacementFault(const Rect& control, const Rect& screen, const std::vector<Placed>& bars);

// A text with something to say whose rectangle shows nothing: zero-sized, or nowhere on the
// screen (shown: the part its masks and the screen leave).
std::optional<std::string> EmptyTextFault(const Rect& rect, const Rect& shown, const std::string& text);

// A text whose drawn lines run into a sibling's: another text's drawn lines, or a picture that
// does not hold the lines wholly (a text written on its own picture is meant).
enum class Sibling { Text, Picture };
std::optional<std::string> RunIntoFault(const Rect& lines, Sibling kind, const Placed& sibling);

// A text whose drawn lines run past the screen's edge.
std::optional<std::string> TextOffScreenFault(const Rect& lines, const Rect& screen);

// "(x, y, w x h)".
std::string Describe(const Rect& rect);

}  // namespace engine::layout
