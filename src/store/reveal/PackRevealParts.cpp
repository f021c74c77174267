/*
 * Builds two parts of the pack reveal, the pack and the rarity panel, and wires both to a
 * StorePackAnimationHandler. Each builder creates its objects, stores pointers to those the
 * handler needs, then puts an Animator and a ClipMotion on the part's top object. The controller
 * from PackRevealClips goes to the Animator, while the movements themselves are named closures in
 * ClipMotion::motions. Those closures hold engine::Ref handles and test them, because they can run
 * long after the builder has returned.
 */
#include "src/store/reveal/PackRevealParts.h"

#include "src/store/reveal/ClipMotion.h"
#include "src/store/reveal/PackRevealClips.h"
#include "src/store/reveal/PackRevealEvents.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"

#include <array>
#include <utility>

namespace game::revealui {

namespace {

// The cap and the strip are placed in these units: the cap, 120 high, covers 660 to 780 from the
// pack's bottom, the strip 60 to 150.
constexpr float PACK_W = 540;
constexpr float PACK_H = 780;

}  // namespace

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* text,
                    FontRole role, const engine::Layout& layout) {
    return style::PassiveTextLabel(b, parent, name, text, role, layout);
}

// The controller is shared and const, so several objects can run the same clips. Each call adds
// another Animator, so call it once per object.
engine::Animator& AnimatorOn(engine::GameObject& object, std::shared_ptr<const engine::AnimatorController> clips) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(std::move(clips));
    return animator;
}

// Ties the motions to the animator whose clips name them; the caller fills motions through the
// returned reference.
ClipMotion& MotionsOn(engine::GameObject& object, engine::Animator& animator) {
    auto& motion = object.AddComponent<ClipMotion>();
    motion.animator = &animator;
    return motion;
}

// The pack: its body with the full picture, the strip across it and the top strip that is cut away.
void BuildPack(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal) {
    auto& group = b.Panel(root, "PackAnimation", engine::Centered(PACK_W, PACK_H));
    reveal.go_PackAnimation = &group;
    auto& body = b.Image(group, "PackBody", Theme::Secondary, engine::Stretch());
    body.SetGradient(engine::Gradient::Vertical(Theme::Secondary, Theme::Surface));
    body.SetCornerRadius(Theme::RadiusMedium);
    body.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    auto& glyph = Label(b, body.gameObject(), "PackGlyph", icon::Football, FontRole::Icon, engine::Centered(360, 360));
    glyph.SetFontSize(280);
    glyph.SetColor(Theme::Line);
    // Lies over the body fully transparent; its alpha later decides whether "squeeze" fades it.
    auto& full = b.Image(group, "PackFullImage", engine::Color::Clear(), engine::Stretch());
    full.SetCornerRadius(Theme::RadiusMedium);
    reveal.packFullImage = &full;
    auto& strip = b.Image(group, "PackStripImage", Theme::Primary, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 90}));
    reveal.packStripImage = &strip;
    // The pivot is on the cap's lower edge, 120 below the pack's top, so "cut" turns the cap about
    // that edge.
    auto& cap = b.Image(group, "PackTopStripImage", Theme::PrimaryDeep, engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, -120}, {0, 120}));
    cap.SetCornerRadius(Theme::RadiusSmall);
    reveal.packtopstripimage = &cap;

    auto& animator = AnimatorOn(group, PackRevealClips::Opening());
    // BuildPackReveal hands this pointer on to the opening handler straight after this builder, so
    // it has to be set here.
    reveal.mAnimationsControler = &animator;
    auto& motion = MotionsOn(group, animator);
    engine::Ref<engine::RectTransform> pack(&group.transform()), top(&cap.transform());
    engine::Ref<engine::Image> capImage(&cap), bodyImage(&body), fullImage(&full), stripImage(&strip);
    motion.motions["packIn"] = [pack] {
        if (!pack) return;
        // Setting the scale first makes the growth start at 0.6 whatever scale the pack had;
        // OutBack then overshoots 1 a little before settling.
        pack->SetLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::Scale(*pack, {1, 1, 1}, 0.45f).SetEase(engine::Ease::OutBack);
    };
    motion.motions["shake"] = [pack] {
        // Four yoyo loops of 0.06 s take 0.24 s, and the even number brings the pack back to the
        // angle it started from.
        if (pack) engine::Tweens::RotateZ(*pack, 4, 0.06f).SetLoops(4, engine::LoopType::Yoyo);
    };
    motion.motions["cut"] = [top, capImage] {
        if (!top) return;
        // The target is relative to where the cap stands: from (0, -120) it flies to (120, 300).
        engine::Tweens::MoveAnchored(*top, top->anchoredPosition() + engine::Vector2{120, 420}, 0.5f).SetEase(engine::Ease::OutQuad);
        engine::Tweens::RotateZ(*top, 25, 0.5f);
        if (capImage) engine::Tweens::Fade(*capImage, 0, 0.5f);
    };
    motion.motions["squeeze"] = [pack, bodyImage, fullImage, stripImage] {
        if (!pack) return;
        engine::Tweens::MoveAnchored(*pack, {0, -1300}, 0.7f).SetEase(engine::Ease::InQuad);
        // Images that are already clear are left out, so a full picture that was never shown gets
        // no tween.
        for (const auto& image : {bodyImage, fullImage, stripImage})
            if (image && image->color().a > 0) engine::Tweens::Fade(*image, 0, 0.7f);
    };
}

void BuildRarityPanel(engine::TemplateBuilder& b, engine::GameObject& root, StorePackAnimationHandler& reveal) {
    // Stretched along the bottom edge; the negative width takes SpaceL off each side.
    auto& panel = b.Image(root, "RarityPanel", Theme::Surface, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {-2 * Theme::SpaceL, 280}));
    style::Panel(panel);
    panel.SetCornerRadius(Theme::RadiusLarge);
    auto& object = panel.gameObject();
    auto& band = b.Image(object, "KindBand", Theme::Line, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::SpaceS}, {-2 * Theme::RadiusLarge, 10}));
    band.SetCornerRadius(Theme::RadiusSmall);
    auto& type = Label(b, object, "RarityTypeText", " ", FontRole::Title, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -36}, {0, 100}));
    reveal.mTextRarityType = &type;
    const std::array<std::pair<const char*, const char*>, 3> columns{{{"UserCountText", "OWNED"}, {"GlobalCountText", "LIMIT"}, {"RarityCountText", "SERIAL"}}};
    std::array<engine::Text*, 3> values{};
    // Each column takes a third of the width: i = 1 spans 1/3 to 2/3. The caption is a child of
    // its value and stands on the value's upper edge, so the two move together.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const float left = static_cast<float>(i) / 3, right = static_cast<float>(i + 1) / 3;
        auto& value = Label(b, object, columns[i].first, "", FontRole::Number, engine::Anchored({left, 0}, {right, 0}, {0.5f, 0}, {0, 30}, {0, 80}));
        auto& caption = Label(b, value.gameObject(), "Caption", columns[i].second, FontRole::Caption, engine::Anchored({0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 50}));
        caption.SetColor(Theme::TextMuted);
        values[i] = &value;
    }
    // The indices follow the order of columns above; reorder that table and these three lines must
    // follow.
    reveal.mTextUserCount = values[0];
    reveal.mTextGlobalCount = values[1];
    reveal.mTextRarityCount = values[2];

    auto& animator = AnimatorOn(object, PackRevealClips::RarityPanel());
    reveal.mBottomPanelAnimator = &animator;
    object.AddComponent<PackOpeningTextSound>().animator = &animator;
    auto& motion = MotionsOn(object, animator);
    engine::Ref<engine::RectTransform> rect(&object.transform());
    engine::Ref<engine::Image> bandImage(&band);
    engine::Ref<engine::Text> typeText(&type);
    // Folded away by scale until "insert" or "limited" plays; the object itself is not
    // deactivated.
    object.transform().SetLocalScale({0, 0, 1});
    // The panel stands out for the special kinds only; under a base card it folds away.
    auto kind = [rect, bandImage, typeText](engine::Color colour, bool special) {
        return [rect, bandImage, typeText, colour, special] {
            if (rect) engine::Tweens::Scale(*rect, special ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 1}, special ? 0.35f : 0.2f)
                          .SetEase(special ? engine::Ease::OutBack : engine::Ease::InQuad);
            if (bandImage) engine::Tweens::Color(*bandImage, colour, 0.3f);
            if (!typeText) return;
            typeText->SetColor(colour);
            // RevealRarity::For gives a base card no type text, so the label may still hold the
            // previous card's words; it is hidden at once while the panel takes 0.2 s to fold.
            typeText->gameObject().SetActive(special);
        };
    };
    motion.motions["normal"] = kind(Theme::Line, false);
    motion.motions["insert"] = kind(Theme::Accent, true);
    motion.motions["limited"] = kind(Theme::Coin, true);
}

}  // namespace game::revealui
