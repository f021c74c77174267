/*
 * Builds card hunter's main screen, its first-visit guide and its free-covers pop-up, and
 * registers them with the map and camera view under the paths the other classes instantiate. The
 * screen's root carries CardHunterController, and a full-size child carries CardHunterUiManager,
 * whose fields are filled here and in BuildCardHunterHud. Registration has to come before the
 * first Instantiate of any of these paths, such as those in CardHunterUiManager::Setstate.
 */
#include "src/cardhunter/CardHunterTemplates.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterHudTemplate.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/cardhunter/DailyBonusData.h"
#include "src/cardhunter/capture/ARViewTemplate.h"
#include "src/cardhunter/map/MapTemplate.h"
#include "src/cardhunter/covers/InventoryCoverItem.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"

namespace game {

namespace {

engine::GameObject& BuildCardHunterView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("cardHunterView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& controller = root.AddComponent<CardHunterController>();
    controller.viewName = "cardHunterView";
    // The map between the top bar and the free-covers band, cut at its edges.
    constexpr float top = Theme::TopBarHeight, bottom = Theme::BottomBarHeight + REWARD_BAND_HEIGHT;
    // The stretched rectangle loses top + bottom in height, and its centre moves by half the
    // difference so that each edge gets its own inset. With a top of 100 and a bottom of 300, the
    // height shrinks by 400 and the centre rises by 100, leaving exactly 100 above and 300 below.
    auto& mapCanvas = b.Panel(root, "MapCanvas", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {0, -(top + bottom)}));
    mapCanvas.AddComponent<engine::RectMask2D>();
    // Covers the whole screen behind the captured cards and the camera view; Setstate hides it in
    // the Map state, where the map has to be visible.
    auto& bg = b.Image(root, "BGPanel", Theme::Surface, engine::Stretch());
    // Shrinking by 180 and moving down by 90 takes the whole 180 off the top and keeps the bottom
    // edge on the parent's.
    auto& cards = b.Panel(root, "AllCardsParent", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -90}, {0, -180}));
    auto& managerObject = b.Panel(root, "UImanger", engine::Stretch());
    auto& manager = managerObject.AddComponent<CardHunterUiManager>();
    manager.mapCanvas = &mapCanvas;
    manager.bgpanel = &bg.gameObject();
    manager.mParentObjForAllCards = &cards;
    BuildCardHunterHud(b, managerObject, manager);
    return root;
}

// The first visit's guide: how the hunt works; its button closes it for good.
engine::GameObject& BuildTutorial(engine::TemplateBuilder& b) {
    // The panel removes itself through its only button. The texts are fixed, so no component is
    // needed to fill them.
    auto& root = b.Panel("CardHunterTutorialPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& frame = b.Image(root, "Frame", Theme::Surface, engine::Centered(900, 900));
    style::Panel(frame);
    auto& title = b.Text(frame.gameObject(), "TitleText", "CARD HUNTER", engine::TopBand(150));
    style::Label(title, FontRole::Title);
    // In the 900 high frame the text is 540 high: the shrink of 360 and the rise of 20 leave 160
    // above, just clear of the 150 high title band, and 200 below for the button.
    auto& info = b.Text(frame.gameObject(), "InfoText",
                        "WALK TO A GLOWING VENUE OR WAIT FOR CARDS TO APPEAR AROUND YOU.\nTAP ONE, THEN TURN YOUR PHONE "
                        "TO FIND THE SPINNING CARD.\nCAPTURE IT WHILE IT FACES YOU: EACH TRY SPENDS A SLEEVE OR A HARD COVER.",
                        engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -360}));
    style::Label(info, FontRole::Body);
    auto& ok = b.Button(frame.gameObject(), "OkButton", "GOT IT", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL},
                                                                                  {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    // The tap stores the preference first and destroys the panel last, as the panel owns the
    // button whose handler is running. The controller is looked up at tap time, so a screen that
    // has already closed is simply skipped.
    ok.onClick.Add([panel = engine::Ref(&root)] {
        engine::Preferences::Instance().SetString("CardHunterTutorial", "1");
        if (auto* controller = CardHunterController::Instance.get()) controller->canBlockTouches = false;
        if (panel) engine::Destroy(*panel);
    });
    return root;
}

// DailyBonusData sits on the root and holds the info text, which starts empty. The button only
// forwards to PopUpButtonAction, so closing the pop-up is not done in this handler.
engine::GameObject& BuildClaimCoversPopUp(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ClaimCoversPopUp", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& bonus = root.AddComponent<DailyBonusData>();
    auto& frame = b.Image(root, "Frame", Theme::Surface, engine::Centered(860, 720));
    style::Panel(frame);
    auto& title = b.Text(frame.gameObject(), "TitleText", "FREE COVERS", engine::TopBand(160));
    style::Label(title, FontRole::Title);
    auto& gift = b.Text(frame.gameObject(), "GiftGlyph", icon::Gift, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -150}, {160, 160}));
    style::Label(gift, FontRole::Icon);
    gift.SetColor(Theme::Primary);
    bonus.infoText = &b.Text(frame.gameObject(), "InfoText", "", engine::Centered(760, 200));
    style::Label(*bonus.infoText, FontRole::Heading);
    auto& ok = b.Button(frame.gameObject(), "OkButton", "OK", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL},
                                                                              {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(ok);
    ok.onClick.Add([self = engine::Ref(&bonus)] { if (self) self->PopUpButtonAction(); });
    return root;
}

}  // namespace

// Each path constant belongs to the class that uses the view, so a changed path needs no edit
// here.
void RegisterCardHunterTemplates() {
    engine::Resources::RegisterTemplate(CardHunterController::TEMPLATE_PATH, BuildCardHunterView);
    engine::Resources::RegisterTemplate(CardHunterUiManager::MAP_PATH, BuildMap);
    engine::Resources::RegisterTemplate(CardHunterUiManager::AR_VIEW_PATH, BuildARView);
    engine::Resources::RegisterTemplate(CardHunterUiManager::CLAIM_POPUP_PATH, BuildClaimCoversPopUp);
    engine::Resources::RegisterTemplate(CardHunterController::TUTORIAL_PATH, BuildTutorial);
    RegisterInventoryCoverTemplate();
}

}  // namespace game
