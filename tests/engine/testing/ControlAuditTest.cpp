/*
 * Checks the audit that finds buttons and toggles with nothing to see on them. BuildBar makes one
 * canvas with twelve controls, seven of them blank in different ways; the first test audits that
 * canvas directly, and the second registers the same builder as a template and lets the audit
 * build it.
 */
#include "engine/testing/ControlAudit.h"

#include "engine/core/World.h"
#include "engine/media/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::GameObject;

std::shared_ptr<engine::Sprite> Picture(bool withPixels) {
    auto texture = std::make_shared<engine::Texture>();
    // Without pixels the texture keeps its default size and an empty buffer, so there is a sprite
    // to find but no picture to draw.
    if (withPixels) {
        texture->width = texture->height = 1;
        texture->pixels = {255, 255, 255, 255};
    }
    return std::make_shared<engine::Sprite>(engine::WholeSprite(texture, {0.5f, 0.5f}, "picture"));
}

// A bar of buttons: some show something, some draw nothing a user can read.
GameObject& BuildBar(engine::TemplateBuilder& b) {
    auto& root = b.Canvas("Bar");
    b.Button(root, "Labelled", "PLAY", engine::Stretch());
    b.Button(root, "Empty", "", engine::Stretch());                       // a white block
    b.Button(root, "Blank", "   ", engine::Stretch());                    // only spaces
    auto& icon = b.Button(root, "Icon", "", engine::Stretch());
    b.Text(icon.gameObject(), "Glyph", "\xee\xa2\x8a", engine::Stretch());  // an icon glyph
    b.Button(root, "Pictured", "", engine::Stretch()).gameObject().GetComponent<engine::Image>()->SetSprite(Picture(true));
    // A sprite is set, yet its texture is empty, so this has to be reported although the Image is
    // not bare.
    b.Button(root, "NoPixels", "", engine::Stretch()).gameObject().GetComponent<engine::Image>()->SetSprite(Picture(false));
    b.Button(root, "Art", "", engine::Stretch())
        .gameObject()
        .GetComponent<engine::Image>()
        ->SetArt(engine::MakeArt("dot", "<svg/>", {8, 8}));
    auto& hidden = b.Button(root, "HiddenLabel", "GO", engine::Stretch());
    // The words are still there in this label and in the clear one below; the audit must judge by
    // what is shown, not by the text being non-empty.
    hidden.gameObject().FindChild("Text")->SetActive(false);
    auto& clear = b.Button(root, "ClearLabel", "GO", engine::Stretch());
    clear.gameObject().FindChild("Text")->GetComponent<engine::Text>()->SetColor(Color::Clear());
    b.Toggle(root, "Sound", "SOUND", engine::Stretch());
    b.Toggle(root, "Bare", "", engine::Stretch());
    // An inactive button still counts: it shows when it is turned on.
    b.Button(root, "LaterEmpty", "", engine::Stretch()).gameObject().SetActive(false);
    return root;
}

TEST(ControlAuditTest, ReportsTheButtonsAndTogglesThatShowNothing) {
    engine::World world;
    world.SetScreenSize({400, 300});
    engine::TemplateBuilder b;
    const GameObject& bar = BuildBar(b);
    std::vector<std::string> paths;
    for (const auto& blank : engine::FindBlankControls(bar)) paths.push_back(blank.path);
    // The list is compared in order, so blanks have to come out in the order the controls were
    // added. A control added to BuildBar may change this list and the count of seven in the next
    // test.
    EXPECT_EQ(paths, (std::vector<std::string>{"Bar/Empty", "Bar/Blank", "Bar/NoPixels", "Bar/HiddenLabel",
                                               "Bar/ClearLabel", "Bar/Bare", "Bar/LaterEmpty"}));
}

TEST(ControlAuditTest, WalksEveryRegisteredTemplate) {
    engine::World world;
    engine::Resources::ReplaceTemplate("Test/AuditBar", BuildBar);
    // The return type is spelled out because a lambda would otherwise deduce a GameObject by value
    // instead of a reference.
    engine::Resources::ReplaceTemplate("Test/AuditFine", [](engine::TemplateBuilder& b) -> GameObject& {
        auto& root = b.Canvas("Fine");
        b.Button(root, "Ok", "OK", engine::Stretch());
        return root;
    });
    std::vector<engine::BlankControl> found;
    for (auto& blank : engine::AuditRegisteredTemplates({400, 300}))
        if (blank.templatePath.starts_with("Test/Audit")) found.push_back(blank);
    // Unregistered before the first ASSERT, which would leave the test on failure and let the
    // templates leak into later ones.
    engine::Resources::UnregisterTemplate("Test/AuditBar");
    engine::Resources::UnregisterTemplate("Test/AuditFine");
    // All seven come from the bar; the template with the labelled button adds none.
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found.front().templatePath, "Test/AuditBar");
    EXPECT_EQ(found.front().path, "Bar/Empty");
    EXPECT_EQ(world.ActiveScene().roots().size(), 0u);  // the scratch world kept nothing here
}

}  // namespace
