/*
 * Binds one card to the small cell's template parts and turns the cell over. Both loaders store
 * the card in Item first, then run BindFace, BindMarks and BindTexts and end with the video and
 * vault marks. A cell can be bound many times, so much of the work is switching off what the last
 * card left on. isFlipped is the state that binding and flipping share: BindFace sets it,
 * ShowFlipAnimation inverts it, and ChangeView shows the side it stands for.
 */
#include "src/collection/cards/SmallCardCell.h"

#include "src/base/TextCase.h"
#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardMarks.h"
#include "src/collection/CardPanels.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/ui/ShownObject.h"
#include "src/ui/art/CardArt.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// At 0.64 the template's 284 by 404 face comes to about 182 by 259, well inside the 283 by 389
// base cover.
constexpr float HUNTER_SCALE = 0.64f;

void SetCellText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Without a scene controller this gives None, so the scene branches in both loaders are simply not
// taken.
SceneType CurrentScene() {
    SceneController* scenes = NavigationServices::Current().sceneController();
    return scenes ? scenes->CurrentScene : SceneType::None;
}

// LoadNew takes picker mode from the screen on show; with no UI manager the cell counts as outside
// a picker.
bool PickerScreenShown() {
    UIManager* ui = UIManager::Instance();
    const ScreenId id = ui ? ui->GetCurrentScreenID() : ScreenId::None;
    return id == ScreenId::Trade || id == ScreenId::Auction || id == ScreenId::Contest;
}

}  // namespace

// An animator set by the template is kept and looked up only when absent. The flipper is found on
// the cell's own object, and its callback is what leads the flip back to ChangeView.
void SmallCardCell::Awake() {
    TableViewCell::Awake();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (auto* flipper = GetComponent<CardFlipper>()) flipper->onChangeView = [this] { ChangeView(); };
}

void SmallCardCell::LoadNew(const Card& item, int index_, bool isFront, TableView* tableView_, ISelectCell* controller) {
    // Written ahead of the dummy branch, which blanks it again. A multiplier of 3 reads "3x".
    SetCellText(contestMultiplierText, std::to_string(item.multiplier) + "x");
    SetShown(specialFrame, false);
    SetShown(unlimitedFrame, false);
    Item = item;
    _bound = true;
    // A dummy is a buy-pack tile, not a card. Its branch hides the marks and clears the texts
    // itself, because the binding steps that would reset them are skipped by the return.
    if (Item.isDummy) {
        SetShown(buyPackView, true);
        for (const auto* part : {&newPanel, &countPanel, &lockPanel, &overlayPanel, &vaultPanel, &backImage,
                                 &selectedInTrade, &videoIcon, &tradeButton})
            SetShown(*part, false);
        SetShown(ratingBadges, false);
        for (const auto* text : {&countText, &nameText, &upperNameText, &powerRankText, &positionText,
                                 &multiplierText, &contestMultiplierText})
            SetCellText(*text, "");
        return;
    }
    SetShown(buyPackView, false);
    isInCardHunter = CurrentScene() == SceneType::CardHunterWorld;
    if (isInCardHunter) {
        if (face) face->transform().SetLocalScale({HUNTER_SCALE, HUNTER_SCALE, 1});
        SetShown(frameObject, false);
        if (coverImage) {
            // Any type other than the base one counts as an insert, which has its own cover art
            // and a larger box.
            const bool insert = item.card_type != Card::BASE_CARD_TYPE;
            const auto& cover = insert ? insertCoverSprite : baseCoverSprite;
            coverImage->gameObject().SetActive(cover != nullptr);  // no cover art: the face alone, not a blank box
            coverImage->SetSprite(cover);
            coverImage->transform().SetSizeDelta(insert ? engine::Vector2{325, 446} : engine::Vector2{283, 389});
        }
    } else {
        if (coverImage) coverImage->gameObject().SetActive(false);
        SetShown(frameObject, true);
    }
    // Must be settled before the selection below, which reads it; TapAction uses it later too.
    isInTrade = PickerScreenShown();
    // The overlay goes on for each real card, and BindMarks takes it off again for owned ones, so
    // only cards the user lacks stay dimmed.
    SetShown(overlayPanel, true);
    index = index_;
    _tableView = tableView_;
    iSelectCell = controller;
    iscardSelceted = item.isCardSelected;
    BindFace(isFront);
    BindMarks();
    BindTexts();
    // This has to follow BindMarks, since it reads the lock panel that BindMarks has just set. In
    // a picker a locked card counts as picked; elsewhere the card's own selected flag decides. A
    // locked card with that flag off is thus marked on the trade screen but not in an album grid.
    const bool lockShown = lockPanel && lockPanel->activeSelf();
    const bool selected = isInTrade ? lockShown : iscardSelceted;
    SetShown(selectedInTrade, selected);
    SetShown(tradeActiveImage, selected);
    SetShown(tradeInactiveImage, !selected);
    ShowVideoAndVault();
}

void SmallCardCell::Load(const Card& item, int index_, bool isFront, bool isTradeCell, ISelectCell* controller) {
    SetShown(tradeButton, true);
    isInTrade = isTradeCell;
    // The lock is read from the argument, as Item still holds the previous card here.
    const bool locked = CardMarks::LockOf(item).locked;
    if (isInTrade) {
        SetShown(tradeActiveImage, locked);
        SetShown(selectedInTrade, locked);
        SetShown(tradeInactiveImage, !locked);
    } else {
        SetShown(tradeButton, false);
        SetShown(selectedInTrade, false);
    }
    SetShown(specialFrame, false);
    SetShown(unlimitedFrame, false);
    Item = item;
    _bound = true;
    SetShown(buyPackView, false);
    // In the trade scene the cell works in picker mode even if the caller did not ask for a trade
    // cell. The button and its marks stay as set above; what changes is how a tap is handled.
    if (CurrentScene() == SceneType::TradeScene) isInTrade = true;
    index = index_;
    iSelectCell = controller;
    if (secondFrontImage && frontImage) secondFrontImage->SetTexture(frontImage->texture());
    BindFace(isFront);
    BindMarks();
    BindTexts();
    ShowVideoAndVault();
}

// Tells which side is on screen now, which can differ from isFlipped while a flip is running. A
// cell without a back is never turned.
bool SmallCardCell::IsTurned() const { return backImage && backImage->activeSelf(); }

void SmallCardCell::ShowSide(bool front) {
    SetShown(backImage, !front);
    if (frontImage) frontImage->gameObject().SetActive(front);
    if (secondFrontImage) secondFrontImage->gameObject().SetActive(front);
}

// An owned card opens on the side asked for. One the user lacks shows its front whatever isFront
// says, with its name in capitals in the overlay.
void SmallCardCell::BindFace(bool isFront) {
    if (face) face->SetCard(Item);
    if (Item.haveIt) {
        // Checked before ShowSide, which changes the very object IsTurned looks at. The trigger
        // brings the animator back from the turned state left by the last card.
        if (IsTurned() && animator) animator->SetTrigger(CardAnimations::FRONT);
        ShowSide(isFront);
        isFlipped = !isFront;
        ShowFrames();
        SetCellText(upperNameText, "");
    } else {
        if (const std::string name = Item.Card_Full_Name(); !name.empty()) SetCellText(upperNameText, ToUpper(name));
        ShowSide(true);
    }
}

// Clears the three badges, then shows what applies. A lock can show on any card, but the count and
// new marks need an owned one. Those two sit in the same corner, so at most one is lit: three
// copies show "3" even if one of them is new.
void SmallCardCell::BindMarks() {
    SetShown(newPanel, false);
    SetShown(countPanel, false);
    SetShown(lockPanel, false);
    const CardMarks::Lock lock = CardMarks::LockOf(Item);
    if (Item.haveIt) SetShown(overlayPanel, false);
    if (lock.locked) ShowLock(lock.kind);
    if (!Item.haveIt) return;
    if (Item.CardCount() > 1) {
        SetShown(countPanel, true);
        SetCellText(countText, std::to_string(Item.CardCount()));
    } else if (CardMarks::IsNewCopy(Item, CardPanels::Now())) {
        SetShown(newPanel, true);
    }
}

void SmallCardCell::BindTexts() {
    SetCellText(nameText, Item.Card_Full_Name());
    SetShown(ratingBadges, Item.haveIt);
    if (teamLogo) teamLogo->gameObject().SetActive(Item.haveIt);
    if (!Item.haveIt) return;
    SetCellText(powerRankText, std::to_string(Item.power_rank));
    SetCellText(multiplierText, std::to_string(Item.multiplier) + "x");
    SetCellText(positionText, Item.PlayerPosition());
    if (!teamLogo) return;
    // The placeholder replaces the previous card's logo before the new team's is asked for.
    if (teamLogoPlaceholder) teamLogo->SetSprite(teamLogoPlaceholder);
    CardPanels::ShowTeamLogo(*teamLogo, Item.team_id);
}

// An empty kind falls back to the one the card itself names. A kind that matches none of the three
// leaves the glyph as it is; the template starts it as a plain lock.
void SmallCardCell::ShowLock(const std::string& kind) {
    const std::string lockKind = kind.empty() ? Item.LockedUnder() : kind;
    if (lockIcon) {
        if (lockKind == "trade") lockIcon->SetText(art::glyph::Trade);
        else if (lockKind == "contest") lockIcon->SetText(art::glyph::Contest);
        else if (lockKind == "auction") lockIcon->SetText(art::glyph::Auction);
    }
    SetShown(lockPanel, true);
}

// Both frames are set from one value, so they can't show together, and any other value hides both.
void SmallCardCell::ShowFrames() {
    const CardFrame frame = CardMarks::FrameOf(Item);
    SetShown(unlimitedFrame, frame == CardFrame::Unlimited);
    SetShown(specialFrame, frame == CardFrame::Special);
}

void SmallCardCell::ShowVideoAndVault() {
    if (videoIcon) {
        videoIcon->SetActive(Item.is_video);
        videoIcon->transform().SetAnchoredPosition(CardMarks::VideoIconPosition(Item));
    }
    SetShown(vaultPanel, Item.IsKeepSafe());
}

// The trigger is chosen from the side showing now, and only then is the flag inverted. From the
// front, isFlipped is false: BACK is fired, the flag becomes true, and when the clip calls
// ChangeView it shows the back.
void SmallCardCell::ShowFlipAnimation() {
    if (!Item.haveIt) return;
    if (animator) animator->SetTrigger(isFlipped ? CardAnimations::FRONT : CardAnimations::BACK);
    isFlipped = !isFlipped;
}

void SmallCardCell::ChangeView() { ShowSide(!isFlipped); }

}  // namespace game
