/*
 * Turns the events of the reveal's clips into calls on the reveal handler, the animators and the
 * sound service. The opening clip's component sets up the cards and then triggers the cards
 * group's animator; that group's component starts the cards' animation and at last allows swiping.
 * Each component subscribes in Awake, so its animator must be set by then. The other references
 * are tested at each call, so a missing one skips only its own step.
 */
#include "src/store/reveal/PackRevealEvents.h"

#include "src/core/GameServices.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

namespace game {

namespace {

// Registers each named event of animator on the member of the same name.
template <typename Owner>
void Register(std::vector<engine::Subscription>& into, engine::Animator* animator, Owner& owner,
              std::initializer_list<std::pair<const char*, void (Owner::*)()>> events) {
    // Without an animator nothing is registered, and the component stays silent for good, since
    // Awake is not run again.
    if (!animator) return;
    // The handler captures the owner by reference, so the subscriptions are kept in the owner
    // itself and not elsewhere.
    for (const auto& [name, member] : events)
        into.push_back(animator->RegisterEvent(name, [&owner, member](const engine::AnimationEvent&) { (owner.*member)(); }));
}

}  // namespace

void CardPackPanelControllerAnimationEventHandler::Awake() {
    using Self = CardPackPanelControllerAnimationEventHandler;
    Register<Self>(_events.value, mAnimationsControler.get(), *this,
                   {{"OnStartPackOpen", &Self::OnStartPackOpen},
                    {"OnPlayPackCuttingSound", &Self::OnPlayPackCuttingSound},
                    {"OnLoopTrigger", &Self::OnLoopTrigger},
                    {"PackSquezingDownAnimationStart", &Self::PackSquezingDownAnimationStart},
                    {"PackSquezingDownAnimationMid", &Self::PackSquezingDownAnimationMid},
                    {"StorePackAnimationEnd", &Self::StorePackAnimationEnd},
                    {"OnPackOpeningEnd", &Self::OnPackOpeningEnd}});
}

// The panel has just been shown: no swipe until the cards are out.
void CardPackPanelControllerAnimationEventHandler::OnEnable() {
    if (swipeDirectionHelper) swipeDirectionHelper->allowSwiping = false;
}

// Comes 0.05 s into the opening clip, so the skip is offered almost from the start.
void CardPackPanelControllerAnimationEventHandler::OnStartPackOpen() {
    if (storePackAnimationHandler) storePackAnimationHandler->ShowSkipButton();
}

void CardPackPanelControllerAnimationEventHandler::OnPlayPackCuttingSound() {
    GameServices::Current().PlaySound(ESoundEffect::pack_opening_slash);
}

// The controller has no transition into this state, so without this call the reveal would stop
// after the cut.
void CardPackPanelControllerAnimationEventHandler::OnLoopTrigger() {
    if (mAnimationsControler) mAnimationsControler->Play(LOOP_STATE, 0);
}

// Fires at 0.1 s, ahead of the middle event at 0.5 s, so the cards are set up before they come
// out.
void CardPackPanelControllerAnimationEventHandler::PackSquezingDownAnimationStart() {
    if (storePackAnimationHandler) storePackAnimationHandler->SetUpInitialCards();
}

// Hands over to the cards group's own animator. The sound plays even when there is no group to
// trigger.
void CardPackPanelControllerAnimationEventHandler::PackSquezingDownAnimationMid() {
    if (mCardsGroupController && mCardsGroupController->mAnimator) mCardsGroupController->mAnimator->SetTrigger("PopupCardsGroup");
    GameServices::Current().PlaySound(ESoundEffect::packOpening_cards_comeout);
}

void CardPackPanelControllerAnimationEventHandler::StorePackAnimationEnd() {
    if (storePackAnimationHandler) storePackAnimationHandler->StorePackAnimationEnd();
}

// Tells the handler at once, without waiting for the 0.3 s of the closing clip that the trigger
// starts.
void CardPackPanelControllerAnimationEventHandler::OnPackOpeningEnd() {
    if (mAnimationsControler) mAnimationsControler->SetTrigger("CardsEnd");
    if (storePackAnimationHandler) storePackAnimationHandler->OnPackUnlockAnimationFinished();
}

void CardsGroupController::Awake() {
    Register<CardsGroupController>(_events.value, mAnimator.get(), *this,
                                   {{"PopupMid", &CardsGroupController::PopupMid},
                                    {"PopupFinished", &CardsGroupController::PopupFinished}});
}

void CardsGroupController::PopupMid() {
    if (mStorePackAnimationHandler) mStorePackAnimationHandler->PlayCardsAnimation();
}

// Swiping was switched off when the panel was enabled and comes back only here, once the cards are
// fully out, so a swipe cannot disturb them on their way.
void CardsGroupController::PopupFinished() {
    if (!mStorePackAnimationHandler) return;
    mStorePackAnimationHandler->BottomPanelPopup();
    mStorePackAnimationHandler->SetSwiping(true);
}

// Four of the rarity panel's six triggered clips raise this event, each 0.1 s in; the two normal
// ones stay quiet.
void PackOpeningTextSound::Awake() {
    if (!animator) return;
    _event.value = animator->RegisterEvent("PlayTextSound", [this](const engine::AnimationEvent&) { PlayTextSound(); });
}

void PackOpeningTextSound::PlayTextSound() { GameServices::Current().PlaySound(ESoundEffect::packOpening_InsertAndLimitedText); }

}  // namespace game
