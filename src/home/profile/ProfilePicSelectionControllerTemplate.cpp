/*
 * Builds the avatar picker's overlay in code and registers that builder under the picker's
 * template path. The root dims the screen and carries the picker component; the card on it holds
 * the title, the list, the fetch-failure message and the buttons. The builder fills the picker's
 * list and fetchFailed references, and taps travel back through a Ref to the picker.
 */
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject& BuildProfilePicView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ProfilePicView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& picker = root.AddComponent<ProfilePicSelectionPicker>();
    const engine::Ref<ProfilePicSelectionPicker> self(&picker);
    auto& card = b.Image(root, "Panel", engine::Color::White(), engine::Centered(900, 1200));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "CHOOSE YOUR AVATAR", engine::TopBand(120)), FontRole::Heading);
    // Stretched over the card less 100 in width and 360 in height: on the 900 by 1200 card that
    // gives 800 by 840. Raised by 20, it starts 160 below the top edge, under the 120 title band,
    // and ends 200 above the bottom, clear of the buttons, which reach up to 150.
    picker.list = &b.ScrollList(panel, "List", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-100, -360}));
    // The same rectangle as the list, so the message and its retry button stand where the avatars
    // would.
    auto& failed = b.Panel(panel, "FetchFailed", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-100, -360}));
    style::Label(b.Text(failed, "MessageText", "THE AVATARS COULD NOT BE LOADED.\nCHECK YOUR CONNECTION AND TRY AGAIN.", engine::TopBand(300)),
                 FontRole::Body);
    auto& retry = b.Button(failed, "RetryButton", "RETRY", engine::Centered(360, 110));
    retry.onClick.Add([self] { if (self) self->OnRetryButtonAction(); });
    style::PrimaryButton(retry);
    picker.fetchFailed = &failed;
    auto& cancel = b.Button(panel, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-200, 40}, {360, 110}));
    cancel.onClick.Add([self] { if (self) self->OnCancelButtonAction(); });
    auto& save = b.Button(panel, "SaveButton", "SAVE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {200, 40}, {360, 110}));
    save.onClick.Add([self] { if (self) self->OnSaveButtonAction(); });
    style::PrimaryButton(save);
    style::SecondaryButton(cancel);
    return root;
}

}  // namespace

void RegisterProfilePicViewTemplate() {
    engine::Resources::RegisterTemplate(ProfilePicSelectionPicker::TEMPLATE_PATH, BuildProfilePicView);
}

}  // namespace game
