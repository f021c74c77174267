// The box opening's templates: the bought box, the reward box and the pack that flies out,
// with the clips whose events drive them.
#include "src/store/boxes/Box.h"
#include "src/store/reveal/ClipMotion.h"
#include "src/store/boxes/PackAnimationHelper.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

using Mode = engine::AnimatorConditionMode;
using Controller = std::shared_ptr<const engine::AnimatorController>;
// As the source of a transition it lets the trigger act whatever state is playing.
const std::string ANY(engine::AnimatorController::ANY_STATE);

// A transition with this list needs just the one trigger.
std::vector<engine::AnimatorCondition> On(const char* trigger) { return {{Mode::If, trigger}}; }

// Open, then (at EndAnim) close 1.5 s later with the flying packs; or "single" for a combo.
Controller BoughtBoxClips() {
    // Built on the first call and then shared by every box made from the template. It is const, so
    // a change for one box needs a controller of its own.
    static const Controller controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        // The lid starts at once and takes 0.5 s; the pack starts at 0.4 s and rises for 0.6 s, so
        // it is still moving when SetPackEvent fires at 0.8 s and comes to rest at 1.0 s. EndAnim
        // falls on the clip's last moment.
        c->AddState({"BoxOpen", 1.6f, false, 1,
                     {ClipMotion::At(0, "lidOpen"), ClipMotion::At(0.4f, "packRise"), {0.8f, "SetPackEvent"}, {1.6f, "EndAnim"}}});
        // The lidClose motion is over at 0.6 s (0.2 s delay plus 0.4 s), which leaves 0.4 s of
        // closed box before DestroyBox. A longer motion must stay under that event's time.
        c->AddState({"BoxClose", 1.2f, false, 1, {ClipMotion::At(0, "lidClose"), {1.0f, "DestroyBox"}}});
        // This clip has motions but no named events, so playing it neither sets the packs nor
        // destroys the box.
        c->AddState({"single", 1.0f, false, 1, {ClipMotion::At(0, "lidOpen"), ClipMotion::At(0.3f, "packRise")}});
        // Both templates carry a Box component, and both controllers declare the same five
        // triggers. Here pack and nonpack lead to no transition.
        c->AddTrigger("BoxOpen").AddTrigger("BoxClose").AddTrigger("single").AddTrigger("pack").AddTrigger("nonpack");
        c->AddTransition({"Idle", "BoxOpen", On("BoxOpen")});
        // Closing may start from any state, while opening starts from Idle alone.
        c->AddTransition({ANY, "BoxClose", On("BoxClose")});
        c->AddTransition({ANY, "single", On("single")});
        return Controller(std::move(c));
    }();
    return controller;
}

// Open the covers, then show the pack or the power-up, and end.
Controller RewardBoxClips() {
    // One shared controller, as in BoughtBoxClips. The two outcomes are separate states, and the
    // trigger set after opening picks between them.
    static const Controller controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        // The covers have grown to full size by 0.5 s. SetPackEvent comes at 0.9 s, shortly before
        // the clip's end at 1.0 s.
        c->AddState({"BoxOpen", 1.0f, false, 1, {ClipMotion::At(0, "coversIn"), {0.9f, "SetPackEvent"}}});
        c->AddState({"pack", 1.4f, false, 1, {ClipMotion::At(0, "coversOpen"), {1.4f, "DestroyBox"}}});
        // It opens the covers just as the pack state does and lasts as long, but adds two events
        // early on, while the covers are still moving apart (they take 0.6 s).
        c->AddState({"nonpack", 1.4f, false, 1,
                     {ClipMotion::At(0, "coversOpen"), {0.1f, "PowerUpCount", "", 0, 1}, {0.2f, "coinAnimation"}, {1.4f, "DestroyBox"}}});
        // No events at all: in this state nothing moves and DestroyBox does not fire.
        c->AddState({"single", 1.0f});
        c->AddTrigger("BoxOpen").AddTrigger("pack").AddTrigger("nonpack").AddTrigger("single").AddTrigger("BoxClose");
        c->AddTransition({"Idle", "BoxOpen", On("BoxOpen")});
        // The pack and nonpack transitions leave from BoxOpen, so neither outcome can be reached
        // straight from Idle.
        c->AddTransition({"BoxOpen", "pack", On("pack")});
        c->AddTransition({"BoxOpen", "nonpack", On("nonpack")});
        c->AddTransition({ANY, "single", On("single")});
        return Controller(std::move(c));
    }();
    return controller;
}

Controller FlyingPackClips() {
    static const Controller controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // FlyOut starts the tweens at once, and the clip must outlast the slowest of them because
        // EndAnimation destroys the pack. A pack of order 5 waits 0.9 s and flies 0.8 s, so it is
        // done at 1.7 s; order 6 would need 1.88 s and be cut off.
        c->AddState({"Fly", 1.8f, false, 1, {{0, "FlyOut"}, {1.8f, "EndAnimation"}}});
        return Controller(std::move(c));
    }();
    return controller;
}

// The component belongs to the object; the reference returned is for wiring it into the other
// components.
engine::Animator& AnimatorOn(engine::GameObject& object, Controller clips) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(std::move(clips));
    return animator;
}

// Size and colour are set after the style, so the values passed in win over the style's own. The
// glyph is no raycast target, which leaves taps to whatever lies beneath it.
engine::Text& Glyph(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* glyph, int size,
                    engine::Color colour) {
    auto& text = b.Text(parent, name, glyph, engine::Stretch());
    style::Label(text, FontRole::Icon);
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetRaycastTarget(false);
    return text;
}

// Builds the parts, hands them to the Box component, then ties each motion name of BoughtBoxClips
// to tweens on those parts. The names must match on both sides, since the clips refer to motions
// by text.
engine::GameObject& BuildBox(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Box", engine::Stretch());
    auto& box = root.AddComponent<Box>();
    b.Image(root, "BgPanel", Theme::Overlay, engine::Stretch());
    // The resting height of 40 is repeated in lidClose, which brings the pack back here; change
    // both together.
    auto& pack = b.Image(root, "Pack", Theme::Secondary, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {300, 420}));
    pack.SetCornerRadius(Theme::RadiusSmall);
    pack.SetGradient(engine::Gradient::Vertical(Theme::SurfaceRaised, Theme::Secondary));
    Glyph(b, pack.gameObject(), "PackGlyph", icon::Football, 160, Theme::Line);
    box.packImageMeshRenderer = &pack;
    auto& base = b.Image(root, "Base", Theme::Primary, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {560, 400}));
    base.SetCornerRadius(Theme::RadiusMedium);
    base.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    Glyph(b, base.gameObject(), "BoxGlyph", icon::Gift, 200, Theme::OnPrimary);
    box.bottomMesh = &base;
    // The resting place {0, -10} is repeated in lidClose, as with the pack.
    auto& lid = b.Image(root, "Lid", Theme::PrimaryDeep, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, -10}, {600, 150}));
    lid.SetCornerRadius(Theme::RadiusSmall);
    box.topMesh = &lid;
    // Its colour is clear, so the lid shows plain until a picture is put in.
    auto& picture = b.Image(lid.gameObject(), "LidPicture", engine::Color::Clear(), engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceM, -Theme::SpaceM}));
    picture.SetPreserveAspect(true);
    box.topPicture = &picture;
    auto& count = b.Text(root, "PackCountText", " ", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -460}, {0, 100}));
    style::Label(count, FontRole::Title);
    box.packCountText = &count;

    auto& animator = AnimatorOn(root, BoughtBoxClips());
    box.boxAnimator = &animator;
    auto& motion = root.AddComponent<ClipMotion>();
    motion.animator = &animator;
    // The motions capture Refs and test them before use, because a clip can call a motion after
    // the part it moves has been destroyed.
    engine::Ref<engine::RectTransform> lidRect(&lid.transform()), packRect(&pack.transform());
    motion.motions["lidOpen"] = [lidRect] {
        if (!lidRect) return;
        engine::Tweens::MoveAnchored(*lidRect, {230, 240}, 0.5f).SetEase(engine::Ease::OutQuad);
        engine::Tweens::RotateZ(*lidRect, -28, 0.5f);
    };
    motion.motions["packRise"] = [packRect] {
        if (packRect) engine::Tweens::MoveAnchored(*packRect, {0, 360}, 0.6f).SetEase(engine::Ease::OutBack);
    };
    // The pack sinks first and the lid follows 0.2 s later, so the pack is halfway through its
    // time when the lid starts to come down.
    motion.motions["lidClose"] = [lidRect, packRect] {
        if (packRect) engine::Tweens::MoveAnchored(*packRect, {0, 40}, 0.4f);
        if (!lidRect) return;
        engine::Tweens::MoveAnchored(*lidRect, {0, -10}, 0.4f).SetDelay(0.2f);
        engine::Tweens::RotateZ(*lidRect, 0, 0.4f).SetDelay(0.2f);
    };
    return root;
}

// Uses the same Box component as BuildBox but fills other fields: covers, inside and bottom in
// place of lid, base and pack.
engine::GameObject& BuildRewardBox(engine::TemplateBuilder& b) {
    auto& root = b.Panel("BoxCoverOpen_Anim", engine::Stretch());
    auto& box = root.AddComponent<Box>();
    b.Image(root, "BgPanel", Theme::Overlay, engine::Stretch());
    auto& bottom = b.Image(root, "BottomBox", Theme::Secondary, engine::Centered(620, 820));
    bottom.SetCornerRadius(Theme::RadiusMedium);
    box.mBottomBox = &bottom.gameObject();
    auto& inside = b.Image(bottom.gameObject(), "Inside", Theme::Surface, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}));
    inside.SetCornerRadius(Theme::RadiusSmall);
    box.insideBox.emplace_back(&inside);
    box.woodTexture = Theme::CoinDeep;
    auto& coin = b.Image(root, "PowerUp_Coin", engine::Color::White(), engine::Centered(260, 260));
    coin.SetArt(art::Coin());
    // The coin starts hidden and has to be switched on by whoever shows a coin reward.
    coin.gameObject().SetActive(false);
    auto& powerUp = b.Panel(root, "PowerUp_1", engine::Centered(300, 300));
    auto& power = b.Panel(powerUp, "PowerUp", engine::Stretch());
    Glyph(b, b.Panel(power, "Icon", engine::Stretch()), "Glyph", icon::Star, 220, Theme::Coin);
    // This cover hangs down from the centre line and UpCover stands on it, both 600 by 400.
    // Closed, they make 600 by 800 over a bottom box of 620 by 820, leaving a rim of 10 on each
    // side.
    auto& down = b.Image(root, "DownCover", Theme::Primary, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {600, 400}));
    down.SetCornerRadius(Theme::RadiusMedium);
    Glyph(b, down.gameObject(), "CoverGlyph", icon::Gift, 180, Theme::OnPrimary);
    box.downCoverImage = &down;
    auto& up = b.Image(root, "UpCover", Theme::PrimaryDeep, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {600, 400}));
    up.SetCornerRadius(Theme::RadiusMedium);
    Glyph(b, up.gameObject(), "CoverGlyph", icon::Cards, 180, Theme::OnPrimary);
    box.coverImage = &up;

    auto& animator = AnimatorOn(root, RewardBoxClips());
    box.boxAnimator = &animator;
    auto& motion = root.AddComponent<ClipMotion>();
    motion.animator = &animator;
    engine::Ref<engine::RectTransform> upRect(&up.transform()), downRect(&down.transform()), rootRect(&root.transform());
    motion.motions["coversIn"] = [upRect, downRect] {
        for (const auto& cover : {upRect, downRect}) {
            if (!cover) continue;
            // The small starting scale is set here and not in the template, so the covers have
            // full size until the clip begins. Both pivots lie on the centre line, so the halves
            // stay joined while they grow.
            cover->SetLocalScale({0.4f, 0.4f, 1});
            engine::Tweens::Scale(*cover, {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
        }
    };
    // The covers part by 700 each in 0.6 s, and the pack and nonpack clips last 1.4 s, which
    // leaves 0.8 s to look at the reward.
    motion.motions["coversOpen"] = [upRect, downRect] {
        if (upRect) engine::Tweens::MoveAnchored(*upRect, {0, 700}, 0.6f).SetEase(engine::Ease::InQuad);
        if (downRect) engine::Tweens::MoveAnchored(*downRect, {0, -700}, 0.6f).SetEase(engine::Ease::InQuad);
    };
    return root;
}

// The root itself carries the helper and the animator, because FlyOut moves the whole object and
// not just its picture.
engine::GameObject& BuildFlyingPack(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Pack", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {240, 340}));
    auto& helper = root.AddComponent<PackAnimationHelper>();
    auto& face = b.Image(root, "PackImage", Theme::Secondary, engine::Stretch());
    face.SetCornerRadius(Theme::RadiusSmall);
    face.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    Glyph(b, face.gameObject(), "PackGlyph", icon::Football, 120, Theme::Line);
    helper.packImageMeshRenderer = &face;
    helper.animator = &AnimatorOn(root, FlyingPackClips());
    return root;
}

}  // namespace

// Must run before any of the three paths is instantiated, since the paths stand for these builders
// and not for stored assets.
void RegisterBoxTemplates() {
    engine::Resources::RegisterTemplate(Box::PATH, BuildBox);
    engine::Resources::RegisterTemplate(Box::REWARD_PATH, BuildRewardBox);
    engine::Resources::RegisterTemplate(Box::PACK_PATH, BuildFlyingPack);
}

}  // namespace game
