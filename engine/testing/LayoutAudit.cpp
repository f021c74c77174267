/*
 * Measures the live object tree and hands the rectangles to the rules in the layout namespace,
 * turning what they object to into faults with an object path. Bars are collected first, since
 * controls are judged against them; a walk down each tree then checks groups, controls and pop-up
 * texts, and the drawn texts come last. Rectangles are flipped from the world's upward y to rows
 * counted from the top before a rule sees them. Layout intents set on objects exempt them from
 * single checks.
 */
#include "engine/testing/LayoutAudit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/testing/HarnessSight.h"
#include "engine/testing/LayoutRules.h"
#include "engine/testing/ObjectPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutIntent.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <optional>
#include <unordered_map>

namespace engine {

namespace {

using layout::Flow;
using layout::Placed;
using Role = LayoutIntent::Role;

// The state of one audit run. It writes into the caller's fault list and keeps plain object
// pointers as keys, so it must not outlive that list, and the tree must not change while it runs.
class Audit {
public:
    Audit(World& world, const std::vector<TextFit>& texts, std::vector<LayoutFault>& faults)
        : _height(world.ScreenSize().y), _screen{0, 0, world.ScreenSize().x, world.ScreenSize().y}, _faults(faults) {
        // Lines are looked up by object, so a later entry for the same object replaces the earlier
        // one.
        for (const TextFit& fit : texts)
            if (fit.object) _lines[fit.object] = fit.lines;
    }

    void CollectBars(const GameObject& go) {
        if (!go.activeInHierarchy()) return;
        // A bar that is hidden, faded out or covered at its centre is left out, as are bars in
        // inactive branches. The children are still searched, so a bar inside another is collected
        // too.
        if (LayoutIntent::RoleOf(go) == Role::Chrome && detail::IsSeen(go))
            _bars.push_back({detail::IndexedPath(go), OnScreen(go)});
        for (const auto& child : go.children()) CollectBars(*child);
    }

    void Walk(const GameObject& go, bool inPopUp, bool inBar) {
        if (!go.activeInHierarchy()) return;
        // A bar's own object counts as inside it, and so does all below. Controls there skip the
        // placement check, which would otherwise hold them against the very bar they sit in.
        // Groups are checked in bars as well.
        inBar = inBar || LayoutIntent::RoleOf(go) == Role::Chrome;
        CheckGroup(go);
        if (!inBar) CheckControl(go);
        if (inPopUp && !inBar) CheckPopUpTexts(go);
        // Unlike the bar flag, this one reaches only the children: a text on the layer object
        // itself is not taken as pop-up text, unless a further layer lies above it.
        const bool layer = LayoutIntent::RoleOf(go) == Role::PopUpLayer;
        for (const auto& child : go.children()) Walk(*child, inPopUp || layer, inBar);
    }

    void CheckText(const TextFit& fit) {
        // A field's text scrolls inside it.
        if (!fit.object || fit.object->GetComponentInParent<InputField>()) return;
        // What runs into a text may hide its middle: it need only show.
        if (fit.object->activeInHierarchy() && Shown(*fit.object)) CheckSiblings(fit);
        // The fit check asks for more than the sibling check above: the text's centre must be
        // uncovered. Leave to cut the text exempts it from this check alone, not from running into
        // its neighbours.
        if (!detail::IsSeen(*fit.object) || LayoutIntent::Allows(*fit.object, LayoutIntent::MayCutText)) return;
        if (auto fault = layout::TextFitFault(fit.box, fit.width, fit.height, fit.wordSplit))
            Add(*fit.object, "\"" + fit.text + "\" " + *fault);
    }

private:
    // go's rectangle in screen pixels, rows from the top.
    Rect OnScreen(const GameObject& go) const {
        // The upper edge becomes the row: on a screen 1920 high, a rectangle at y 1800 with height
        // 100 ends at 1900 and so starts at row 20.
        const Rect r = go.transform().WorldRect();
        return {r.x, _height - r.yMax(), r.width, r.height};
    }
    Rect FromWorld(const Rect& r) const { return {r.x, _height - r.yMax(), r.width, r.height}; }

    void Add(const GameObject& go, std::string what) {
        LayoutFault fault{detail::IndexedPath(go), std::move(what)};
        // The same words about the same object are kept once, however many checks or text entries
        // lead to them.
        for (const LayoutFault& known : _faults)
            if (known.path == fault.path && known.what == fault.what) return;
        _faults.push_back(std::move(fault));
    }

    static std::optional<Flow> FlowOf(const GameObject& go) {
        // An enabled layout component decides the flow before the declared role does. A disabled
        // one is passed over, so the role can still apply; with neither, the children are not
        // checked as a group.
        if (auto* g = go.GetComponent<VerticalLayoutGroup>(); g && g->enabled()) return Flow::Column;
        if (auto* g = go.GetComponent<HorizontalLayoutGroup>(); g && g->enabled()) return Flow::Row;
        if (auto* g = go.GetComponent<GridLayoutGroup>(); g && g->enabled()) return Flow::Grid;
        switch (LayoutIntent::RoleOf(go)) {
        case Role::Rows: return Flow::Column;
        case Role::Columns: return Flow::Row;
        case Role::Cells: return Flow::Grid;
        default: return std::nullopt;
        }
    }

    void CheckGroup(const GameObject& go) {
        const std::optional<Flow> flow = FlowOf(go);
        if (!flow || LayoutIntent::Allows(go, LayoutIntent::MayOverlap)) return;
        std::vector<Placed> children;
        for (const auto& child : go.children()) {
            // The walk reaches only active parents, so the child's own switch is enough to tell
            // whether it is active.
            if (!child->activeSelf()) continue;
            // A child that ignores the layout is placed on its own and may lie across the others,
            // so it is not held to the group's flow.
            if (auto* element = child->GetComponent<LayoutElement>(); element && element->enabled() && element->ignoreLayout())
                continue;
            children.push_back({detail::IndexedPath(*child), OnScreen(*child)});
        }
        for (std::string& fault : layout::SiblingFaults(*flow, children)) Add(go, std::move(fault));
    }

    // A seen text's lines against what its siblings draw: their lines, or their pictures.
    void CheckSiblings(const TextFit& fit) {
        // A text at the root of a scene has no parent here and is not compared with anything.
        const GameObject* parent = fit.object->parent();
        if (!parent || LayoutIntent::Allows(*parent, LayoutIntent::MayOverlap) ||
            LayoutIntent::Allows(*fit.object, LayoutIntent::MayOverlap))
            return;
        for (const auto& child : parent->children()) {
            const GameObject& sibling = *child;
            if (&sibling == fit.object || !sibling.activeInHierarchy() || !(CanvasGroup::EffectiveAlpha(sibling) > 0)) continue;
            const Placed placed{detail::IndexedPath(sibling), OnScreen(sibling)};
            std::optional<std::string> fault;
            // A sibling with drawn lines is judged by where those lines land, not by its whole
            // box, so empty room in the box is no collision. With texts at index 0 and 2, the pair
            // is compared when the first is checked and skipped when the second is.
            if (const auto drawn = _lines.find(&sibling); drawn != _lines.end()) {
                // Each pair once: from the earlier sibling.
                if (sibling.GetSiblingIndex() < fit.object->GetSiblingIndex()) continue;
                fault = layout::RunIntoFault(fit.lines, layout::Sibling::Text, {placed.path, drawn->second});
            } else if (ShowsPicture(sibling)) {
                // Pictures have no turn of their own in this check, so they are compared whether
                // they come before or after the text.
                fault = layout::RunIntoFault(fit.lines, layout::Sibling::Picture, placed);
            }
            if (fault) Add(*fit.object, "\"" + fit.text + "\" " + *fault);
        }
    }

    // Whether go draws a picture of its own: vector art, a sprite with pixels or a texture.
    static bool ShowsPicture(const GameObject& go) {
        // A plain coloured image is no picture here, so a text may lie on a backdrop block beside
        // it in the tree.
        if (const auto* image = go.GetComponent<Image>(); image && image->enabled() && image->color().a > 0) {
            if (image->art()) return true;
            const auto& sprite = image->sprite();
            if (sprite && sprite->texture && sprite->texture->width > 0 && !sprite->texture->pixels.empty()) return true;
        }
        const auto* raw = go.GetComponent<RawImage>();
        return raw && raw->enabled() && raw->color().a > 0 && raw->texture() && raw->texture()->width > 0;
    }

    static bool IsControl(const GameObject& go) {
        return go.GetComponent<Button>() || go.GetComponent<Toggle>() || go.GetComponent<InputField>();
    }

    // The part of go a person could see, masks and faded groups considered; none when nothing.
    std::optional<Rect> Shown(const GameObject& go) const {
        // Things drawn over go are not considered, which makes this a weaker test than IsSeen: a
        // covered object still has a shown part.
        if (!(CanvasGroup::EffectiveAlpha(go) > 0)) return std::nullopt;
        // Object, screen and mask rectangles are intersected while all have y upwards; the flip
        // comes once, at the end.
        Rect shown = Intersect(go.transform().WorldRect(), {0, 0, _screen.width, _screen.height});
        if (const auto clip = ClipRect(go)) shown = Intersect(shown, *clip);
        if (!(shown.width > 0) || !(shown.height > 0)) return std::nullopt;
        return FromWorld(shown);
    }

    void CheckControl(const GameObject& go) {
        if (!IsControl(go) || LayoutIntent::Allows(go, LayoutIntent::MayLeaveScreen)) return;
        // A control with no visible part at all is passed over, so the check concerns those that
        // show at least partly.
        if (!Shown(go)) return;
        // Inside a scroll view's viewport what the mask cuts off is scrolled away, not lost.
        Rect rect = OnScreen(go);
        // The rectangle is cut by the mask but not by the screen, so an overhang stays measurable.
        // On a screen 1080 wide, a button at x 1000 with width 200 reaches 1200; a viewport ending
        // at 1080 would cut it to 80 wide, inside the screen.
        if (const auto clip = ClipRect(go)) rect = Intersect(rect, FromWorld(*clip));
        if (auto fault = layout::ControlPlacementFault(rect, _screen, _bars)) Add(go, *fault);
    }

    void CheckPopUpTexts(const GameObject& go) {
        if (LayoutIntent::Allows(go, LayoutIntent::MayLeaveScreen)) return;
        for (const Text* text : go.GetComponents<Text>()) {
            if (!text->enabled() || !(text->color().a > 0) || !(CanvasGroup::EffectiveAlpha(go) > 0)) continue;
            // Where the lines of the text are known, they alone are held against the screen. The
            // check below is for a text that has no entry among the drawn ones.
            if (const auto drawn = _lines.find(&go); drawn != _lines.end()) {
                if (auto fault = layout::TextOffScreenFault(drawn->second, _screen))
                    Add(go, "\"" + text->VisibleText() + "\" " + *fault);
                continue;
            }
            // When no part shows, an empty rectangle stands for it, so the rule can compare the
            // full box with what is left of it.
            Rect shown = Shown(go).value_or(Rect{});
            // Inside a scroll view's viewport what the mask cuts off is scrolled away, not lost.
            if (go.GetComponentInParent<ScrollRect>() && ClipRect(go)) shown = OnScreen(go);
            // For a masked text in a scroll view both rectangles are the full box, so being
            // scrolled out does not read as lost area.
            if (auto fault = layout::EmptyTextFault(OnScreen(go), shown, text->VisibleText())) Add(go, *fault);
        }
    }

    float _height;
    Rect _screen;
    std::vector<Placed> _bars;
    std::unordered_map<const GameObject*, Rect> _lines;  // where each drawn text's lines land
    std::vector<LayoutFault>& _faults;
};

}  // namespace

std::vector<LayoutFault> FindLayoutFaults(World& world, const std::vector<TextFit>& texts) {
    std::vector<LayoutFault> faults;
    Audit audit(world, texts, faults);
    // Roots of all loaded scenes are gathered up front because they are gone through twice.
    std::vector<GameObject*> roots;
    for (const auto& scene : world.Scenes())
        if (scene->isLoaded())
            for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    // This pass has to finish for all scenes before the walk starts: a control in one scene can
    // lie under a bar of another, and with a partial list that would go unnoticed.
    for (GameObject* root : roots) audit.CollectBars(*root);
    for (GameObject* root : roots) audit.Walk(*root, false, false);
    for (const TextFit& fit : texts) audit.CheckText(fit);
    return faults;
}

}  // namespace engine
