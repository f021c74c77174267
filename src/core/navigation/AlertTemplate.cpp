#include "src/core/navigation/AlertTemplate.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr engine::Color BUTTON_COLOUR = engine::Color::FromBytes(250, 190, 40);

engine::GameObject& BuildAlertView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AlertView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});  // dims and blocks what is under it
    auto& view = root.AddComponent<AlertView>();
    auto& panel = b.Image(root, "Panel", engine::Color::White(), engine::Centered(900, 760)).gameObject();
    view.titleText = &b.Text(panel, "TitleText", "", engine::TopBand(120));
    view.descriptionText = &b.Text(panel, "DescriptionText", "", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -320}));
    view.descriptionTextObject = &view.descriptionText->gameObject();
    auto& scroll = b.ScrollList(panel, "DescriptionScroll", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -320}));
    view.descriptionScrollView = &scroll.gameObject();
    view.scrollDescriptionText = &b.Text(scroll.content->gameObject(), "Text", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1200}));
    scroll.gameObject().SetActive(false);
    auto& left = b.Button(panel, "LeftButton", "", engine::Anchored({0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {-60, 110}));
    left.gameObject().GetComponent<engine::Image>()->SetColor(BUTTON_COLOUR);
    view.leftButtonObject = &left.gameObject();
    view.leftButtonText = left.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    auto& right = b.Button(panel, "RightButton", "", engine::Anchored({0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 110}));
    right.gameObject().GetComponent<engine::Image>()->SetColor(BUTTON_COLOUR);
    view.rightButtonObject = &right.gameObject();
    view.rightButtonText = right.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    view.icon = &b.Image(panel, "Icon", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -130}, {160, 160}));
    view.icon->gameObject().SetActive(false);
    const engine::Ref<AlertView> self(&view);
    left.onClick.Add([self] { if (self) self->LeftButtonAction(); });
    right.onClick.Add([self] { if (self) self->RightButtonAction(); });
    return root;
}

}  // namespace

void RegisterAlertTemplates() { engine::Resources::RegisterTemplate(AlertViewController::ALERT_VIEW_PATH, BuildAlertView); }

}  // namespace game
