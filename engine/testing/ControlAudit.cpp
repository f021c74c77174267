/*
 * Finds buttons and toggles that would show nothing. A recursive walk reports each control with no
 * visible graphic in its active subtree; the template audit repeats that walk over every
 * registered template it can instantiate in a scratch world.
 */
#include "engine/testing/ControlAudit.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool Printable(const std::string& text) {
    // Any byte that is not a blank counts: multi-byte characters (icon glyphs) included.
    return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

bool ShowsSomething(const Component& c) {
    auto* graphic = dynamic_cast<const Graphic*>(&c);
    // A disabled or fully transparent graphic shows nothing, whatever its content.
    if (!graphic || !graphic->enabled() || !(graphic->color().a > 0)) return false;
    if (auto* text = dynamic_cast<const Text*>(graphic)) return Printable(text->VisibleText());
    if (auto* image = dynamic_cast<const Image*>(graphic)) {
        // Art counts as visible by itself; without it, the sprite's texture needs a width and
        // loaded pixels.
        if (image->art()) return true;
        const auto& sprite = image->sprite();
        return sprite && sprite->texture && sprite->texture->width > 0 && !sprite->texture->pixels.empty();
    }
    if (auto* raw = dynamic_cast<const RawImage*>(graphic)) return raw->texture() && raw->texture()->width > 0;
    return false;
}

// Whether anything at or under node, active relative to it, shows something.
bool SubtreeShows(const GameObject& node) {
    for (const auto& c : node.components())
        if (ShowsSomething(*c)) return true;
    // Inactive children are skipped, but the starting node's own flag is not read, so an inactive
    // control is judged as if it were switched on.
    for (const auto& child : node.children())
        if (child->activeSelf() && SubtreeShows(*child)) return true;
    return false;
}

bool IsControl(const GameObject& node) {
    for (const auto& c : node.components())
        if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Toggle*>(c.get())) return true;
    return false;
}

void Collect(const GameObject& node, std::vector<BlankControl>& out) {
    // The template path stays empty here; AuditRegisteredTemplates fills it in.
    if (IsControl(node) && !SubtreeShows(node)) out.push_back({"", node.Path()});
    // The walk goes on below controls and through inactive nodes, so a blank toggle inside a blank
    // button gets its own entry.
    for (const auto& child : node.children()) Collect(*child, out);
}

}  // namespace

std::vector<BlankControl> FindBlankControls(const GameObject& root) {
    std::vector<BlankControl> out;
    Collect(root, out);
    return out;
}

std::vector<BlankControl> AuditRegisteredTemplates(Vector2 screenSize) {
    std::vector<BlankControl> out;
    World scratch;
    // Set before any template is built, so each one is instantiated with this screen size in
    // place.
    scratch.SetScreenSize(screenSize);
    for (const std::string& path : Resources::TemplatePaths()) {
        GameObject* root = Resources::Instantiate(path);
        // A template that gives no root is skipped and leaves no entry in the result.
        if (!root) continue;
        for (BlankControl& blank : FindBlankControls(*root)) {
            blank.templatePath = path;
            out.push_back(std::move(blank));
        }
        // Each tree is removed before the next is built, so templates do not pile up in the
        // scratch world.
        scratch.DestroyNow(*root);
    }
    return out;
}

}  // namespace engine
