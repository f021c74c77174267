/*
 * Builds the panel shown when storage permission is refused for good and registers the builder
 * under the panel's resource path. The root carries the dimming image and the
 * PermissionDeniedAlert component, and the visible box with its texts and buttons sits beneath it.
 */
#include "src/core/permissions/PermissionDeniedAlert.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject& BuildPermissionDeniedAlert(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PermissionDeniedAlert", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& alert = root.AddComponent<PermissionDeniedAlert>();
    auto& panel = b.Image(root, "Panel", engine::Color::White(), engine::Centered(900, 700)).gameObject();
    b.Text(panel, "TitleText", "PERMISSION NEEDED", engine::TopBand(120));
    b.Text(panel, "DescriptionText",
           "STORAGE ACCESS IS TURNED OFF. OPEN SETTINGS, ALLOW STORAGE FOR THE GAME, THEN TAP OK.",
           engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -300}));
    // OK is anchored to the left half of the bottom edge and Settings to the right half, so the
    // two share one row.
    auto& ok = b.Button(panel, "OkButton", "OK", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {-60, 110}));
    auto& settings = b.Button(panel, "SettingsButton", "SETTINGS", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 110}));
    // The click handlers hold a Ref, not a plain reference, so a click does nothing once the
    // component is gone.
    const engine::Ref<PermissionDeniedAlert> self(&alert);
    ok.onClick.Add([self] { if (self) self->OkButtonAction(); });
    settings.onClick.Add([self] { if (self) self->SettingsButtonAction(); });
    // Starts hidden, so whoever creates the panel has to activate it; either button hides it
    // again.
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterPermissionDeniedAlertTemplate() {
    engine::Resources::RegisterTemplate(PermissionDeniedAlert::PERMISSION_DENIED_ALERT_PATH, BuildPermissionDeniedAlert);
}

}  // namespace game
