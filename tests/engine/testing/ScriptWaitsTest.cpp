/*
 * Runs scripts against a small form under an overlay to check when a script command waits, gives
 * up or is refused. Boot puts the overlay's two times into globals, registers the form as scene 0
 * and starts it through the harness; the scene builder then hands the times to the overlay, which
 * ages on each update. The tests compare the script's status, the harness clock and the text
 * written to the output and error streams.
 */
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::ScriptStatus;

// A transition's overlay: opaque at first, then clear but still taking every tap, then gone.
// Never gone when its times are left at zero.
class Overlay : public engine::Behaviour {
public:
    float opaqueSeconds = 0;
    float goneAfterSeconds = 0;
    engine::Ref<engine::Image> blocker;

protected:
    void Update() override {
        _age += engine::Time::deltaTime();
        // Only the colour changes: the image stays active, so words under it can be seen while it
        // still takes the taps.
        if (_age >= opaqueSeconds && blocker) blocker->SetColor(engine::Color{0, 0, 0, 0});
        // Switching the whole object off is what lets taps through to the form.
        if (goneAfterSeconds > 0 && _age >= goneAfterSeconds) gameObject().SetActive(false);
    }

private:
    float _age = 0;
};

// The scene builder is given only a Scene, so the times travel in globals. They must be set before
// the harness boots, because they are read while the scene is built.
float g_opaque = 0, g_gone = 0;

// A form (a name field, a SEND button that greets the name) under an overlay.
void BuildCoveredForm(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& panel = b.Panel(canvas, "Panel", engine::Stretch());
    auto& field = b.InputField(panel, "Name", "NAME", engine::Centered(600, 100));
    auto& result = b.Text(panel, "Result", "", engine::TopBand(100));
    auto& send = b.Button(panel, "Send", "SEND", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, 120}));
    engine::Ref<engine::InputField> fieldRef(field);
    engine::Ref<engine::Text> resultRef(result);
    // The listener holds Refs and checks them at each click, so a click does nothing once the
    // field or the label is gone.
    send.onClick.Add([fieldRef, resultRef] {
        if (fieldRef && resultRef) resultRef->SetText("HELLO " + fieldRef->text());
    });
    // Active but fully transparent through its group, so a match on the text alone would wrongly
    // count it as showing.
    b.Text(panel, "Faded", "FADED WORDS", engine::TopBand(300)).gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0);

    // The tests look for the path TransitionCanvas/Overlay in messages, so these names must stay
    // as they are.
    auto& top = b.Canvas("TransitionCanvas", 100);
    auto& image = b.Image(top, "Overlay", engine::Color::FromBytes(12, 24, 48), engine::Stretch());
    auto& overlay = image.gameObject().AddComponent<Overlay>();
    overlay.blocker = &image;
    overlay.opaqueSeconds = g_opaque;
    overlay.goneAfterSeconds = g_gone;
}

struct ScriptWaitsTest : ::testing::Test {
    void Boot(float opaque, float gone) {
        g_opaque = opaque;
        g_gone = gone;
        // The registry outlives a single test, so it is emptied before scene 0 is registered and
        // again in TearDown.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Form", BuildCoveredForm);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }
    ScriptStatus Run(const std::string& script) { return runner.Run(script); }

    engine::Harness harness;
    std::ostringstream out, err;
    // Declared last because it is built from the harness and both streams, which must exist first.
    engine::ScriptRunner runner{harness, out, err};
};

// The user's road: type and tap straight after the screen shows, with no wait between.
TEST_F(ScriptWaitsTest, TypeAndTapWaitUntilTheOverlayStopsTakingTheTap) {
    Boot(0.5f, 1.5f);
    const double start = harness.Now();
    EXPECT_FALSE(harness.IsShowing("SEND")) << "under the opaque overlay";
    // Seeing is enough for waitfor: it returns at about 0.5 s, although SEND cannot be tapped
    // until 1.5 s.
    ASSERT_EQ(Run("waitfor SEND 5"), ScriptStatus::Ok) << err.str();
    EXPECT_GE(harness.Now() - start, 0.45) << "seen once the overlay cleared";
    EXPECT_FALSE(harness.IsTappable(*harness.FindTarget("SEND"))) << "the clear overlay still takes the tap";
    EXPECT_NE(harness.WhyNotTappable(*harness.FindTarget("SEND")).find("covered by TransitionCanvas/Overlay"),
              std::string::npos);

    // The type command has to sit out the overlay. The last waitfor gets 0 seconds, so the
    // greeting must follow the tap without a wait of its own.
    EXPECT_EQ(Run("type Canvas/Panel/Name ANA\ntap SEND\nwaitfor \"HELLO ANA\" 0\n"), ScriptStatus::Ok) << err.str();
    EXPECT_GE(harness.Now() - start, 1.5) << "typed only once the overlay had gone";
    EXPECT_LT(harness.Now() - start, 1.7);
}

TEST_F(ScriptWaitsTest, ATargetThatStaysCoveredStopsTheScriptNamingWhatCoversIt) {
    // With both times zero the overlay clears on its first update and stays, so SEND can be seen
    // but not tapped.
    Boot(0, 0);
    const double start = harness.Now();
    // A dump that ran would write to the output, so empty output shows that the failed tap ended
    // the script.
    EXPECT_EQ(Run("tap SEND\ndump\n"), ScriptStatus::WaitForTimedOut);
    EXPECT_NEAR(harness.Now() - start, engine::DEFAULT_WAITFOR_SECONDS, 0.1);
    EXPECT_NE(err.str().find("script line 1: \"SEND\" was not tappable after 10 s: covered by TransitionCanvas/Overlay"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "") << "the script stopped there";

    // The stream gathers the messages of all runs, so it is emptied to read the next one alone.
    err.str("");
    EXPECT_EQ(Run("type Canvas/Panel/Name ANA\n"), ScriptStatus::WaitForTimedOut);
    EXPECT_NE(err.str().find("\"Canvas/Panel/Name\" was not tappable after 10 s: covered by TransitionCanvas/Overlay"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(harness.TextOf("Canvas/Panel/Name"), "") << "nothing was typed";
    // A name that matches nothing has a status of its own, apart from the timeout of a target that
    // is covered.
    EXPECT_EQ(Run("tap NOWHERE\n"), ScriptStatus::TargetMissing);
}

TEST_F(ScriptWaitsTest, WaitforMatchesOnlyTextAPersonCanSee) {
    Boot(0, 0.1f);
    // Steps past the 0.1 s at which the overlay goes, so that only the form decides what shows.
    harness.StepSeconds(0.2);
    EXPECT_TRUE(harness.IsShowing("SEND"));
    EXPECT_FALSE(harness.IsShowing("FADED WORDS")) << "its group is transparent";
    EXPECT_EQ(Run("waitfor FADED 0.5"), ScriptStatus::WaitForTimedOut);
    harness.Find("Canvas/Panel/Send")->transform().SetAnchoredPosition({0, -5000});
    EXPECT_FALSE(harness.IsShowing("SEND")) << "moved off the screen";
}

TEST_F(ScriptWaitsTest, TimesThatNeverEndAreScriptErrorsAndTheDeadlineBoundsEveryWait) {
    Boot(0, 0);
    // 1e999 is too big for a double and becomes infinity. The negative times are finite, yet get
    // the same message.
    for (const char* bad : {"wait inf", "wait nan", "wait -1", "wait 1e999", "waitfor SEND inf", "waitfor SEND nan",
                            "waitfor SEND -2", "waitfor \"SEND\" INFINITY"}) {
        err.str("");
        EXPECT_EQ(Run(bad), ScriptStatus::ScriptError) << bad;
        EXPECT_NE(err.str().find("finite number of seconds"), std::string::npos) << bad << ": " << err.str();
    }
    const double start = harness.Now();
    // The deadline is a point on the harness clock, not a length of time.
    runner.SetDeadline(start + 2);
    // The first wait uses up the two seconds. The other two start at the deadline and must give up
    // at once, or the clock would move past start + 2.
    for (const char* endless : {"wait 1e12", "waitfor NEVER 1e12", "tap SEND"}) {
        err.str("");
        EXPECT_EQ(Run(endless), ScriptStatus::WaitForTimedOut) << endless;
        EXPECT_NEAR(harness.Now(), start + 2, 0.05) << endless;
        // The cast drops the fraction: a deadline of 2.1 is looked for as "time limit (2".
        EXPECT_NE(err.str().find("time limit (" + std::to_string(static_cast<int>(start + 2))), std::string::npos)
            << err.str();
    }
    EXPECT_EQ(Run("dump"), ScriptStatus::Ok) << "commands that take no time still run";
}

}  // namespace
