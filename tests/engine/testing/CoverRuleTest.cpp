/*
 * Tests when a text counts as showing although other things lie over it. Each test boots a small
 * scene with a title under a panel, a label and a photo, then dresses those covers case by case,
 * steps a frame and asks the harness whether the title can be seen. The deciding point is the
 * middle of the title, which is also the centre of the canvas, so the numbers in the cases are
 * chosen to reach that point or just miss it. The last test asks through script commands instead.
 */
#include "engine/media/Texture.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using engine::ScriptStatus;

// A dialog title, and over it (drawn later, taking hits) a large panel and a large label that
// each case dresses.
void BuildTitleUnderPanel(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    // Children are drawn in the order they are added: Title is 0, Panel 1, Label 2 and Photo 3.
    // The photo test puts Photo back to index 3, so a child added here would shift that number.
    b.Text(canvas, "Title", "BUY PACK", engine::Centered(600, 150)).SetAlignment(engine::TextAnchor::MiddleCenter);
    b.Image(canvas, "Panel", engine::Color::White(), engine::Centered(1000, 800));
    b.Text(canvas, "Label", "", engine::Centered(1000, 800)).SetColor(engine::Color::White());
    // A downloaded picture over the title, as a card's picture lies over its placeholder glyph.
    auto& photo = b.Panel(canvas, "Photo", engine::Centered(600, 150));
    photo.AddComponent<engine::RawImage>().SetRaycastTarget(false);
}

// A size x size picture, every pixel of that alpha but the middle one's.
std::shared_ptr<engine::Sprite> Picture(std::uint8_t alpha, std::uint8_t middleAlpha, int size = 3) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = size;
    texture->height = size;
    // For size 3 the middle index is 9 / 2 = 4, row 1, column 1. This needs an odd size: with 4
    // the index would be 8, which is the start of row 2 and not the middle.
    for (int i = 0; i < size * size; ++i)
        texture->pixels.insert(texture->pixels.end(), {200, 40, 40, i == size * size / 2 ? middleAlpha : alpha});
    return std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, "picture"));
}

struct CoverRuleTest : ::testing::Test {
    void SetUp() override {
        // The scene registry is shared by the process, so it is emptied before the test registers
        // scene 0 and again in TearDown.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Dialog", BuildTitleUnderPanel);
        ASSERT_TRUE(harness.Boot(0));
        panel = harness.Find("Canvas/Panel")->GetComponent<engine::Image>();
        label = harness.Find("Canvas/Label")->GetComponent<engine::Text>();
        photo = harness.Find("Canvas/Photo")->GetComponent<engine::RawImage>();
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    engine::Harness harness;
    // These point into the booted scene and own nothing; they are good only while harness keeps
    // that scene.
    engine::Image* panel = nullptr;
    engine::RawImage* photo = nullptr;
    engine::Text* label = nullptr;
};

// What draws nothing over the title's middle is no cover; what a person sees there is.
TEST_F(CoverRuleTest, OnlyWhatIsDrawnOverTheTextCoversIt) {
    using engine::Color;
    struct Case {
        const char* what;
        std::function<void(engine::Image&, engine::Text&)> dress;
        bool titleSeen;
    };
    auto noPanel = [](engine::Image& p) { p.SetColor(Color{1, 1, 1, 0}); };
    const std::vector<Case> cases = {
        {"an opaque panel", [](engine::Image&, engine::Text&) {}, false},
        {"a clear panel and an empty text box", [&](engine::Image& p, engine::Text&) { noPanel(p); }, true},
        {"a fully transparent picture", [](engine::Image& p, engine::Text&) { p.SetSprite(Picture(0, 0)); }, true},
        {"a picture not loaded", [](engine::Image& p, engine::Text&) {
             // The sprite exists but has no texture yet, so there is nothing to draw and the title
             // must count as seen.
             p.SetSprite(std::make_shared<engine::Sprite>());
         }, true},
        {"an opaque picture", [](engine::Image& p, engine::Text&) { p.SetSprite(Picture(255, 255)); }, false},
        {"a picture clear in the middle", [](engine::Image& p, engine::Text&) { p.SetSprite(Picture(255, 0)); }, true},
        {"a picture opaque only in the middle",
         [](engine::Image& p, engine::Text&) { p.SetSprite(Picture(0, 255)); }, false},
        {"a square picture kept at its aspect, its box empty over the text", [](engine::Image& p, engine::Text&) {
             p.SetSprite(Picture(255, 255));
             p.SetPreserveAspect(true);
             // At its aspect the picture is 800 wide in the 1000 x 800 box. Moved by 450 the box
             // spans -50 to 950 and lies over the middle at 0, but the picture spans only 50 to
             // 850.
             p.transform().SetAnchoredPosition({450, 0});
         }, true},
        {"a square picture stretched over the text", [](engine::Image& p, engine::Text&) {
             p.SetSprite(Picture(255, 255));
             // The same move without keeping the aspect: the picture fills the box from -50 to 950
             // and so does cover 0.
             p.transform().SetAnchoredPosition({450, 0});
         }, false},
        {"a panel filled to nothing", [](engine::Image& p, engine::Text&) {
             p.SetType(engine::Image::Type::Filled);
             p.SetFillAmount(0);
         }, true},
        {"a panel filled 40 % from the left", [](engine::Image& p, engine::Text&) {
             p.SetType(engine::Image::Type::Filled);
             // The panel runs from -500 to 500, so 40 % ends at -100, short of the middle.
             p.SetFillAmount(0.4f);
         }, true},
        {"a panel filled 60 % from the left", [](engine::Image& p, engine::Text&) {
             p.SetType(engine::Image::Type::Filled);
             // 60 % of the same width ends at 100, past the middle.
             p.SetFillAmount(0.6f);
         }, false},
        {"a text box of spaces", [&](engine::Image& p, engine::Text& l) { noPanel(p); l.SetText("   \n "); }, true},
        {"a text box of tags only", [&](engine::Image& p, engine::Text& l) { noPanel(p); l.SetText("<b></b>"); }, true},
        {"a text whose lines end far left", [&](engine::Image& p, engine::Text& l) {
             noPanel(p);
             l.SetText("NAME : GRIDIRON\nCOST : 250");
             // The label's box still lies over the title, but its short lines stay in the upper
             // left corner, so the box alone must not count as a cover.
             l.SetAlignment(engine::TextAnchor::UpperLeft);
         }, true},
        {"a text drawn across the middle", [&](engine::Image& p, engine::Text& l) {
             noPanel(p);
             l.SetText("A LONG NOTICE WRITTEN RIGHT ACROSS");
             l.SetAlignment(engine::TextAnchor::MiddleCenter);
         }, false},
        {"a clear text across the middle", [&](engine::Image& p, engine::Text& l) {
             noPanel(p);
             l.SetText("A LONG NOTICE WRITTEN RIGHT ACROSS");
             l.SetAlignment(engine::TextAnchor::MiddleCenter);
             l.SetColor(Color{1, 1, 1, 0});
         }, true},
    };
    for (const Case& c : cases) {
        // All cases share one scene, so whatever a case may change is put back first; a case that
        // touches another property needs its reset here. The alignment is not reset, and the cases
        // with words in the label set their own.
        panel->SetColor(Color::White());
        panel->SetSprite(nullptr);
        panel->SetType(engine::Image::Type::Simple);
        panel->SetFillAmount(1);
        panel->SetPreserveAspect(false);
        panel->transform().SetAnchoredPosition({0, 0});
        label->SetText("");
        label->SetColor(Color::White());
        c.dress(*panel, *label);
        // The change has to go through a frame before the harness is asked.
        harness.StepFrames(1);
        EXPECT_EQ(harness.IsShowing("BUY PACK"), c.titleSeen) << "under " << c.what;
    }
}

// A picture that takes no hits hides the title as well, once it is loaded and drawn over it.
TEST_F(CoverRuleTest, APictureThatTakesNoHitsCoversTheTextOnceLoaded) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject&)> dress;
        bool titleSeen;
    };
    // Borrows only the texture of the sprite, since a RawImage takes no sprite.
    auto loaded = [](engine::GameObject& go) { go.GetComponent<engine::RawImage>()->SetTexture(Picture(255, 255)->texture); };
    const std::vector<Case> cases = {
        {"a picture not loaded yet", [](engine::GameObject&) {}, true},
        {"a loaded picture", loaded, false},
        {"a loaded picture beside the title", [&](engine::GameObject& go) {
             loaded(go);
             // The photo is 150 high, so moved by 400 it spans 325 to 475, clear of the title's
             // -75 to 75.
             go.transform().SetAnchoredPosition({0, 400});
         }, true},
        {"a loaded picture drawn before the title", [&](engine::GameObject& go) {
             loaded(go);
             // Index 0 puts it before the title, which is then drawn on top.
             go.SetSiblingIndex(0);
         }, true},
        {"a loaded picture faded out", [&](engine::GameObject& go) {
             loaded(go);
             // The group stays on the photo after this case, which is why the loop sets its alpha
             // back to 1 when it finds one.
             go.AddComponent<engine::CanvasGroup>().SetAlpha(0);
         }, true},
        {"a loaded picture switched off", [&](engine::GameObject& go) {
             loaded(go);
             go.SetActive(false);
         }, true},
    };
    // The opaque panel would hide the title in every case, so it is made clear and the photo alone
    // decides.
    panel->SetColor(engine::Color{1, 1, 1, 0});
    for (const Case& c : cases) {
        engine::GameObject& go = photo->gameObject();
        // Undoes the previous case before the next dresses the photo; without it a picture left
        // transparent, moved or switched off would make the following result meaningless.
        go.SetActive(true);
        go.SetSiblingIndex(3);
        go.transform().SetAnchoredPosition({0, 0});
        photo->SetTexture(nullptr);
        if (auto* group = go.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
        c.dress(go);
        harness.StepFrames(1);
        EXPECT_EQ(harness.IsShowing("BUY PACK"), c.titleSeen) << "under " << c.what;
    }
}

// The script commands ask the same question: waitfor finds the title under a clear panel and
// not under an opaque one; a tap on it by its text lands, or names the panel in the way.
TEST_F(CoverRuleTest, WaitforAndTapByTextSeeThroughAClearPanel) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    // The panel is still opaque white as built, so waitfor and tap both run out of time, and the
    // error text has to name the object in the way.
    EXPECT_EQ(runner.Run("waitfor \"BUY PACK\" 0.2"), ScriptStatus::WaitForTimedOut);
    EXPECT_EQ(runner.Run("tap \"BUY PACK\""), ScriptStatus::WaitForTimedOut);
    EXPECT_NE(err.str().find("covered by Canvas/Panel"), std::string::npos) << err.str();

    panel->SetColor(engine::Color{0, 0, 0, 0});
    // Emptied so that a failure below prints only what the last run wrote.
    err.str("");
    // Two commands in one script; Ok means the title was found and the tap on it landed too.
    EXPECT_EQ(runner.Run("waitfor \"BUY PACK\" 0.2\ntap \"BUY PACK\""), ScriptStatus::Ok) << err.str();
}

}  // namespace
