/*
 * Builds the reverse of a large card under a given parent and wires it to a CardBackView placed on
 * the outermost image. Small helpers make the labels and rating bars, and the address of each part
 * that changes later is stored in a field of the view. The texts put in here are placeholders,
 * which the view's SetView and SetCardBackDetails replace through those fields. Positions are
 * fixed offsets from the top left corner of the inner sheet, so moving or resizing one row means
 * checking its neighbours.
 */
#include "src/collection/bigcard/CardBackView.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/CardArt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                    const std::string& text, const engine::Layout& at, FontRole role,
                    engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    // The label comes back by reference so that a caller can chain SetColor on it or keep its
    // address in a view field.
    auto& label = style::PassiveTextLabel(b, parent, name, text, role, at);
    label.SetAlignment(align);
    return label;
}

// Anchors and pivot sit at the top left corner, so y is zero or negative and goes down. Row(40,
// -260, 680, 52) covers 40 to 720 across and 260 to 312 below the parent's top.
engine::Layout Row(float x, float y, float w, float h) { return engine::Anchored({0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}); }

// A rating: its label, its value and a bar filled to value / 1000.
void Rating(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* label, float y,
            engine::Ref<engine::Text>& value, engine::Ref<engine::Image>& fill) {
    // Inside the row the label takes 0 to 200, the value 200 to 300 and the track 320 to 680,
    // which ends at the row's width. The track is 20 high at -16, leaving 16 above and below it in
    // the 52 high row.
    auto& row = b.Panel(parent, name, Row(40, y, 680, 52));
    Label(b, row, "Label", label, Row(0, 0, 200, 52), FontRole::Caption).SetColor(Theme::Text);
    value = &Label(b, row, "Value", "0", Row(200, 0, 100, 52), FontRole::Number, engine::TextAnchor::MiddleRight);
    auto& track = b.Image(row, "Track", Theme::Line, Row(320, -16, 360, 20));
    track.SetCornerRadius(Theme::RadiusPill);
    auto& bar = b.Image(track.gameObject(), "Fill", Theme::Primary, engine::Stretch());
    style::ProgressFill(bar);
    bar.SetCornerRadius(Theme::RadiusPill);
    // The view only changes the fill amount, so the filled type and the horizontal direction have
    // to be set here for the amount to show as a bar's length.
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill = &bar;
}

}  // namespace

engine::GameObject& BuildCardBack(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& back = b.Image(parent, "Back", Theme::Surface, engine::Stretch());
    back.SetCornerRadius(Theme::RadiusLarge);
    back.SetStroke({Theme::StrokeWidth * 2, Theme::Line});
    auto& pattern = b.Image(back.gameObject(), "Pattern", engine::Color::White(), engine::Stretch());
    pattern.SetArt(art::CardBackPattern(), {Theme::SurfaceRaised, Theme::Surface});
    // The pattern covers the whole back, so it must not take pointer hits.
    pattern.SetRaycastTarget(false);
    auto& view = back.gameObject().AddComponent<CardBackView>();
    // Stretched over the back with a size 32 smaller around a centred pivot, which leaves a margin
    // of 16 on each side.
    auto& sheet = b.Image(back.gameObject(), "Sheet", Theme::Overlay, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -32}));
    sheet.SetCornerRadius(Theme::RadiusMedium);
    auto& s = sheet.gameObject();

    // The logo spans 24 to 244 across, which leaves 16 before the text column at 260. The view
    // changes its size once a team logo has loaded.
    auto& logo = b.Image(s, "TeamLogo", engine::Color::White(), Row(24, -24, CardBackView::LOGO_SIDE, CardBackView::LOGO_SIDE));
    logo.SetPreserveAspect(true);
    view.logoImage = &logo;
    view.playerNameText = &Label(b, s, "PlayerNameText", "PLAYER", Row(260, -30, 330, 70), FontRole::Heading);
    view.teamNameText = &Label(b, s, "TeamNameText", "TEAM", Row(260, -100, 300, 50), FontRole::Body);
    view.teamNameText->SetColor(Theme::TextMuted);
    view.positionText = &Label(b, s, "PositionText", "-", Row(260, -150, 120, 50), FontRole::Number);
    auto& rank = b.Panel(s, "PowerRank", Row(390, -150, 160, 50));
    Label(b, rank, "Label", "RANK", Row(0, 0, 80, 50), FontRole::Caption);
    view.powerRankText = &Label(b, rank, "PowerRankText", "0", Row(80, 0, 80, 50), FontRole::Number);
    // The view hides this panel at rank 0, and the caption goes with the number because both are
    // its children.
    view.powerRankParent = &rank;
    auto& count = b.Image(s, "CountBackground", Theme::Primary, Row(580, -100, 100, 50));
    count.SetCornerRadius(Theme::RadiusPill);
    view.countText = &Label(b, count.gameObject(), "CountText", "0", engine::Stretch(), FontRole::Number, engine::TextAnchor::MiddleCenter);
    view.countText->SetColor(Theme::OnPrimary);
    // The count text is a child of this background, so switching the background off hides the
    // number too.
    view.countBackground = &count.gameObject();
    view.multiplierText = &Label(b, s, "MultiplierText", "0x", Row(570, -150, 110, 50), FontRole::Number, engine::TextAnchor::MiddleRight);
    view.multiplierText->SetColor(Theme::Coin);

    // Rows are 56 apart and 52 high, so 4 remains between them. The last one ends at -536, above
    // the game line at -550. Each call passes the view's own references, which Rating fills in.
    Rating(b, s, "Speed", "SPEED", -260, view.speedText, view.speedFill);
    Rating(b, s, "Skill", "SKILL", -316, view.skillText, view.skillFill);
    Rating(b, s, "Power", "POWER", -372, view.powerText, view.powerFill);
    Rating(b, s, "Hands", "HANDS", -428, view.handsText, view.handsFill);
    Rating(b, s, "Strength", "STRENGTH", -484, view.strengthText, view.strengthFill);

    view.gameLabel = &Label(b, s, "GameLabel", "LIVE:", Row(40, -550, 160, 48), FontRole::Caption);
    view.gameLabel->SetColor(Theme::Accent);
    view.dateText = &Label(b, s, "DateText", "", Row(200, -550, 180, 48), FontRole::Caption);
    view.teamsText = &Label(b, s, "TeamsText", "", Row(380, -550, 320, 48), FontRole::Caption);
    Label(b, s, "GameTitle", "GAME", Row(40, -600, 320, 44), FontRole::Caption).SetColor(Theme::Primary);
    Label(b, s, "SeasonTitle", "SEASON", Row(380, -600, 320, 44), FontRole::Caption).SetColor(Theme::Primary);
    // Lines start at -644 and go down by 40. With seven of them the last sits at -884 and ends at
    // -924, just above the GP row at -930, so a larger LINES would run into that row. Object names
    // count from 1 while the view's arrays count from 0.
    for (int i = 0; i < CardBackView::LINES; ++i) {
        const float y = -644.0f - 40.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        view.gameInfo[static_cast<std::size_t>(i)] = &Label(b, s, "GameInfo" + n, "-", Row(40, y, 320, 40), FontRole::Caption);
        view.seasonInfo[static_cast<std::size_t>(i)] = &Label(b, s, "SeasonInfo" + n, "-", Row(380, y, 320, 40), FontRole::Caption);
    }
    Label(b, s, "GPLabel", "GP", Row(40, -930, 80, 48), FontRole::Caption);
    view.gpText = &Label(b, s, "GPText", "0", Row(120, -930, 160, 48), FontRole::Number);
    Label(b, s, "GPAverageLabel", "GP AVG", Row(380, -930, 140, 48), FontRole::Caption);
    view.gpAverageText = &Label(b, s, "GPAverageText", "0", Row(520, -930, 160, 48), FontRole::Number);
    // The references are used unchecked here, which relies on the loop above having set each entry
    // of both arrays.
    for (auto& line : view.gameInfo) line->SetColor(Theme::Text);
    for (auto& line : view.seasonInfo) line->SetColor(Theme::Text);
    return back.gameObject();
}

}  // namespace game
