/*
 * Builds the running battle's widgets, hands their references to a RunningViewPanel on the root
 * and ties the buttons to its tap methods. The panel component is added before the widgets,
 * because the builders write straight into its fields. The controller is stored on it as the
 * source of the match; no battle state is read while building. Taps go from button to panel
 * through a checked reference, and the panel takes them to the match.
 */
#include "src/packwars/running/RunningPanelTemplate.h"

#include "src/packwars/cards/BattleCardPicture.h"
#include "src/packwars/cards/CardPictureTemplate.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningPanelPlayers.h"
#include "src/packwars/running/RunningViewPanel.h"
#include "src/packwars/sounds/BattleSounds.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace game {

namespace {

// Shared by both slots and the VS badge, so that they move together.
constexpr float SLOT_TOP = -400;
// Names and parameters are paired by index, and RunningViewPanel draws the cells from a list of
// its own in the same order. A change of order must be made in all three, or a cell would show one
// parameter and toggle another.
constexpr std::array<const char*, 5> CELL_NAMES = {"Speed", "Skill", "Power", "Hands", "Strength"};
constexpr std::array<ECardParameter, 5> CELL_PARAMETERS = {ECardParameter::speed, ECardParameter::skill,
                                                           ECardParameter::power, ECardParameter::hands,
                                                           ECardParameter::strength};

engine::Text& Line(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, FontRole role,
                   const engine::Layout& at) {
    return style::TextLabel(b, parent, name, "", role, at);
}

// A big card slot: the card's picture, its values beside it and the total under them, and
// the glow that lights when the round goes to its side.
void Slot(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, float x,
          engine::Ref<BattleCardPicture>& picture, engine::Ref<engine::Text>& lines, engine::Ref<engine::Text>& total,
          engine::Ref<engine::GameObject>& glow) {
    // At x = 270 either way and 440 wide, the slots' inner edges are 50 from the centre, so the
    // 130 wide badge overlaps each slot by 15.
    auto& slot = b.Image(parent, name, Theme::Surface, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, SLOT_TOP}, {440, 360}));
    style::Panel(slot);
    // Under the card and its values: a warm wash of the slot with a bright rim.
    auto& ring = b.Image(slot.gameObject(), "glow", {Theme::Primary.r, Theme::Primary.g, Theme::Primary.b, 0.3f},
                         engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {16, 16}));
    // The ring's size of 16 makes it reach 8 beyond the slot on all four sides.
    ring.SetCornerRadius(Theme::RadiusMedium);
    ring.SetStroke({8, Theme::Primary});
    ring.SetRaycastTarget(false);
    ring.gameObject().SetActive(false);
    glow = &ring.gameObject();
    // Built after the glow, so the picture is drawn over the wash.
    picture = BuildCardPicture(b, slot.gameObject(), "CardPicture", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15, 0}, {230, 322}),
                               230, 322, Theme::SurfaceRaised);
    picture->popIn = true;
    // 440 - 270 = 170 wide and centred 338 from the slot's left, so the text runs from 253 to 423,
    // clear of the picture that ends at 245. The total below uses the same columns.
    lines = &Line(b, slot.gameObject(), "CardText", FontRole::Caption, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {118, 45}, {-270, -110}));
    total = &Line(b, slot.gameObject(), "TotalText", FontRole::Number, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {118, 10}, {-270, 100}));
}

}  // namespace

engine::GameObject& BuildRunningViewPanel(engine::TemplateBuilder& b, engine::GameObject& parent,
                                          PackwarGameController& controller) {
    // The height gives up the top and bottom bars' heights together, and the panel sits 10 above
    // the middle.
    auto& root = b.Panel(parent, "RunningView", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10},
                                                                 {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    auto& panel = root.AddComponent<RunningViewPanel>();
    // The button handlers hold this reference and test it before use, so a tap after the panel is
    // gone does nothing.
    const engine::Ref<RunningViewPanel> self(&panel);
    panel.gameController = &controller;
    panel.sounds = &root.AddComponent<BattleSounds>();
    root.AddComponent<ShownMusic>().clip = battlesounds::BATTLE_MUSIC;
    BuildBattlePlayers(b, root, panel);
    panel.matchMakingInfoText = &Line(b, root, "MatchMakingInfoText", FontRole::Body, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {0, 70}));
    panel.infoText = &Line(b, root, "InfoText", FontRole::Body, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -328}, {0, 66}));
    Slot(b, root, "UserCard", -270, panel.userPlaceHolderCardImage, panel.playerCardNameText, panel.leftCardTotalText, panel.userCardGlow);
    Slot(b, root, "OpponentCard", 270, panel.opponentPlaceHolderCardImage, panel.opponentCardNameText, panel.rightCardTotalText,
         panel.opponentCardGlow);
    // 180 below the slots' top is half of their 360, which centres the badge on their height.
    auto& vs = b.Image(root, "VsBadge", Theme::Primary, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, SLOT_TOP - 180}, {130, 130}));
    vs.SetCornerRadius(Theme::RadiusPill);
    vs.SetStroke({4, Theme::Surface});
    auto& vsText = Line(b, vs.gameObject(), "VsText", FontRole::Heading, engine::Stretch());
    vsText.SetText("VS");
    vsText.SetColor(Theme::OnPrimary);
    panel.vsBadge = &vs.gameObject();
    auto& banner = b.Image(root, "RoundStatus", Theme::Secondary, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -790}, {-60, 100}));
    banner.SetCornerRadius(Theme::RadiusMedium);
    panel.roundStatusImage = &banner;
    panel.roundStatusText = &Line(b, banner.gameObject(), "RoundStatusText", FontRole::Heading, engine::Stretch());
    for (std::size_t i = 0; i < CELL_NAMES.size(); ++i) {
        // The cells stand 205 apart and are 195 wide, so 10 stays between them; i = 0 lies at
        // -410, i = 2 in the middle and i = 4 at 410.
        auto& cell = b.Button(root, CELL_NAMES[i], "", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {(static_cast<float>(i) - 2) * 205, -900}, {195, 100}));
        style::SecondaryButton(cell);
        cell.gameObject().GetComponent<engine::Image>()->SetCornerRadius(Theme::RadiusMedium);
        // Copied for the handler, which outlives this turn of the loop.
        const ECardParameter parameter = CELL_PARAMETERS[i];
        cell.onClick.Add([self, parameter] { if (self) self->OnParameterTapped(parameter); });
        panel.parameterCells[i] = &cell;
        // The button's label is its child named Text; the panel keeps it to add the placed card's
        // value to the name.
        panel.parameterTexts[i] = cell.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        panel.parameterTexts[i]->SetText(CELL_NAMES[i]);
        style::Label(*panel.parameterTexts[i], FontRole::Caption);
    }
    // Where the round's banner shows: the button is gone by the time the banner comes.
    auto& confirm = b.Button(root, "ConfirmButton", "CONFIRM", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -785}, {Theme::ButtonWidth, 110}));
    style::PrimaryButton(confirm);
    // The handler leaves the question of whether confirming is allowed to the panel and the match.
    confirm.onClick.Add([self] { if (self) self->OnConfirmTapped(); });
    panel.confirmLockButton = &confirm;
    auto& hand = b.Panel(root, "Hand", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-40, 420}));
    for (int i = 0; i < RunningViewPanel::HAND_SIZE; ++i) {
        // The five tiles start centred as for a full hand. DrawHand uses the same formula with a
        // tile's place instead of its index once cards are played.
        auto& tile = b.Button(hand, "HandCard" + std::to_string(i + 1), "CARD", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 2) * RunningViewPanel::HAND_STEP, 0}, {195, 410}));
        auto* face = tile.gameObject().GetComponent<engine::Image>();
        style::Panel(*face);
        face->SetCornerRadius(Theme::RadiusSmall);
        // i is the tile's fixed number, not its place in the hand; OnHandTapped looks up the card
        // on that tile at the time of the tap.
        tile.onClick.Add([self, i] { if (self) self->OnHandTapped(i); });
        panel.handTiles[static_cast<std::size_t>(i)] = &tile;
        panel.handPictures[static_cast<std::size_t>(i)] =
            BuildCardPicture(b, tile.gameObject(), "CardPicture", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {142, 200}),
                             142, 200, Theme::SurfaceRaised);
        auto* text = tile.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        style::Label(*text, FontRole::Caption);
        // The picture ends 206 below the top of the 410 high tile, and a band of 200 at the bottom
        // starts at 210, so the values stay under it.
        engine::ApplyLayout(text->transform(), engine::BottomBand(200));  // a value a line
        panel.handTexts[static_cast<std::size_t>(i)] = text;
    }
    // Last: the timer stands over the slots' inner edges as it moves with the turn.
    BuildTurnTimer(b, root, panel, -500);
    return root;
}

}  // namespace game
