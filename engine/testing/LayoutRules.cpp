/*
 * Judges rectangles and text sizes alone: no state is kept and no world is read, so the rules can
 * be called in any order. A fault comes back as a sentence with its rectangles written by
 * Describe, and a passing case as an empty result. The comparisons lean on Near, Overlap and
 * HasArea, or add SLACK themselves, so the rules share one tolerance.
 */
#include "engine/testing/LayoutRules.h"

#include "engine/ui/Clipping.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <sstream>

namespace engine::layout {

namespace {

// A difference of exactly 1 still counts as equal, and an overlap exactly 1 wide as none.
constexpr float SLACK = 1;  // a pixel of rounding

// Both sides must exceed the slack, so a 200 x 1 rectangle counts as empty.
bool HasArea(const Rect& r) { return r.width > SLACK && r.height > SLACK; }

bool Near(float a, float b) { return std::fabs(a - b) <= SLACK; }

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Intersect(a, b);
    return both.width > SLACK && both.height > SLACK;
}

// Whether every rectangle shares one of the three lines across the axis (0: x, 1: y).
bool Lined(const std::vector<const Placed*>& children, int axis) {
    auto start = [axis](const Rect& r) { return axis == 0 ? r.x : r.y; };
    auto size = [axis](const Rect& r) { return axis == 0 ? r.width : r.height; };
    // The shares give the start edge, the middle and the end edge. Starts 0 and 10 with sizes 100
    // and 80 miss at share 0, but meet at 0.5: 0 + 50 and 10 + 40.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        // The first child sets the line, so the list must not be empty; SiblingFaults passes two
        // or more.
        const Rect& first = children.front()->rect;
        const float line = start(first) + size(first) * share;
        if (std::all_of(children.begin(), children.end(),
                        [&](const Placed* c) { return Near(start(c->rect) + size(c->rect) * share, line); }))
            return true;
    }
    return false;
}

// Distinct values, a pixel apart at least, with how many children stand at each.
std::vector<int> Clusters(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    std::vector<int> counts;
    float last = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each value is compared with the one before it, not with the cluster's first, so 0, 0.8
        // and 1.6 chain into one cluster of 3.
        if (i == 0 || !Near(values[i], last)) counts.push_back(0);
        ++counts.back();
        last = values[i];
    }
    return counts;
}

bool Latticed(const std::vector<const Placed*>& children) {
    std::vector<float> lefts, tops;
    for (const Placed* c : children) {
        lefts.push_back(c->rect.x);
        tops.push_back(c->rect.y);
    }
    // Five cells in rows of three and two, aligned left, give 3 columns and 2 rows, within the
    // fullest row's 3 and the fullest column's 2. With the last row shifted by half a cell there
    // are 5 columns against 3, and the test fails.
    const std::vector<int> columns = Clusters(lefts), rows = Clusters(tops);
    const int fullestRow = *std::max_element(rows.begin(), rows.end());
    const int fullestColumn = *std::max_element(columns.begin(), columns.end());
    return static_cast<int>(columns.size()) <= fullestRow && static_cast<int>(rows.size()) <= fullestColumn;
}

const char* FlowName(Flow flow) {
    switch (flow) {
    case Flow::Column: return "column";
    case Flow::Row: return "row";
    case Flow::Grid: return "grid";
    }
    return "group";
}

}  // namespace

// Rounds for reading only; the rules compare the unrounded values, so printed numbers can differ
// slightly from what was judged.
std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << " x "
        << std::lround(r.height) << ")";
    return out.str();
}

std::vector<std::string> SiblingFaults(Flow flow, const std::vector<Placed>& children) {
    // Pointers into children, valid for this call only. Siblings without area are left out, so
    // they neither overlap nor spoil the line.
    std::vector<const Placed*> sized;
    for (const Placed& c : children)
        if (HasArea(c.rect)) sized.push_back(&c);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < sized.size(); ++i)
        for (std::size_t j = i + 1; j < sized.size(); ++j)
            if (Overlap(sized[i]->rect, sized[j]->rect))
                faults.push_back(sized[i]->path + " " + Describe(sized[i]->rect) + " overlaps " + sized[j]->path + " " +
                                 Describe(sized[j]->rect));
    // One child has nothing to line up with, and the alignment helpers cannot take an empty list.
    if (sized.size() < 2) return faults;
    const bool lined = flow == Flow::Grid ? Latticed(sized) : Lined(sized, flow == Flow::Column ? 0 : 1);
    if (!lined) {
        std::string all;
        for (const Placed* c : sized) all += "\n    " + c->path + " " + Describe(c->rect);
        faults.push_back(std::string("the ") + FlowName(flow) + "'s children do not line up:" + all);
    }
    return faults;
}

std::optional<std::string> TextFitFault(const Rect& box, int width, int height, bool wordSplit) {
    const std::string lines = std::to_string(width) + " x " + std::to_string(height);
    // The first fault found is the one told: a broken word before lines too high, and those before
    // lines too wide.
    if (wordSplit) return "a word is broken across lines: its lines " + lines + " in " + Describe(box);
    if (static_cast<float>(height) > box.height + SLACK) return "its lines " + lines + " are cut by " + Describe(box);
    if (static_cast<float>(width) > box.width + SLACK) return "its lines " + lines + " overflow " + Describe(box);
    return std::nullopt;
}

std::optional<std::string> ControlPlacementFault(const Rect& control, const Rect& screen, const std::vector<Placed>& bars) {
    if (!HasArea(control)) return std::nullopt;
    const Rect on = Intersect(control, screen);
    // Clipping to the screen must leave the size as it was, give or take the slack.
    if (!Near(on.width, control.width) || !Near(on.height, control.height))
        return Describe(control) + " is partly off the screen " + Describe(screen);
    for (const Placed& bar : bars)
        if (Overlap(control, bar.rect)) return Describe(control) + " lies under " + bar.path + " " + Describe(bar.rect);
    return std::nullopt;
}

std::optional<std::string> EmptyTextFault(const Rect& rect, const Rect& shown, const std::string& text) {
    // An empty text passes here too, as all_of is true for no characters. The cast matters because
    // isspace is undefined for negative char values.
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    if (!HasArea(rect)) return "\"" + text + "\" has an empty rectangle " + Describe(rect);
    if (!HasArea(shown)) return "\"" + text + "\" lies where nothing shows " + Describe(rect);
    return std::nullopt;
}

std::optional<std::string> RunIntoFault(const Rect& lines, Sibling kind, const Placed& sibling) {
    if (!HasArea(lines) || !HasArea(sibling.rect) || !Overlap(lines, sibling.rect)) return std::nullopt;
    if (kind == Sibling::Picture) {
        const Rect both = Intersect(lines, sibling.rect);
        // Lines of 50 x 20 inside a 100 x 40 picture keep their full size when intersected, so
        // they pass. Between two texts, even full containment is a fault.
        if (Near(both.width, lines.width) && Near(both.height, lines.height)) return std::nullopt;
    }
    return "its lines " + Describe(lines) + " run into " + std::string(kind == Sibling::Text ? "the text " : "the picture ") +
           sibling.path + " " + Describe(sibling.rect);
}

std::optional<std::string> TextOffScreenFault(const Rect& lines, const Rect& screen) {
    const Rect on = Intersect(lines, screen);
    if (!HasArea(lines) || (Near(on.width, lines.width) && Near(on.height, lines.height))) return std::nullopt;
    return "its lines " + Describe(lines) + " run off the screen " + Describe(screen);
}

}  // namespace engine::layout
