#include "src/social/SocialTemplates.h"

#include "src/core/navigation/ScreenId.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatTemplates.h"
#include "src/social/chat/ForumSelection.h"
#include "src/social/notifications/NotificationTemplates.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float FORUM_ROW = 150;

// The social screen with its FORUM tab: one button a forum.
engine::GameObject& BuildSocialPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SocialPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<SocialView>();
    view.viewName = "SocialPanel";
    // Below the scene's top bar.
    style::Label(b.Text(root, "TitleText", "FORUMS", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight}, {0, 160})),
                 FontRole::Title);
    auto& forums = b.Panel(root, "ForumSelection", engine::BelowTop(Theme::TopBarHeight + 200));
    auto& selection = forums.AddComponent<ForumSelection>();
    const engine::Ref<ForumSelection> self(&selection);
    // In ForumType order.
    const char* const labels[] = {"GENERAL", "TRADE", "COLLECTION", "CONTEST", "CARD HUNTER", "PACK BATTLE"};
    const char* const names[] = {"General", "Trade", "Collection", "Contest", "CardHunter", "PackBattle"};
    for (int type = 0; type < 6; ++type) {
        auto& button = b.Button(forums, names[type], labels[type],
                                engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -FORUM_ROW * static_cast<float>(type)},
                                                 {Theme::ButtonWidth * 1.5f, Theme::ButtonHeight}));
        style::SecondaryButton(button);
        button.onClick.Add([self, type] { if (self) self->TapAction(type); });
    }
    return root;
}

}  // namespace

void RegisterSocialTemplates() {
    engine::Resources::RegisterTemplate(SocialView::TEMPLATE, BuildSocialPanel);
    RegisterChatCellTemplates();
    RegisterChatScreenTemplates();
    RegisterFlagSheetTemplates();
    RegisterNotificationTemplates();
}

}  // namespace game
