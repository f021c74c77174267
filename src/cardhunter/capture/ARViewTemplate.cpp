#include "src/cardhunter/capture/ARViewTemplate.h"
#include "src/cardhunter/capture/ARViewController.h"
#include "src/cardhunter/capture/CameraFeedView.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/base/TextCase.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr float CARD_WIDTH = 420, CARD_HEIGHT = 590;
constexpr float FEED_WIDTH = 1920.0f * 1280 / 720;  // the feed covers the screen's height
constexpr float ROW_HEIGHT = 70;

engine::Layout Bottom(float x, float y, float width, float height) {
    return engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, y}, {width, height});
}

engine::GameObject& Band(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* text, float y) {
    auto& band = b.Image(parent, name, Theme::Surface, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {900, 150}));
    style::Panel(band);
    auto& label = b.Text(band.gameObject(), "Text", text, engine::Stretch());
    style::Label(label, FontRole::Heading);
    band.gameObject().SetActive(false);
    return band.gameObject();
}

// One attribute: its name, its value and a bar filled to value / 1000.
void AttributeRow(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& name, float y) {
    auto& row = b.Panel(panel, name, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-60, ROW_HEIGHT}));
    auto& title = b.Text(row, "Title", name == "PowerRank" ? "POWER RANK" : ToUpper(name), engine::Anchored({0, 0}, {0.4f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(title, FontRole::Body);
    auto& value = b.Text(row, name + "Text", "0", engine::Anchored({0.85f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}));
    style::Label(value, FontRole::Body);
    if (name == "PowerRank" || name == "Multiplier") return;
    auto& bar = b.Image(row, name + "Image1", Theme::Primary, engine::Anchored({0.4f, 0.3f}, {0.83f, 0.7f}, {0, 0.5f}, {0, 0}, {0, 0}));
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillAmount(0);
}

engine::GameObject& BuildAttributes(engine::TemplateBuilder& b, engine::GameObject& root) {
    auto& panel = b.Image(root, "Attributes", Theme::Surface, engine::Centered(940, 760));
    style::Panel(panel);
    auto& name = b.Text(panel.gameObject(), "PlayerNameText", "", engine::TopBand(90));
    style::Label(name, FontRole::Title);
    auto& group = b.Text(panel.gameObject(), "GroupNameText", "", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {0, 60}));
    style::Label(group, FontRole::Caption);
    float y = -160;
    for (const char* row : {"Skill", "Hands", "Power", "Strength", "Speed", "PowerRank", "Multiplier"}) {
        AttributeRow(b, panel.gameObject(), row, y);
        y -= ROW_HEIGHT + 8;
    }
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

void ToShell(void (CardHunterUiManager::*action)()) {
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) (controller->uimanger.get()->*action)();
}

}  // namespace

engine::GameObject& BuildARView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ARView", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Secondary, Theme::Background));
    auto& view = root.AddComponent<ARViewController>();
    auto& feed = b.Image(root, "CameraFeed", {1, 1, 1, 0}, engine::Centered(FEED_WIDTH, 1920));
    feed.SetRaycastTarget(false);
    auto& camera = root.AddComponent<CameraFeedView>();
    camera.background = &feed;

    auto& pivot = b.Panel(root, "CardPivot", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {CARD_WIDTH, CARD_HEIGHT}));
    auto& circle = b.Image(pivot, "Circle", view.noncaptureColor, engine::Centered(CARD_WIDTH + 80, CARD_HEIGHT + 80));
    circle.SetCornerRadius(60);
    circle.SetRaycastTarget(false);
    auto& card = b.Panel(pivot, "Card", engine::Stretch());
    auto& frame = b.Image(card, "Frame", view.baseCoverColor, engine::Stretch());
    frame.SetCornerRadius(24);
    frame.SetRaycastTarget(false);
    auto& picture = b.Image(card, "CardImage", engine::Color::White(), engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -32}));
    picture.SetRaycastTarget(false);
    view.cardPivot = &pivot;
    view.card = &card;
    view.cardImage = &picture;
    view.circle = &circle;
    view.frame = &frame;

    auto& left = b.Text(root, "LeftArrow", icon::ChevronLeft, engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 120}, {160, 200}));
    style::Label(left, FontRole::Icon);
    left.SetFontSize(160);
    auto& right = b.Text(root, "RightArrow", icon::ChevronRight, engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 120}, {160, 200}));
    style::Label(right, FontRole::Icon);
    right.SetFontSize(160);
    view.leftArrow = &left.gameObject();
    view.rightArrow = &right.gameObject();

    auto& status = b.Image(root, "StatusBar", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 20}, {-80, 130}));
    style::Panel(status);
    auto& counter = b.Panel(status.gameObject(), "CoversCount", engine::Anchored({0, 0}, {0.2f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    counter.AddComponent<engine::RectMask2D>();
    for (std::size_t i = 0; i < view.coversCountText.size(); ++i) {
        const float y = i == 0 ? ARViewController::COUNT_SHOWN_Y : ARViewController::COUNT_WAITING_Y;
        auto& count = b.Text(counter, "Count" + std::to_string(i), "0", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {0, 110}));
        style::Label(count, FontRole::Title);
        view.coversCountText[i] = &count;
    }
    view.coverKindText = &b.Text(status.gameObject(), "CoverKind", "SLEEVES", engine::Anchored({0.2f, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*view.coverKindText, FontRole::Body);
    view.countDownText = &b.Text(status.gameObject(), "CountDownText", "02:00", engine::Anchored({0.6f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    style::Label(*view.countDownText, FontRole::Title);
    auto& hint = b.Image(root, "CaptureStatusBand", Theme::Surface, Bottom(0, 400, 1000, 100));
    style::Panel(hint);
    view.statusText = &b.Text(hint.gameObject(), "CaptureStatus", "CAPTURE THE CARD WHILE IT FACES YOU", engine::Stretch());
    style::Label(*view.statusText, FontRole::Body);

    view.infoBG = &Band(b, root, "InfoBG", "MISSED! A COVER WAS SPENT", -330);
    view.congratsBanner = &Band(b, root, "CongratsBanner", "CARD CAPTURED!", 560);
    view.attributePanel = &BuildAttributes(b, root);

    auto& buyNow = b.Image(root, "arBuyNow", Theme::Surface, engine::Centered(900, 520));
    style::Panel(buyNow);
    view.buyNowText = &b.Text(buyNow.gameObject(), "Text", "", engine::Anchored({0, 0.35f}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, -30}));
    style::Label(*view.buyNowText, FontRole::Body);
    auto& ok = b.Button(buyNow.gameObject(), "OkButton", "OK", Bottom(0, 40, Theme::ButtonWidth, Theme::ButtonHeight));
    style::PrimaryButton(ok);
    ok.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->OnStoreOpen();
    });
    view.arBuyNow = &buyNow.gameObject();
    view.arBuyNow->SetActive(false);

    auto& store = b.Button(root, "StoreButton", "COVERS", Bottom(-360, 150, 300, Theme::ButtonHeight));
    style::SecondaryButton(store);
    store.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->OnStoreOpen();
    });
    auto& captureButton = b.Button(root, "CaptureButton", "CAPTURE", Bottom(0, 150, 360, Theme::ButtonHeight + 30));
    style::PrimaryButton(captureButton);
    captureButton.onClick.Add([self = engine::Ref(&view)] {
        if (self) self->AngleCapture();
    });
    auto& cards = b.Button(root, "CardsButton", "MY CARDS", Bottom(360, 150, 300, Theme::ButtonHeight));
    style::SecondaryButton(cards);
    cards.onClick.Add([] { ToShell(&CardHunterUiManager::CardCollection); });
    view.capture = &captureButton;
    view.actionButtons = {&store, &captureButton, &cards};
    return root;
}

}  // namespace game
