/*
 * Plays small scenes built in code as a user would, by typing, tapping, pressing and dragging, and
 * judges them by the texts, dumps and states they leave. A scene is registered at index 0 and
 * booted by a harness; input then goes through the harness or, as script text, through a runner
 * that shares it, so the scene carries over from one Run to the next. The registry is static, so
 * it is cleared before a scene is registered. The parser tests at the end need no scene.
 */
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Input.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::GameObject;

// A form: a field, a SEND button that copies the field into the result, and a back-key reader.
class Form : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Text> result;
    int backPresses = 0;
    void Update() override {
        // Key-down is read once a frame, so Back() must let a frame run before the count moves,
        // and the key must read as down in one frame only.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++backPresses;
    }
};

void BuildFormScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& panel = b.Panel(canvas, "Panel", engine::Stretch());
    auto& form = panel.AddComponent<Form>();
    form.field = &b.InputField(panel, "Name", "NAME", engine::Centered(600, 100));
    form.result = &b.Text(panel, "Result", "", engine::TopBand(100));
    auto& send = b.Button(panel, "Send", "SEND", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, 120}));
    engine::Ref<Form> ref(form);
    send.onClick.Add([ref] {
        if (ref) ref->result->SetText("HELLO " + ref->field->text());
    });
}

// A strip of six 400-pixel buttons, ONE to SIX, in a 1080-wide scroll view: FIVE and SIX start
// past its right edge.
void BuildStripScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& scroll = b.ScrollList(canvas, "Strip", engine::Centered(1080, 300), false);
    auto& content = scroll.content->gameObject();
    content.AddComponent<engine::HorizontalLayoutGroup>().SetChildControl(false, false);
    // The content grows to its children's width: six times 400 is 2400, which leaves 2400 - 1080 =
    // 1320 to scroll. The drag test checks that figure, so changing the width or number of buttons
    // changes it too.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                             engine::ContentSizeFitter::FitMode::Unconstrained);
    // The label serves as object name and as visible text, so a script can reach a button by its
    // path or by what it shows.
    for (const char* label : {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"}) b.Button(content, label, label, engine::Centered(400, 200));
}

struct HarnessTest : ::testing::Test {
    void SetUp() override {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Form", BuildFormScene);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }
    engine::Harness harness;
};

TEST_F(HarnessTest, TypeThenTapByVisibleTextReachesTheButton) {
    ASSERT_TRUE(harness.Type("Canvas/Panel/Name", "ANA"));
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Name"), "ANA");
    ASSERT_TRUE(harness.Tap("SEND"));
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Result"), "HELLO ANA");
    EXPECT_FALSE(harness.Tap("NOTHING"));
    harness.Back();
    EXPECT_EQ(harness.Find("Canvas/Panel")->GetComponent<Form>()->backPresses, 1);
}

TEST_F(HarnessTest, DumpListsActiveObjectsWithComponentsTextAndTappable) {
    const std::string dump = harness.Dump();
    // A line has four tab-separated columns: path, components, text, tappable. The button's own
    // text column is empty, hence two tabs in a row; its words belong to the Text child, whose
    // last column is empty instead.
    EXPECT_NE(dump.find("Canvas/Panel/Send\tImage,Button\t\ttappable\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Canvas/Panel/Send/Text\tText\tSEND\t\n"), std::string::npos) << dump;
    harness.Find("Canvas/Panel/Send")->SetActive(false);
    // The search is for the bare prefix, so it also proves that the child Send/Text left the dump
    // with its hidden parent.
    EXPECT_EQ(harness.Dump().find("Canvas/Panel/Send"), std::string::npos);
}

TEST_F(HarnessTest, ScriptRunsCommandsAndWaitforTimeoutExitsThree) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    const double start = harness.Now();
    EXPECT_EQ(runner.Run("# a comment\ntype Canvas/Panel/Name \"BO B\"\ntap SEND\nwaitfor \"HELLO BO B\" 1\nwait 0.5\n"),
              engine::ScriptStatus::Ok)
        << err.str();
    EXPECT_GE(harness.Now() - start, 0.5);

    const double before = harness.Now();
    // Without quotes the words are joined and a trailing number is the limit: the text is NEVER
    // SHOWN, the limit 2 seconds.
    EXPECT_EQ(runner.Run("waitfor NEVER SHOWN 2"), engine::ScriptStatus::WaitForTimedOut);
    EXPECT_NEAR(harness.Now() - before, 2.0, 0.05);
    EXPECT_NE(err.str().find("NEVER SHOWN"), std::string::npos);

    EXPECT_EQ(runner.Run("tap Missing/Path"), engine::ScriptStatus::TargetMissing);
    EXPECT_EQ(runner.Run("fly away"), engine::ScriptStatus::ScriptError);
    EXPECT_EQ(runner.Run("screenshot"), engine::ScriptStatus::ScriptError);
}

// A press shows until it is lifted: waits and screenshots keep it down; release (or the next
// tap) lifts it over its button, which then clicks once.
TEST_F(HarnessTest, PressHoldsTheButtonDownUntilReleased) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    int shots = 0;
    harness.screenshotter = [&](const std::string&) { return ++shots > 0; };
    const auto* send = harness.Find("Canvas/Panel/Send")->GetComponent<engine::Button>();
    ASSERT_EQ(runner.Run("type Canvas/Panel/Name ANA\npress SEND\nwait 0.5\nscreenshot pressed.png\n"),
              engine::ScriptStatus::Ok)
        << err.str();
    // The Run that made the press has ended, yet the button is still down; the result is empty
    // because the click comes with the lift.
    EXPECT_TRUE(send->isPressed());
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Result"), "");
    EXPECT_EQ(runner.Run("release"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_FALSE(send->isPressed());
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Result"), "HELLO ANA");

    // A tap after a press lifts the press first: two clicks, the second with the new name.
    ASSERT_EQ(runner.Run("press SEND\ntype Canvas/Panel/Name BO\ntap SEND\n"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_FALSE(send->isPressed());
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Result"), "HELLO BO");

    // The tap used up the press by lifting it, so a further release has nothing to lift and is an
    // error, not a no-op.
    EXPECT_EQ(runner.Run("release"), engine::ScriptStatus::ScriptError);
    EXPECT_NE(err.str().find("nothing is pressed"), std::string::npos);
    EXPECT_EQ(runner.Run("press Missing/Path"), engine::ScriptStatus::TargetMissing);
}

// A drag swipes from its target as a finger would: the strip follows it to the left, and what
// it brings into view takes taps.
TEST(ScriptDragTest, ADragScrollsTheStripUntilItsFarButtonTakesATap) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::RegisterScene(0, "Strip", BuildStripScene);
    engine::Harness harness;
    ASSERT_TRUE(harness.Boot(0));
    auto* six = harness.Find("Canvas/Strip/Viewport/Content/SIX");
    ASSERT_NE(six, nullptr);
    // SIX starts at 5 * 400 = 2000 from the strip's left edge, well past the 1080 in view.
    EXPECT_FALSE(harness.IsTappable(*six));
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    ASSERT_EQ(runner.Run("drag THREE 0 -400\nwait 1\n"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_FALSE(harness.IsTappable(*six)) << "a drag across a horizontal strip does not move it";
    // The finger rests before it lifts: the strip stays where it was put, without a fling.
    auto* content = harness.Find("Canvas/Strip/Viewport/Content");
    // Taken after the vertical drag and before any sideways one, so it is the resting position
    // from which both later offsets are measured.
    const float start = content->transform().WorldRect().x;
    ASSERT_EQ(runner.Run("drag THREE -800 0\n"), engine::ScriptStatus::Ok) << err.str();
    const float dropped = content->transform().WorldRect().x;
    EXPECT_LT(dropped - start, -700) << "the strip follows the finger (but for the drag threshold's first step)";
    ASSERT_EQ(runner.Run("wait 2\n"), engine::ScriptStatus::Ok);
    EXPECT_NEAR(content->transform().WorldRect().x, dropped, 1);
    EXPECT_FALSE(harness.IsTappable(*six));
    // THREE now sits at the left edge and FOUR at about 400 to 800, so this swipe starts from
    // FOUR. Together the two drags ask for about 1400, but the content ends at 1320, which puts
    // SIX at 2000 - 1320 = 680 to 1080, just inside the view.
    ASSERT_EQ(runner.Run("drag FOUR -600 0\nwait 2\n"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_NEAR(content->transform().WorldRect().x - start, -1320, 1) << "the strip stops at its end";
    EXPECT_TRUE(harness.IsTappable(*six)) << harness.WhyNotTappable(*six);
    EXPECT_EQ(runner.Run("drag Canvas/Missing -100 0"), engine::ScriptStatus::TargetMissing);
    engine::SceneManager::ClearRegistry();
}

TEST(ScriptParseTest, DragTakesATargetAndTwoDistances) {
    const auto parsed = engine::ParseScript("drag \"PLAY NOW\" -850.5 12\ndrag Strip/Content 0 10000\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, engine::ScriptCommand::Kind::Drag);
    EXPECT_EQ(parsed.commands[0].target, "PLAY NOW");
    EXPECT_DOUBLE_EQ(parsed.commands[0].dx, -850.5);
    EXPECT_DOUBLE_EQ(parsed.commands[0].dy, 12);
    EXPECT_DOUBLE_EQ(parsed.commands[1].dy, 10000);
    // These fail for too few or too many arguments, a word in place of a number, a distance beyond
    // the limit (10000 passes above, 10000.5 does not), or a value that is not finite.
    for (const char* bad : {"drag", "drag Strip", "drag Strip 10", "drag Strip 10 20 30", "drag Strip left 0",
                            "drag Strip 0 10000.5", "drag Strip -1e9 0", "drag Strip nan 0", "drag Strip 0 inf"})
        EXPECT_FALSE(engine::ParseScript(bad).error.empty()) << bad;
}

TEST(ScriptParseTest, QuotesSecondsAndErrors) {
    // A trailing number is the limit only when text stands before it: "Welcome home 5" waits 5
    // seconds, while a lone 7 is the text and gets the default limit. In the type line a backslash
    // keeps a quote inside the quoted argument.
    auto parsed = engine::ParseScript("waitfor Welcome home 5\nwaitfor 7\ntype Form/Email \"a \\\"b\\\"\"\nback\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].target, "Welcome home");
    EXPECT_DOUBLE_EQ(parsed.commands[0].seconds, 5);
    EXPECT_EQ(parsed.commands[1].target, "7") << "a lone number is the text";
    EXPECT_DOUBLE_EQ(parsed.commands[1].seconds, engine::DEFAULT_WAITFOR_SECONDS);
    EXPECT_EQ(parsed.commands[2].text, "a \"b\"");
    for (const char* bad : {"wait", "wait -1", "wait x", "tap", "press", "release now", "type OnlyTarget", "back now",
                            "dump x", "tap \"open"})
        EXPECT_FALSE(engine::ParseScript(bad).error.empty()) << bad;
}

// No wait outlasts a day, however long the script asks for; a time that is no number says so.
TEST(ScriptParseTest, WaitsAreCappedAtADay) {
    // A day is 24 * 60 * 60 = 86400 seconds. Longer times are cut, not refused: 86400.5 becomes
    // 86400, while 86399.5 passes unchanged. 1e308 is still finite as a double, so it is cut as
    // well.
    const struct {
        const char* line;
        double seconds;
    } cases[] = {
        {"wait 1e308", 86400},          {"wait 86400.5", 86400},      {"wait 86400", 86400},
        {"wait 86399.5", 86399.5},      {"wait 0", 0},                {"waitfor READY 1e308", 86400},
        {"waitfor READY 90000", 86400}, {"waitfor READY 0.25", 0.25},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::ParseScript(c.line);
        ASSERT_TRUE(parsed.error.empty()) << c.line << ": " << parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
        EXPECT_DOUBLE_EQ(parsed.commands[0].seconds, c.seconds) << c.line;
    }
    EXPECT_EQ(engine::ParseScript("wait soon").error, "line 1: wait needs a number of seconds, not \"soon\"");
    EXPECT_EQ(engine::ParseScript("\nwait -0.5").error,
              "line 2: wait needs a finite number of seconds, not negative: \"-0.5\"");
}

}  // namespace
