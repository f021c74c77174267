// One wheel of the spin-wheel panel: the rotating disc with its eight segments, the pointer,
// the spins count and the spin, buy, VIP and preview buttons.
#include "src/home/spin/SpinController.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/spin/SpinWheelRules.h"
#include "src/home/spin/SpinWheelTemplates.h"
#include "src/home/spin/WheelRewardData.h"
#include "src/platform/SoundClipLoader.h"
#include "src/ui/Icons.h"
#include "src/ui/art/Art.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game::spinwheelui {

namespace {

constexpr float DISC = 820;
// A slot is 200 wide, so it reaches 280 + 100 = 380 from the centre and stays inside the disc's
// radius of 410. Neighbouring centres are 2 x 280 x sin(22.5°), about 214, apart, which leaves
// roughly 14 between two round slots.
constexpr float SEGMENT_RADIUS = 280;
// Eight steps of 45 degrees close the full circle; the count and SpinWheelRules::SEGMENT_DEGREES
// have to change together.
constexpr int SEGMENTS = 8;
constexpr char POINTER_GLYPH[] = "\xee\x97\x85";  // arrow_drop_down

// The emoji shown in place of a missing picture, filling its image.
engine::Text& SpinWheelWheelGlyph(engine::TemplateBuilder& b, engine::Image& image) {
    // The glyph is a child of the image, so hiding the image's object hides the glyph with it.
    auto& glyph = b.Text(image.gameObject(), "Glyph", "\xf0\x9f\x8e\x81", engine::Centered(150, 150));
    style::Label(glyph, FontRole::Emoji);
    glyph.SetFontSize(72);
    return glyph;
}

// Precondition: the button has a child named "Text" that carries a Text component, since both
// lookups are dereferenced directly.
engine::Text& LabelOf(engine::Button& button) { return *button.gameObject().FindChild("Text")->GetComponent<engine::Text>(); }

// Segment i sits 45 x i degrees clockwise from the pointer at the top, turned to face outwards.
WheelRewardData& BuildSegment(engine::TemplateBuilder& b, engine::GameObject& disc, int i) {
    const float degrees = static_cast<float>(i * SpinWheelRules::SEGMENT_DEGREES);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Sine gives x and cosine gives y, so the angle starts at the top and grows clockwise. Segment
    // 0 lands at (0, 280), segment 1 at about (198, 198) and segment 2 at (280, 0), to the right
    // of the centre.
    auto& button = b.Button(disc, "Segment" + std::to_string(i), "",
                            engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {SEGMENT_RADIUS * std::sin(radians), SEGMENT_RADIUS * std::cos(radians)}, {200, 200}));
    auto& slot = button.gameObject();
    // Positive z rotation turns anticlockwise, hence the minus sign: segment 2 is turned by -90
    // degrees and its top points to the right.
    slot.transform().SetLocalRotationZ(-degrees);
    auto& disk = *slot.GetComponent<engine::Image>();
    // With an even number of segments the two colours also alternate where segment 7 meets segment
    // 0.
    disk.SetColor(i % 2 == 0 ? Theme::Secondary : Theme::SurfaceRaised);
    disk.SetCornerRadius(Theme::RadiusPill);
    // The button's own label stays hidden, because the segment writes its text to RewardText,
    // which has its own place and scale.
    LabelOf(button).gameObject().SetActive(false);
    auto& view = slot.AddComponent<WheelRewardData>();
    // The highlight fills the whole 200 x 200 slot and is created before the icon, picture and
    // text so that they are drawn over it. It stays hidden until LoadReward gets a reward with
    // is_special_rew equal to 1.
    auto& special = b.Image(slot, "SpecialBG", Theme::Primary, engine::Centered(200, 200));
    special.SetCornerRadius(Theme::RadiusPill);
    special.SetStroke({Theme::StrokeWidth * 2, Theme::PrimaryDeep});
    special.gameObject().SetActive(false);
    view.mRewardSpecialBG = &special;
    auto& icon = b.Image(slot, "Icon", engine::Color::White(), engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {110, 110}));
    icon.SetPreserveAspect(true);
    view.mRewardIconOther = &icon;
    view.mIconGlyph = &SpinWheelWheelGlyph(b, icon);
    // The picture shares its centre with the icon above, in a taller frame. LoadReward shows one
    // of the two: the picture for cards and packs, the icon for other kinds.
    auto& picture = b.Image(slot, "Picture", engine::Color::White(), engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {100, 140}));
    picture.SetPreserveAspect(true);
    picture.gameObject().SetActive(false);
    view.mRewardIconCardPack = &picture;
    view.mPictureGlyph = &SpinWheelWheelGlyph(b, picture);
    // The box is twice as wide as the slot because the label comes to rest at half scale after
    // LoadReward: 400 x 90 is then seen as 200 x 45.
    auto& text = b.Text(slot, "RewardText", "PRIZE", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {400, 90}));
    style::Label(text, FontRole::Heading);
    view.mRewardText = &text;
    // The handler holds a Ref, not a plain reference, so a tap after the component is gone does
    // nothing.
    const engine::Ref<WheelRewardData> self(&view);
    button.onClick.Add([self] { if (self) self->TapButtonAction(); });
    return view;
}

// Just the disc's object is stored as mWheel and returned. The segments and the hub are its
// children and turn with it, while the rim and the pointer lie outside it and stay still.
engine::GameObject& BuildDisc(engine::TemplateBuilder& b, engine::GameObject& wheelRoot, SpinController& wheel, bool vip) {
    auto& rim = b.Image(wheelRoot, "Rim", vip ? Theme::Primary : Theme::Accent, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {DISC + 40, DISC + 40}));
    rim.SetArt(art::Dot(), {vip ? Theme::Primary : Theme::Accent});  // a circle at any size
    auto& disc = b.Image(rim.gameObject(), "Wheel", Theme::Surface, engine::Centered(DISC, DISC));
    disc.SetArt(art::Dot(), {Theme::Surface});
    wheel.mWheel = &disc.gameObject();
    // The order matters: the entry at index i of mWheelRewards is the segment at 45 x i degrees,
    // so an index into the list also gives an angle on the disc.
    for (int i = 0; i < SEGMENTS; ++i) wheel.mWheelRewards.emplace_back(&BuildSegment(b, disc.gameObject(), i));
    auto& hub = b.Image(disc.gameObject(), "Hub", vip ? Theme::Primary : Theme::Accent, engine::Centered(150, 150));
    hub.SetCornerRadius(Theme::RadiusPill);
    style::Label(b.Text(hub.gameObject(), "HubIcon", icon::Star, engine::Stretch()), FontRole::Icon);
    auto& pointer = b.Text(wheelRoot, "Pointer", POINTER_GLYPH, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 30}, {200, 160}));
    style::Label(pointer, FontRole::Icon);
    pointer.SetFontSize(160);
    pointer.SetColor(vip ? Theme::Primary : Theme::Accent);
    return disc.gameObject();
}

// Fills the controller's button and text fields and connects the clicks to it. The controller must
// therefore exist before this runs.
void BuildButtons(engine::TemplateBuilder& b, engine::GameObject& wheelRoot, SpinController& wheel, bool vip) {
    const engine::Ref<SpinController> self(&wheel);
    auto& count = b.Text(wheelRoot, "SpinsCount", "x0", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 280}, {400, 70}));
    style::Label(count, FontRole::Number);
    wheel.mSpinCount = &count;
    auto& spin = b.Button(wheelRoot, "SpinButton", "SPIN", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 160}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(spin);
    spin.onClick.Add([self] { if (self) self->OnSpinClicked(); });
    spin.gameObject().SetActive(false);  // until the wheel is bound
    wheel.mSpinButton = &spin;
    // It has the same position and size as the spin button. Both start hidden, and just one of
    // them should be shown at a time.
    auto& buy = b.Button(wheelRoot, "BuySpinButton", "BUY SPINS", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 160}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(buy);  // the gold or white digits of its label read on it
    // The label moves to the upper 55 percent of the button to make room for the price, which
    // takes the lower half.
    LabelOf(buy).transform().SetAnchors({0, 0.45f}, {1, 1});
    buy.onClick.Add([self] { if (self) self->OnBuySpinNowClicked(); });
    wheel.mBuySpinNowButton = &buy;
    // The button's own label doubles as the count text, so writing the count replaces "BUY SPINS".
    wheel.mBuySpinCount = &LabelOf(buy);
    auto& price = b.Text(buy.gameObject(), "BuySpinPrice", "0", engine::Anchored({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::Label(price, FontRole::Caption);
    price.SetColor(Theme::Coin);
    wheel.mBuySpinPrice = &price;
    buy.gameObject().SetActive(false);
    // One layout serves both side buttons, since a wheel gets either the preview button or the GET
    // VIP button.
    const engine::Layout side = engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {420, 110});
    // The regular wheel leaves here with mGetVIPButton unset, so code shared by both wheels has to
    // check that field before using it.
    if (!vip) {
        auto& preview = b.Button(wheelRoot, "PreviewVIPButton", "VIP WHEEL", side);
        style::SecondaryButton(preview);
        preview.onClick.Add([self] { if (self) self->PreviewVIPWheel(); });
        return;
    }
    auto& getVip = b.Button(wheelRoot, "GetVIPButton", "GET VIP", side);
    style::SecondaryButton(getVip);
    getVip.onClick.Add([self] { if (self) self->OnGetVIPClicked(); });
    getVip.gameObject().SetActive(false);
    wheel.mGetVIPButton = &getVip;
}

// Over a previewed VIP wheel: it cannot be spun, only looked at and closed.
void BuildPreviewOverlay(engine::TemplateBuilder& b, engine::GameObject& wheelRoot, SpinController& wheel) {
    const engine::Ref<SpinController> self(&wheel);
    // The overlay has the same anchors, offset and size as the rim, so it lies exactly over the
    // wheel. A change to the rim's layout has to be repeated here.
    auto& overlay = b.Panel(wheelRoot, "PreviewOverlay", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {DISC + 40, DISC + 40}));
    auto& tag = b.Image(overlay, "PreviewTag", Theme::Overlay, engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {620, 100}));
    style::Pill(tag);
    style::Label(b.Text(tag.gameObject(), "PreviewText", "VIP WHEEL PREVIEW", engine::Stretch()), FontRole::Heading);
    auto& close = b.Button(overlay, "ClosePreviewButton", "", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {0, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(close, icon::Close);
    // One check covers both calls: the preview is first disabled on this wheel and then closed.
    close.onClick.Add([self] {
        if (!self) return;
        self->DisablePreviewVIPWheel();
        self->ClosePreviewVIP();
    });
    overlay.SetActive(false);
    wheel.mDisablePerviewWheelVIP = &overlay;
}

}  // namespace

// Adds the controller first, because the builders below write their parts into its fields. The
// preview overlay is built last so that it lies above the disc, and just for the VIP wheel; on the
// regular wheel mDisablePerviewWheelVIP stays unset.
engine::GameObject& BuildWheel(engine::TemplateBuilder& b, engine::GameObject& parent, SpinWheelPanel& panel, bool vip) {
    // The height is the parent's less 670 and the centre is moved down by 115. That leaves 335 +
    // 115 = 450 free at the top, below the timer that ends at 426, and 335 - 115 = 220 at the
    // bottom.
    auto& root = b.Panel(parent, vip ? "WheelVIP" : "WheelNormal", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -115}, {0, -670}));
    auto& wheel = root.AddComponent<SpinController>();
    // The segments reach the panel through this link when a tap has to open the pack preview.
    wheel.mSpinWheelPanel = &panel;
    wheel.animationCurves = {engine::Ease::OutCubic, engine::Ease::OutQuart, engine::Ease::OutQuint, engine::Ease::InOutCubic};
    auto& sound = root.AddComponent<SoundSource>();
    sound.audio.clip = SoundClipLoader::Load("spinning");
    // Looping lets the sound last as long as the spin, whatever the length of the clip.
    sound.audio.loop = true;
    wheel.mAudioSpinning = &sound;
    BuildDisc(b, root, wheel, vip);
    BuildButtons(b, root, wheel, vip);
    if (vip) BuildPreviewOverlay(b, root, wheel);
    return root;
}

}  // namespace game::spinwheelui
