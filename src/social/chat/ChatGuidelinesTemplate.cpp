/*
 * Registers the builder of the guidelines sheet under the name that SocialView holds. The builder
 * covers the screen with an overlay and centres a panel on it, with the title at the top, the
 * rules in the middle and the button at the bottom.
 */
#include "src/social/SocialView.h"
#include "src/social/chat/ChatTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

// The chat guidelines: a sheet over the screen with the rules of the chats and a close button.
namespace game {

namespace {

// The pieces join into one string for a single text, so the blank line after a rule is all that
// separates it from the next.
constexpr const char* GUIDELINES =
    "BE RESPECTFUL: NO INSULTS, THREATS OR HATE.\n\n"
    "KEEP IT CLEAN: OFFENSIVE WORDS ARE HIDDEN.\n\n"
    "NO SPAM, ADVERTS OR LINKS TO OTHER SITES.\n\n"
    "NEVER SHARE PASSWORDS OR PERSONAL DETAILS.\n\n"
    "FLAG MESSAGES THAT BREAK THESE RULES; BLOCK USERS YOU DO NOT WANT TO HEAR FROM.";

}  // namespace

void RegisterChatGuidelinesTemplate() {
    engine::Resources::RegisterTemplate(SocialView::GUIDELINES_TEMPLATE, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel("ChatGuidelinesView", engine::Stretch());
        root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
        auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1100));
        style::Panel(panel);
        auto& title = b.Text(panel.gameObject(), "TitleText", "CHAT GUIDELINES", engine::TopBand(150));
        style::Label(title, FontRole::Heading);
        // The text stretches with the panel and is 400 shorter: 1100 - 400 leaves 700, centred, so
        // 200 stay free above and below. The upper 200 clear the title band of 150, the lower 200
        // are for the button.
        auto& text = b.Text(panel.gameObject(), "GuidelinesText", GUIDELINES,
                            engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * Theme::SpaceL, -400}));
        style::Label(text, FontRole::Body);
        // Anchor and pivot are both at the bottom centre, so the button stands SpaceL above the
        // panel's lower edge.
        auto& close = b.Button(panel.gameObject(), "Right", "GOT IT",
                               engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
        style::PrimaryButton(close);
        return root;
    });
}

}  // namespace game
