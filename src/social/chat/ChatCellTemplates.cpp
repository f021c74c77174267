/*
 * Registers the two chat cell templates, one for other people's messages and one for the user's
 * own. Both come from BuildCell, which mirrors the layout by its own flag, hands the parts to a
 * ChatCellSizeController and connects the clicks to it. The texts start empty and the heights are
 * provisional: the controller's SetView and Size set them later.
 */
#include "src/social/chat/ChatTemplates.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/social/chat/ChatCellSizeController.h"
#include "src/social/SocialIcons.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

// The two message cells. A cell's parts are drawn at twice their size inside "Body", which is
// shown at half scale, so the row is half the bubble's height plus the 30 of the name line.
namespace game {

namespace {

constexpr float ROW_WIDTH = 1000;
constexpr float BODY_SCALE = 0.5f;
// 1000 / 0.5 = 2000 units, which at half scale fill the 1000 of the row again.
constexpr float BODY_WIDTH = ROW_WIDTH / BODY_SCALE;
constexpr float PICTURE_SIDE = 150;
// Half of this is the 30 that RowHeightFor adds, so the two must change together.
constexpr float NAME_LINE = 60;
constexpr float BUBBLE_WIDTH = 1500;

// A text in the role's face at the body's doubled size (the name line's a little smaller, to fit it).
engine::Text& Doubled(engine::Text& text, FontRole role, engine::TextAnchor alignment, float scale = 2) {
    Theme::Apply(text, role);
    // Set after Theme::Apply, so that the scaled size is the one that stays. The cast drops the
    // fraction: a role size of 15 at 1.5 gives 22.
    text.SetFontSize(static_cast<int>(static_cast<float>(Theme::Font(role).size) * scale));
    text.SetAlignment(alignment);
    return text;
}

constexpr float NAME_SCALE = 1.5f;

engine::GameObject& BuildCell(engine::TemplateBuilder& b, const char* name, bool own) {
    auto& root = b.Panel(name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}));
    auto& cell = root.AddComponent<ChatCellSizeController>();
    cell.layoutElement = &root.AddComponent<engine::LayoutElement>();
    // A starting height only; the controller's Size replaces it once the text can be measured.
    cell.layoutElement->SetPreferredSize(-1, 120);
    auto& body = b.Panel(root, "Body", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {BODY_WIDTH, 400}));
    body.transform().SetLocalScale({BODY_SCALE, BODY_SCALE, 1});
    // side serves as both anchor and pivot, 1 for the right edge and 0 for the left, and inward is
    // the sign that leads from that edge towards the middle. Every mirrored offset below is
    // multiplied by inward; a plain positive one would push the parts of an own cell out of the
    // body.
    const float side = own ? 1.0f : 0.0f;
    const float inward = own ? -1.0f : 1.0f;
    auto& picture = b.Image(body, "ProfileImage", Theme::SurfaceRaised,
                            engine::Anchored({side, 1}, {side, 1}, {side, 1}, {inward * Theme::SpaceM, 0}, {PICTURE_SIDE, PICTURE_SIDE}));
    MakeAvatarSlot(b, picture, PICTURE_SIDE);
    cell.profileImage = &picture;
    // The sender's picture is the cell's button: it opens the sender's profile.
    auto& tap = picture.gameObject().AddComponent<engine::Button>();
    cell.tapButton = &tap;
    // Clears the picture and one SpaceM on either side of it.
    const float textX = inward * (PICTURE_SIDE + 2 * Theme::SpaceM);
    // The name takes 1500 - 500 = 1000 units from textX. The time starts 1500 - 480 = 1020 units
    // from textX and is 480 wide, so it ends level with the bubble and leaves 20 units between the
    // two.
    cell.nickNameText = &Doubled(b.Text(body, "NickNameText", "", engine::Anchored({side, 1}, {side, 1}, {side, 1}, {textX, 0}, {BUBBLE_WIDTH - 500, NAME_LINE})),
                                 FontRole::Caption, own ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft, NAME_SCALE);
    cell.nickNameText->SetColor(Theme::TextMuted);
    auto& bubble = b.Image(body, "BackGround", own ? Theme::Secondary : Theme::SurfaceRaised,
                           engine::Anchored({side, 1}, {side, 1}, {side, 1}, {textX, -NAME_LINE}, {BUBBLE_WIDTH, 160}));
    bubble.SetCornerRadius(Theme::RadiusLarge);
    cell.backGround = &bubble.gameObject().transform();
    // The text stretches with the bubble but stays BUBBLE_PADDING shorter. Size adds the same
    // constant to the text's height, so a text of 100 gets a bubble of 148 and exactly 100 to
    // stand in.
    cell.descriptionText = &Doubled(b.Text(bubble.gameObject(), "DescriptionText", "",
                                           engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceL, -ChatCellSizeController::BUBBLE_PADDING})),
                                    FontRole::Body, engine::TextAnchor::MiddleLeft);
    // The time closes the name line, at the bubble's far end.
    const float timeX = textX + inward * (BUBBLE_WIDTH - 480);
    cell.timeText = &Doubled(b.Text(body, "TimeText", "", engine::Anchored({side, 1}, {side, 1}, {side, 1}, {timeX, 0}, {480, NAME_LINE})),
                             FontRole::Caption, own ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight, NAME_SCALE);
    cell.timeText->SetColor(Theme::TextMuted);
    // An own cell has no flag button; its flagObj stays empty, which SetView checks for before
    // showing it.
    if (!own) {
        auto& flag = b.Button(body, "FlagButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceM, -NAME_LINE}, {Theme::IconButtonSide * 1.5f, Theme::IconButtonSide * 1.5f}));
        style::IconButton(flag, icon::Flag);
        cell.flagObj = &flag.gameObject();
        const engine::Ref<ChatCellSizeController> self(&cell);
        flag.onClick.Add([self] { if (self) self->FlagButtonAction(); });
    }
    // The click holds a Ref and tests it, so a click that comes after the controller is gone does
    // nothing.
    const engine::Ref<ChatCellSizeController> self(&cell);
    tap.onClick.Add([self] { if (self) self->TapAction(); });
    return root;
}

}  // namespace

void RegisterChatCellTemplates() {
    engine::Resources::RegisterTemplate(CHAT_CELL, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildCell(b, "ChatCell", false);
    });
    engine::Resources::RegisterTemplate(USER_CHAT_CELL, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        return BuildCell(b, "UserChatCell", true);
    });
}

}  // namespace game
