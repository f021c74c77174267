#pragma once

namespace engine {

class LayoutController;
class RectTransform;

// Runs the layout pass: every enabled layout group and size fitter, parents before
// children, widths then heights. The pass runs when something it reads changed (the
// hierarchy, a rectangle, a text, a layout setting): in the frame after Update and again
// before drawing, and before hit tests.
class LayoutRebuilder {
public:
    // Lays out root's subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Runs the pass if anything changed since the last one.
    static void RebuildDirty();

    static void Register(LayoutController& controller);
    static void Unregister(LayoutController& controller);
};

}  // namespace engine
