/*
 * Builds the hub's two templates in code and creates the hub object. CreateHub first sees to the
 * templates, then lets the features make their objects, and adds the GameManager component last,
 * so that both are there before the hub exists.
 */
#include "src/core/hub/HubTemplates.h"

#include "src/core/hub/GameManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HubStartup.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/ui/Theme.h"
#include "src/ui/art/Art.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Spinner.h"

namespace game {

namespace {

constexpr char SPINNER_PATH[] = "Prefabs/Common/Loading_new_Animation";
constexpr float HUB_RING_SIDE = 160;

engine::GameObject& BuildLoadingSpinner(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Loading_new_Animation", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.4f});  // blocks taps while it shows
    auto& ring = b.Image(root, "Ring", engine::Color::White(), engine::Centered(HUB_RING_SIDE, HUB_RING_SIDE));
    ring.SetArt(art::SpinnerRing(), {Theme::Primary});
    // Taps on the ring fall to the dark panel behind it, which takes them.
    ring.SetRaycastTarget(false);
    ring.gameObject().AddComponent<engine::Spinner>();
    return root;
}

// The standard dialog under its own name.
engine::GameObject& BuildOnboardingAlert(engine::TemplateBuilder& b) {
    // The standard dialog is built with the same builder and only its root is renamed. If its
    // template is not registered, an empty stretched panel of that name is returned, so the
    // builder still yields an object.
    if (const engine::Template* standard = engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)) {
        engine::GameObject& root = standard->build(b);
        root.SetName("OnboardigAlertView");
        return root;
    }
    return b.Panel("OnboardigAlertView", engine::Stretch());
}

}  // namespace

void RegisterHubTemplates() {
    engine::Resources::RegisterTemplate(SPINNER_PATH, BuildLoadingSpinner);
    engine::Resources::RegisterTemplate("Prefabs/Alerts/OnboardigAlertView", BuildOnboardingAlert);
}

// The spinner's path serves as the test for both templates, since RegisterHubTemplates registers
// them together.
GameManager& CreateHub() {
    // The hub's services need their templates from its first frame on.
    if (!engine::Resources::Load(SPINNER_PATH)) RegisterHubTemplates();
    if (HubStartup* startup = Offered<HubStartup>()) startup->CreateHubObjects();
    auto& hub = engine::GameObject::Create("GameManager");
    return hub.AddComponent<GameManager>();
}

}  // namespace game
