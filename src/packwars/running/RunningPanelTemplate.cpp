#include "src/packwars/running/RunningPanelTemplate.h"

#include "src/packwars/cards/BattleCardPicture.h"
#include "src/packwars/cards/CardPictureTemplate.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningViewPanel.h"
#include "src/packwars/sounds/BattleSounds.h"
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

constexpr std::array<const char*, 5> CELL_NAMES = {"Speed", "Skill", "Power", "Hands", "Strength"};
constexpr std::array<ECardParameter, 5> CELL_PARAMETERS = {ECardParameter::speed, ECardParameter::skill,
                                                           ECardParameter::power, ECardParameter::hands,
                                                           ECardParameter::strength};

engine::Text& Line(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, FontRole role,
                   const engine::Layout& at) {
    auto& text = b.Text(parent, name, "", at);
    style::Label(text, role);
    return text;
}

// A player's header: the name and the five round markers.
void PlayerRow(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, float y,
               engine::Ref<engine::Text>& label, std::array<engine::Ref<engine::Image>, 5>& markers) {
    auto& row = b.Panel(parent, name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-60, 90}));
    label = &Line(b, row, "Name", FontRole::Heading, engine::Anchored({0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < 5; ++i) {
        auto& marker = b.Image(row, "Round" + std::to_string(i + 1), Theme::SurfaceRaised,
                               engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-(4 - i) * 80.0f, 0}, {60, 60}));
        marker.SetCornerRadius(Theme::RadiusPill);
        markers[static_cast<std::size_t>(i)] = &marker;
    }
}

// A big card slot: the card's picture, its values beside it and the total under them.
void Slot(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, float x,
          engine::Ref<BattleCardPicture>& picture, engine::Ref<engine::Text>& lines, engine::Ref<engine::Text>& total) {
    auto& slot = b.Image(parent, name, Theme::Surface, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -420}, {470, 360}));
    style::Panel(slot);
    picture = BuildCardPicture(b, slot.gameObject(), "CardPicture", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {15, 0}, {230, 322}),
                               230, 322, Theme::SurfaceRaised);
    picture->popIn = true;
    lines = &Line(b, slot.gameObject(), "CardText", FontRole::Caption, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {110, 45}, {-290, -110}));
    total = &Line(b, slot.gameObject(), "TotalText", FontRole::Number, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {110, 10}, {-290, 100}));
}

}  // namespace

engine::GameObject& BuildRunningViewPanel(engine::TemplateBuilder& b, engine::GameObject& parent,
                                          PackwarGameController& controller) {
    auto& root = b.Panel(parent, "RunningView", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10},
                                                                 {0, -Theme::TopBarHeight - Theme::BottomBarHeight}));
    auto& panel = root.AddComponent<RunningViewPanel>();
    const engine::Ref<RunningViewPanel> self(&panel);
    panel.gameController = &controller;
    panel.sounds = &root.AddComponent<BattleSounds>();
    root.AddComponent<ShownMusic>().clip = battlesounds::BATTLE_MUSIC;
    PlayerRow(b, root, "OpponentRow", -10, panel.opponentName, panel.opponentMarkers);
    panel.matchMakingInfoText = &Line(b, root, "MatchMakingInfoText", FontRole::Body, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {0, 70}));
    panel.timeText = &Line(b, root, "TimeText", FontRole::Title, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -190}, {300, 140}));
    panel.infoText = &Line(b, root, "InfoText", FontRole::Body, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -330}, {0, 70}));
    Slot(b, root, "UserCard", -250, panel.userPlaceHolderCardImage, panel.playerCardNameText, panel.leftCardTotalText);
    Slot(b, root, "OpponentCard", 250, panel.opponentPlaceHolderCardImage, panel.opponentCardNameText, panel.rightCardTotalText);
    auto& vs = b.Image(root, "VsBadge", Theme::Primary, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -600}, {130, 130}));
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
        auto& cell = b.Button(root, CELL_NAMES[i], "", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {(static_cast<float>(i) - 2) * 205, -900}, {195, 100}));
        style::SecondaryButton(cell);
        cell.gameObject().GetComponent<engine::Image>()->SetCornerRadius(Theme::RadiusMedium);
        const ECardParameter parameter = CELL_PARAMETERS[i];
        cell.onClick.Add([self, parameter] { if (self) self->OnParameterTapped(parameter); });
        panel.parameterCells[i] = &cell;
        panel.parameterTexts[i] = cell.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        panel.parameterTexts[i]->SetText(CELL_NAMES[i]);
        style::Label(*panel.parameterTexts[i], FontRole::Caption);
    }
    // Where the round's banner shows: the button is gone by the time the banner comes.
    auto& confirm = b.Button(root, "ConfirmButton", "CONFIRM", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -785}, {Theme::ButtonWidth, 110}));
    style::PrimaryButton(confirm);
    confirm.onClick.Add([self] { if (self) self->OnConfirmTapped(); });
    panel.confirmLockButton = &confirm;
    auto& hand = b.Panel(root, "Hand", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-40, 420}));
    for (int i = 0; i < RunningViewPanel::HAND_SIZE; ++i) {
        auto& tile = b.Button(hand, "HandCard" + std::to_string(i + 1), "CARD", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 2) * 205, 0}, {195, 410}));
        auto* face = tile.gameObject().GetComponent<engine::Image>();
        style::Panel(*face);
        face->SetCornerRadius(Theme::RadiusSmall);
        tile.onClick.Add([self, i] { if (self) self->OnHandTapped(i); });
        panel.handTiles[static_cast<std::size_t>(i)] = &tile;
        panel.handPictures[static_cast<std::size_t>(i)] =
            BuildCardPicture(b, tile.gameObject(), "CardPicture", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {142, 200}),
                             142, 200, Theme::SurfaceRaised);
        auto* text = tile.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        style::Label(*text, FontRole::Caption);
        engine::ApplyLayout(text->transform(), engine::BottomBand(200));  // a value a line
        panel.handTexts[static_cast<std::size_t>(i)] = text;
    }
    PlayerRow(b, root, "UserRow", -1445, panel.userName, panel.userMarkers);
    panel.userName->SetText("YOU");
    return root;
}

}  // namespace game
