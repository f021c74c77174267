/*
 * Builds the two players' blocks and the turn timer and stores pointers to their parts on the
 * RunningViewPanel, which later fills, tints and moves them. PlayerSide runs once for each player,
 * and the side's user flag mirrors anchors, pivots and offsets, so one layout serves both halves.
 * No match is read here: names and seconds start empty, and the turn headers and the timer start
 * inactive. Siblings built later are drawn over earlier ones, so the order of the calls is part of
 * the look.
 */
#include "src/packwars/running/RunningPanelPlayers.h"

#include "src/packwars/running/PlayerPicture.h"
#include "src/packwars/running/RunningPanelRules.h"
#include "src/packwars/running/RunningViewPanel.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr float BLOCK_HEIGHT = 150;
constexpr float PICTURE = 112;
constexpr float HEADER_HEIGHT = 56;

// A triangle pointing down, the timer's pointer at rest.
constexpr const char* POINTER = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 32">
<path d="M4 2H44L24 30Z" fill="{{0}}" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/></svg>)svg";

engine::VectorArtPtr PointerArt() {
    // Made on the first call and shared by later ones; the colour slot in the drawing is filled by
    // the SetArt call that uses it.
    static const auto art = engine::MakeArt("battle-timer-pointer", POINTER, {48, 32});
    return art;
}

struct Side {
    const char* name;
    bool user;
};

PlayerPicture& Picture(engine::TemplateBuilder& b, engine::GameObject& block, bool user) {
    // The sign follows the anchors and pivot below: 16 in from the left edge for the user, 16 in
    // from the right edge for the opponent.
    const float x = user ? 16 : -16;
    auto& frame = b.Image(block, "ProfileImage", Theme::SurfaceRaised,
                          engine::Anchored({user ? 0.0f : 1.0f, 0.5f}, {user ? 0.0f : 1.0f, 0.5f}, {user ? 0.0f : 1.0f, 0.5f},
                                           {x, 0}, {PICTURE, PICTURE}));
    frame.SetCornerRadius(Theme::RadiusMedium);
    frame.SetRaycastTarget(false);
    auto& picture = frame.gameObject().AddComponent<PlayerPicture>();
    auto& photo = b.Image(frame.gameObject(), "Picture", engine::Color::Clear(), engine::Stretch());  // clear until a picture comes
    photo.SetPreserveAspect(true);
    photo.SetRaycastTarget(false);
    // PlayerPicture::Show asks for no picture without this reference, and the mark would then stay
    // up.
    picture.image = &photo;
    // Built after the photo, so it covers the photo until PlayerPicture switches it off for a real
    // picture.
    auto& mark = b.Image(frame.gameObject(), "DefaultProfile", Theme::SurfaceRaised, engine::Stretch());
    mark.SetCornerRadius(Theme::RadiusMedium);
    auto& glyph = b.Text(mark.gameObject(), "Glyph", icon::Person, engine::Stretch());
    style::Label(glyph, FontRole::Icon);
    glyph.SetFontSize(80);
    glyph.SetColor(Theme::TextMuted);
    picture.defaultProfile = &mark.gameObject();
    frame.SetStroke({4, Theme::Line});
    return picture;
}

// One player's side: the turn header behind the block, so it slides out from under it.
void PlayerSide(engine::TemplateBuilder& b, engine::GameObject& root, RunningViewPanel& panel, const Side& side) {
    // The user's holder spans 0 to 0.5 of the width and the opponent's 0.5 to 1; the -24 in its
    // size leaves 12 free on both sides.
    const float anchorX = side.user ? 0.0f : 0.5f;
    auto& holder = b.Panel(root, side.name, engine::Anchored({anchorX, 1}, {anchorX + 0.5f, 1}, {0.5f, 1}, {0, -8}, {-24, BLOCK_HEIGHT}));
    // Hung by its bottom edge from the holder's bottom edge. At the user's on-turn height of -51,
    // 51 of its 56 units show below the block; at the opponent's -56 the whole header does.
    auto& header = b.Image(holder, side.user ? "PlayerHeader" : "OpponentHeader", side.user ? Theme::Primary : Theme::Accent,
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, panel.resetPos}, {300, HEADER_HEIGHT}));
    header.SetCornerRadius(Theme::RadiusMedium);
    auto& title = b.Text(header.gameObject(), "Text", side.user ? "YOUR TURN" : "THEIR TURN", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {0, -8}));
    style::Label(title, FontRole::Caption);
    title.SetColor(Theme::OnPrimary);
    header.gameObject().SetActive(false);
    (side.user ? panel.playerHeader : panel.opponentHeader) = &header.gameObject();
    auto& block = b.Image(holder, "Block", Theme::Surface, engine::Stretch());
    style::Panel(block);
    auto& bars = side.user ? panel.userBars : panel.opponentBars;
    // Both bars start in the undimmed tint, so neither side looks off turn before the first turn
    // is drawn.
    bars[0] = &b.Image(block.gameObject(), "TopBar", running_panel::RESET_COLOR, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {-40, 6}));
    bars[1] = &b.Image(block.gameObject(), "BottomBar", running_panel::RESET_COLOR, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-40, 6}));
    (side.user ? panel.playerProfileImage : panel.opponentProfileImage) = &Picture(b, block.gameObject(), side.user);
    // 112 + 32 = 144: 16 before the picture and 16 after it. The name below is 160 narrower than
    // the block, which leaves these 144 on the picture's side and 16 at the far edge.
    const float inset = PICTURE + 32;
    auto& name = b.Text(block.gameObject(), side.user ? "UserName" : "OpponentName", "",
                        engine::Anchored({0, 0.45f}, {1, 1}, {side.user ? 0.0f : 1.0f, 0.5f}, {side.user ? inset : -inset, -12}, {-inset - 16, -12}));
    style::Label(name, FontRole::Heading);
    name.SetAlignment(side.user ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    (side.user ? panel.userName : panel.opponentName) = &name;
    auto& markers = side.user ? panel.userMarkers : panel.opponentMarkers;
    for (int i = 0; i < 5; ++i) {
        const float step = 62;
        // Round 1 is leftmost in both rows. The user's markers run from 144 to 392 from the left
        // edge; the opponent's run from -392 to -144 from the right edge, hence the 4 - i.
        const float x = side.user ? inset + i * step : -inset - (4 - i) * step;
        auto& marker = b.Image(block.gameObject(), "Round" + std::to_string(i + 1), Theme::SurfaceRaised,
                               engine::Anchored({side.user ? 0.0f : 1.0f, 0.25f}, {side.user ? 0.0f : 1.0f, 0.25f},
                                                {side.user ? 0.0f : 1.0f, 0.5f}, {x, 6}, {46, 46}));
        marker.SetCornerRadius(Theme::RadiusPill);
        marker.SetStroke({3, Theme::Line});
        // The index is the round's place in the log, the order in which UserMarkers and
        // OpponentMarkers return their results.
        markers[static_cast<std::size_t>(i)] = &marker;
    }
}

}  // namespace

void BuildBattlePlayers(engine::TemplateBuilder& b, engine::GameObject& root, RunningViewPanel& panel) {
    PlayerSide(b, root, panel, {"UserRow", true});
    PlayerSide(b, root, panel, {"OpponentRow", false});
}

void BuildTurnTimer(engine::TemplateBuilder& b, engine::GameObject& root, RunningViewPanel& panel, float y) {
    // The track has no size; it is a fixed point that the timer's two heights are measured from.
    auto& track = b.Panel(root, "TimerTrack", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {0, 0}));
    // With a track at y = -500 the timer stands 610 below the panel's top on the user's turn, and
    // 245 below it at the opponent's height of 255.
    auto& timer = b.Panel(track, "LoadingTimer", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, running_panel::TIMER_Y_MINE}, {130, 130}));
    panel.LoadingTimer = &timer;
    // Fills the timer so that it turns about the timer's centre: at -180 degrees the arrow under
    // the ring swings to the top.
    auto& point = b.Panel(timer, "TimerPoint", engine::Stretch());
    auto& arrow = b.Image(point, "Arrow", Theme::Primary, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 8}, {40, 26}));
    arrow.SetArt(PointerArt(), {Theme::Primary});
    arrow.SetRaycastTarget(false);
    panel.timerPoint = &point;
    // The ring takes the timer's colour; the seconds stand on the disc inside it.
    auto& ring = b.Image(timer, "TimeColorImage", Theme::Success, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {118, 118}));
    ring.SetCornerRadius(Theme::RadiusPill);
    ring.SetRaycastTarget(false);
    panel.timeColorImage = &ring;
    // 94 inside 118 leaves a coloured rim 12 wide.
    auto& disc = b.Image(ring.gameObject(), "Disc", Theme::Surface, engine::Centered(94, 94));
    disc.SetCornerRadius(Theme::RadiusPill);
    // Like the ring and the arrow, the disc takes no taps, as the timer stands over other parts of
    // the panel.
    disc.SetRaycastTarget(false);
    auto& time = b.Text(disc.gameObject(), "TimeText", "", engine::Stretch());
    style::Label(time, FontRole::Number);
    panel.timeText = &time;
    timer.SetActive(false);
}

}  // namespace game
