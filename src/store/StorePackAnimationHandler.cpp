/*
 * Steps through the cards of an opened pack and then closes itself. SetPackImages must come first:
 * it stores the cards and the callback and shows the first card. A tap on the swipe button moves
 * the index on, while the last card, the skip button and an empty pack all lead to the same ending
 * flag. Update watches that flag, fades the panel, grants VIP time, destroys the object and runs
 * the callback, so the end always comes in a later Update and never inside the call that asked for
 * it.
 */
#include "src/store/StorePackAnimationHandler.h"

#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/store/RevealRarity.h"
#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// The fade takes a share of the remaining alpha each frame, so it slows as it goes and would never
// quite reach 0. It is therefore cut off at FADE_END. At 60 frames a second each frame keeps about
// 0.958 of the alpha, which takes it from 1 to below 0.4 in 22 frames, or roughly 0.37 seconds.
constexpr float FADE_SPEED = 2.5f;
constexpr float FADE_END = 0.4f;

// A missing value leaves the text as it is; it doesn't clear it.
void SetText(const engine::Ref<engine::Text>& text, const std::optional<std::string>& value) {
    if (text && value) text->SetText(*value);
}

}  // namespace

// Both buttons must be set before this runs, or their taps do nothing.
void StorePackAnimationHandler::Awake() {
    if (swipeButton) _swipe.value = swipeButton->onClick.Subscribe([this] { SlideDown(); });
    if (skipTap) _skip.value = skipTap->onClick.Subscribe([this] {
        CloseButtonAction();
        OnPackOpeningEnd();
    });
}

void StorePackAnimationHandler::SetPackImages(std::shared_ptr<engine::Sprite> fullImgSprite,
                                              std::shared_ptr<engine::Sprite> stripImgSprite, std::vector<Card> cards,
                                              const std::string& /*trigger*/, int expireTime, bool showBanner,
                                              std::function<void()> callback, std::function<void()> removeFromOwnedList) {
    // The expire time and the callback are stored before the check for an empty pack, because the
    // ending that check can start uses both. The card index isn't reset here, so a handler serves
    // one pack.
    _expireTime = expireTime;
    _showBanner = showBanner;
    Callback = std::move(callback);
    if (removeFromOwnedList) removeFromOwnedList();
    if (stripImgSprite && packStripImage) packStripImage->SetSprite(stripImgSprite);
    if (fullImgSprite && packFullImage) packFullImage->SetSprite(fullImgSprite);
    cardsList = std::move(cards);
    if (GameManager* hub = GameManager::GetInstance()) hub->StopLoadingSpinner();
    GameServices::Current().PlaySound(ESoundEffect::pack_Purchase);
    // A pack without cards has nothing to show: the reveal ends at once.
    if (cardsList.empty()) return OnPackOpeningEnd();
    ShowFront();
}

// The index must be inside cardsList; nothing here checks it. SetPackImages turns away an empty
// list first, and SlideDown ends the reveal before the index can be used past the last card. A
// card without a picture address leaves the current picture in place.
void StorePackAnimationHandler::ShowFront() {
    const Card& card = cardsList[static_cast<std::size_t>(mTotalCardsCount)];
    const RevealRarity rarity = RevealRarity::For(card);
    SetText(mTextRarityType, rarity.rarityType);
    SetText(mTextUserCount, rarity.userCount);
    SetText(mTextGlobalCount, rarity.globalCount);
    SetText(mTextRarityCount, rarity.rarityCount);
    if (cardNameText) cardNameText->SetText(card.card_name);
    if (cardImage && !card.thumb_image_url.empty()) cardImage->Load(card.thumb_image_url);
}

void StorePackAnimationHandler::SlideDown() {
    // Once the last card has gone the index equals the number of cards, so a further tap during
    // the fade would read past the end without the test of _ending.
    if (_ending || cardsList.empty()) return;
    const ECardType previous = cardsList[static_cast<std::size_t>(mTotalCardsCount)].CardType();
    ++mTotalCardsCount;
    // With three cards the index goes from 0 to 1 to 2, and the third tap makes it 3, which ends
    // the reveal.
    if (mTotalCardsCount >= static_cast<int>(cardsList.size())) return OnPackUnlockAnimationFinished();
    lastTrigger = RevealRarity::Trigger(previous, cardsList[static_cast<std::size_t>(mTotalCardsCount)].CardType());
    ShowFront();
}

void StorePackAnimationHandler::OnPackOpeningEnd() { OnPackUnlockAnimationFinished(); }

// Plays the tap sound and nothing more; the skip handler calls OnPackOpeningEnd separately to
// close the reveal.
void StorePackAnimationHandler::CloseButtonAction() { GameServices::Current().PlaySound(ESoundEffect::generic_tap); }

void StorePackAnimationHandler::OnPackUnlockAnimationFinished() {
    // A skip during the fade, or a second one, changes nothing, so the callback and the VIP time
    // aren't given twice.
    if (_ending) return;
    _ending = true;
    // If there is no canvas group even now, Update skips the fade and ends the reveal on its next
    // run.
    if (!mCanvasGroup) mCanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void StorePackAnimationHandler::Update() {
    if (!_ending) return;
    if (mCanvasGroup && mCanvasGroup->alpha() > FADE_END) {
        const float alpha = mCanvasGroup->alpha();
        mCanvasGroup->SetAlpha(alpha + (0 - alpha) * engine::Time::deltaTime() * FADE_SPEED);
        return;
    }
    if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
    _ending = false;
    // The VIP time is granted once, when the reveal ends.
    if (GameManager* hub = GameManager::GetInstance(); hub && _expireTime > 0) hub->EnableVIP(_expireTime);
    // The callback is moved to a local so that it can run after the object has been given up for
    // destruction, without touching this handler. The member is set to nullptr because a
    // moved-from std::function may still hold something. Running it last lets it open another
    // screen once this one is on its way out.
    std::function<void()> callback = std::move(Callback);
    Callback = nullptr;
    engine::Destroy(gameObject());
    if (callback) callback();
}

namespace {

// Builds the panel and fills the handler's references, which the handler tests before use.
engine::GameObject& BuildPackReveal(engine::TemplateBuilder& b) {
    auto& root = b.Panel("StorePackAnimSet", engine::Stretch());
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& reveal = root.AddComponent<StorePackAnimationHandler>();
    reveal.mCanvasGroup = &group;
    b.Image(root, "BgPanel", Theme::Overlay, engine::Stretch());
    reveal.packFullImage = &b.Image(root, "PackFullImage", Theme::SurfaceRaised,
                                    engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {360, 200}));
    reveal.packStripImage = &b.Image(root, "PackStripImage", Theme::Surface,
                                     engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {360, 60}));
    auto& cardFrame = b.Image(root, "CardFrame", Theme::Surface, engine::Centered(640, 900));
    style::Panel(cardFrame);
    cardFrame.SetCornerRadius(Theme::RadiusMedium);
    auto& picture = b.Panel(cardFrame.gameObject(), "CardImage", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceL, -Theme::SpaceL}));
    picture.AddComponent<engine::RawImage>();
    reveal.cardImage = &picture.AddComponent<RemoteImageBehaviour>();
    auto& swipe = b.Button(root, "SwipeButton", "NEXT CARD", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, -560}, {420, 110}));
    style::PrimaryButton(swipe);
    reveal.swipeButton = &swipe;
    // The positions fit together: the card is 900 high and centred, so it ends at -450. The name
    // starts at -460 and is 80 high, ending at -540, and the swipe button starts at -560. Changing
    // the card's height means moving both.
    auto& name = b.Text(root, "CardNameText", " ", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -460}, {0, 80}));
    style::Label(name, FontRole::Title);
    reveal.cardNameText = &name;
    auto& panel = b.Image(root, "RarityPanel", Theme::SurfaceRaised, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-Theme::SpaceL, 250}));
    panel.SetCornerRadius(Theme::RadiusMedium);
    auto& type = b.Text(panel.gameObject(), "RarityTypeText", " ", engine::TopBand(100));
    style::Label(type, FontRole::Heading);
    reveal.mTextRarityType = &type;
    // The three counts share the panel's width in thirds, split at 0.33 and 0.66.
    auto& user = b.Text(panel.gameObject(), "UserCountText", "", engine::Anchored({0, 0}, {0.33f, 0}, {0.5f, 0}, {0, Theme::SpaceM}, {0, 100}));
    style::Label(user, FontRole::Number);
    reveal.mTextUserCount = &user;
    auto& global = b.Text(panel.gameObject(), "GlobalCountText", "", engine::Anchored({0.33f, 0}, {0.66f, 0}, {0.5f, 0}, {0, Theme::SpaceM}, {0, 100}));
    style::Label(global, FontRole::Number);
    reveal.mTextGlobalCount = &global;
    auto& rarity = b.Text(panel.gameObject(), "RarityCountText", "", engine::Anchored({0.66f, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceM}, {0, 100}));
    style::Label(rarity, FontRole::Number);
    reveal.mTextRarityCount = &rarity;
    auto& skip = b.Button(root, "SkipButton", "SKIP", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceL, -Theme::SpaceL}, {260, 110}));
    style::SecondaryButton(skip);
    // One button is held in two ways: as an object, and as the button whose taps Awake listens to.
    reveal.skipButton = &skip.gameObject();
    reveal.skipTap = &skip;
    return root;
}

}  // namespace

// Must run before the reveal is instantiated. StorePackItem repeats the same path in REVEAL_PATH,
// so the two have to change together.
void RegisterPackRevealTemplate() { engine::Resources::RegisterTemplate(StorePackAnimationHandler::PATH, BuildPackReveal); }

}  // namespace game
