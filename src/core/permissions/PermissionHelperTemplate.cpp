/*
 * Builds the panel that explains the need for storage access and registers the builder under the
 * panel's resource path. A single button leads to PermissionHelper, which runs its dismiss handler
 * and hides the panel.
 */
#include "src/core/permissions/PermissionHelper.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject& BuildPermissionPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PermissionPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});  // dims and blocks what is under it
    auto& helper = root.AddComponent<PermissionHelper>();
    auto& panel = b.Image(root, "Panel", engine::Color::White(), engine::Centered(900, 700)).gameObject();
    b.Text(panel, "TitleText", "STORAGE ACCESS", engine::TopBand(120));
    b.Text(panel, "DescriptionText",
           "THE GAME KEEPS YOUR CARD IMAGES AND TEAM LOGOS ON YOUR DEVICE. PLEASE ALLOW STORAGE ACCESS TO PLAY.",
           engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -300}));
    // Both anchors are the same point, the middle of the bottom edge, so the button keeps its own
    // size and does not stretch with the panel.
    auto& accept = b.Button(panel, "AcceptButton", "CONTINUE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 110}));
    const engine::Ref<PermissionHelper> self(&helper);
    accept.onClick.Add([self] { if (self) self->OnClickAccept(); });
    // Built inactive, so the code that shows the panel can set onPermissionDismiss first and then
    // activate it.
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterPermissionPanelTemplate() {
    engine::Resources::RegisterTemplate(PermissionHelper::PERMISSION_PANEL_PATH, BuildPermissionPanel);
}

}  // namespace game
