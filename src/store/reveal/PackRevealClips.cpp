/*
 * Builds the state machines that time the pack reveal. Their states carry events: "Motion" events
 * start tweens, and the others reach handlers registered on the animator under the same name, so a
 * name changed here must change there too. Each controller is built on the first call, kept in a
 * static and shared as const. The opening and the cards group are separate machines, joined by an
 * event handler that triggers the second from the first.
 */
#include "src/store/reveal/PackRevealClips.h"

#include "src/store/reveal/ClipMotion.h"
#include "src/store/reveal/StoreCardView.h"

#include <string>
#include <vector>

namespace game::PackRevealClips {

namespace {

using PackRevealClipsMode = engine::AnimatorConditionMode;
using Events = std::vector<engine::AnimationEvent>;
using PackRevealClipsController = std::shared_ptr<const engine::AnimatorController>;

std::vector<engine::AnimatorCondition> PackRevealClipsOn(const std::string& trigger) { return {{PackRevealClipsMode::If, trigger}}; }

// A state entered by the trigger of its own name from any state, itself included.
void Triggered(engine::AnimatorController& c, const std::string& name, float length, bool loop, Events events) {
    c.AddState({name, length, loop, 1, std::move(events)});
    c.AddTrigger(name);
    c.AddTransition({std::string(engine::AnimatorController::ANY_STATE), name, PackRevealClipsOn(name)});
    // The transition to itself restarts the clip when its trigger comes during its own run, so its
    // events fire again.
    c.AddTransition({name, name, PackRevealClipsOn(name)});
}

// Turns the pointer into one to const, so users of the shared controller cannot alter it for each
// other.
PackRevealClipsController Freeze(std::shared_ptr<engine::AnimatorController> c) { return PackRevealClipsController(std::move(c)); }

}  // namespace

// No transition leads from Cardpack_Open to Cardpack_Loop: the OnLoopTrigger event at the end of
// the first has its handler play the second by name. "CardsEnd" is accepted in any state, which
// lets a skip cut in at any point.
PackRevealClipsController Opening() {
    static const PackRevealClipsController controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        c->AddState({"Cardpack_Open", OPEN_SECONDS, false, 1,
                     {ClipMotion::At(0, "packIn"), {0.05f, "OnStartPackOpen"}, ClipMotion::At(0.5f, "shake"),
                      {0.8f, "OnPlayPackCuttingSound"}, ClipMotion::At(0.8f, "cut"), {OPEN_SECONDS, "OnLoopTrigger"}}});
        // Runs once despite its name. Counted from the purchase, it starts at about 1.4 s, the
        // cards begin to come out at 1.4 + 0.5 = 1.9 s, and their clip of 0.8 s ends at about 2.7
        // s.
        c->AddState({"Cardpack_Loop", 1.2f, false, 1,
                     {{0.1f, "PackSquezingDownAnimationStart"}, ClipMotion::At(0.1f, "squeeze"),
                      {SQUEEZE_MID, "PackSquezingDownAnimationMid"}, {1.0f, "StorePackAnimationEnd"}}});
        c->AddState({"Cardpack_End", 0.3f});
        c->AddTrigger("Purchase").AddTrigger("CardsEnd");
        c->AddTransition({"Idle", "Cardpack_Open", PackRevealClipsOn("Purchase")});
        c->AddTransition({std::string(engine::AnimatorController::ANY_STATE), "Cardpack_End", PackRevealClipsOn("CardsEnd")});
        return Freeze(std::move(c));
    }();
    return controller;
}

// Plays once and has no way back to Hidden. At 0.35 s the cards' own animation starts, and at the
// end the bottom panel appears and swiping is allowed.
PackRevealClipsController CardsGroup() {
    static const PackRevealClipsController controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Hidden", 1, true});
        c->AddState({"PopupCardsGroup", POPUP_SECONDS, false, 1,
                     {ClipMotion::At(0, "pop"), {0.35f, "PopupMid"}, {POPUP_SECONDS, "PopupFinished"}}});
        c->AddTrigger("PopupCardsGroup");
        c->AddTransition({"Hidden", "PopupCardsGroup", PackRevealClipsOn("PopupCardsGroup")});
        return Freeze(std::move(c));
    }();
    return controller;
}

// The standing and sliding states are entered by triggers, but the two flips have neither trigger
// nor incoming transition, so they must be played by name.
PackRevealClipsController Card() {
    static const PackRevealClipsController controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        Triggered(*c, StoreCardView::NORMAL_STATIC, 1, true, {ClipMotion::At(0, "stand")});
        Triggered(*c, StoreCardView::NORMAL_START, 1.2f, true, {ClipMotion::At(0, "stand"), ClipMotion::At(0, "front")});
        Triggered(*c, StoreCardView::NORMAL_END, SLIDE_SECONDS, false,
                  {ClipMotion::At(0, "slide"), {SLIDE_MID, "CardSlideDownMid"}, {SLIDE_SECONDS, "CardSlideDownCompleted"}});
        // Both directions share this list. The face changes halfway, at 0.15 s, and is listed
        // ahead of the "flipOut" that starts at the same time, so the second half turns out the
        // new face.
        const Events flip{ClipMotion::At(0, "flipIn"), {FLIP_SECONDS / 2, "ChangeFace"}, ClipMotion::At(FLIP_SECONDS / 2, "flipOut")};
        c->AddState({StoreCardView::FLIP_TO_BACK, FLIP_SECONDS, false, 1, flip});
        c->AddState({StoreCardView::FLIP_TO_FRONT, FLIP_SECONDS, false, 1, flip});
        c->AddState({"Shown", 1, true});
        // Without conditions, the transition is taken when the clip ends, so a flip comes to rest
        // in Shown by itself.
        c->AddTransition({StoreCardView::FLIP_TO_BACK, "Shown", {}, true, 1});
        c->AddTransition({StoreCardView::FLIP_TO_FRONT, "Shown", {}, true, 1});
        return Freeze(std::move(c));
    }();
    return controller;
}

PackRevealClipsController InsertBackground() {
    static const PackRevealClipsController controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Sends "off" on entry, so the background is hidden from the start and not only after a
        // first limited insert.
        c->AddState({"Idle", 1, true, 1, {ClipMotion::At(0, "off")}});
        Triggered(*c, StoreCardView::LIMITED_INSERT_START, 1.2f, true, {ClipMotion::At(0, "on")});
        Triggered(*c, StoreCardView::LIMITED_INSERT_END, 0.3f, false, {ClipMotion::At(0, "off")});
        c->AddTransition({StoreCardView::LIMITED_INSERT_END, "Idle", {}, true, 1});
        return Freeze(std::move(c));
    }();
    return controller;
}

// The triggers differ by what was shown before, but only three motions exist: "normal", "insert"
// and "limited". The normal clips raise no sound event.
PackRevealClipsController RarityPanel() {
    static const PackRevealClipsController controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Hidden", 1, true});
        Triggered(*c, "PopupPanel", 0.4f, false, {ClipMotion::At(0, "normal")});
        Triggered(*c, "SpecialToNormal", 0.4f, false, {ClipMotion::At(0, "normal")});
        // Both names give the same clip, played once even for the one called a loop; a repeat
        // needs the trigger again, and the sound then plays again too.
        for (const char* insert : {"NormalToInsert", "InsertLoop"})
            Triggered(*c, insert, 0.6f, false, {ClipMotion::At(0, "insert"), {0.1f, "PlayTextSound"}});
        for (const char* limited : {"NormalToLimitedInsert", "LimitedInsertLoop"})
            Triggered(*c, limited, 0.6f, false, {ClipMotion::At(0, "limited"), {0.1f, "PlayTextSound"}});
        return Freeze(std::move(c));
    }();
    return controller;
}

}  // namespace game::PackRevealClips
