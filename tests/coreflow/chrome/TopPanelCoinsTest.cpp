/*
 * Follows the coin text in the top bar while a gain or a deduction is counted through. A test sets
 * the three inputs with Prepare, then starts the count either directly or through the animator's
 * daily clip, and Watch records each new text until the completion event arrives. The recorded
 * texts show the size of the steps and the exact end value, and the times show their pace.
 */
#include "core/chrome/ChromeFixture.h"

#include "engine/ui/Canvas.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

class TopPanelCoinsTest : public ChromeTest {
protected:
    void SetUp() override {
        UseReadyScreens({"HomePanel"});
        ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
        bar = Bar();
        ASSERT_NE(bar, nullptr);
        // The handle is a member so that the subscription lasts for the whole test and not just
        // for SetUp.
        completed = bar->OnCoinsCountCompleted.Subscribe([this] { ++completions; });
    }

    // The coin texts shown, in order, until the count has completed (or 3 s have passed),
    // with the time each first showed.
    struct Shown {
        std::vector<std::string> texts;
        std::vector<double> times;
    };
    // The text is read once per step, so two changes in one frame count as the later one. Within a
    // step the text is looked at before the completion, which keeps the final value in the list.
    // The completions counter is not reset, so a second call in the same test would end straight
    // away.
    Shown Watch(double seconds = 3) {
        Shown shown;
        const double start = harness.Now();
        std::string last = bar->coinsText->text();
        const bool completed = harness.StepUntil(
            [&] {
                if (bar->coinsText->text() != last) {
                    last = bar->coinsText->text();
                    shown.texts.push_back(last);
                    shown.times.push_back(harness.Now() - start);
                }
                return completions > 0;
            },
            seconds);
        EXPECT_TRUE(completed) << "the coin count completed within " << seconds << " s";
        return shown;
    }
    // toAdd carries the sign: a deduction is passed as a negative amount together with the flag.
    void Prepare(int total, int toAdd, bool deduction) {
        bar->coinsTotalCount = total;
        bar->coinsToAdd = toAdd;
        bar->isCoinsDeduction = deduction;
    }

    TopPanel* bar = nullptr;
    int completions = 0;
    engine::Subscription completed;
};

TEST_F(TopPanelCoinsTest, CoinsShowPlainUpToTenMillionAndMillionsAbove) {
    // Ten million itself is still written out, and one coin more switches to millions with one
    // decimal: 12340000 becomes "12.3M" and 15550000 becomes "15.6M".
    const struct {
        int coins;
        const char* shown;
    } cases[] = {
        {0, "0"}, {750, "750"}, {10000000, "10000000"}, {10000001, "10.0M"}, {12340000, "12.3M"}, {15550000, "15.6M"},
    };
    for (const auto& c : cases) {
        bar->UpdateCoinsDisplay(c.coins);
        EXPECT_EQ(bar->coinsText->text(), c.shown) << c.coins;
    }
}

TEST_F(TopPanelCoinsTest, AGainCountsUpInTenStepsAndEndsWithTheRemainder) {
    // A tenth of 37 in whole coins is 3, so the steps run 1003, 1006 and so on up to 1030. The 7
    // left over are added at the end, giving 1037.
    Prepare(1000, 37, false);
    bar->OnDailyCoinsMoveAnimCompleted();
    const Shown shown = Watch();
    // The tenth step (1030) and the end show in the same frame.
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"1003", "1006", "1009", "1012", "1015", "1018", "1021", "1024",
                                                     "1027", "1037"}));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(shown.times.size(), 10u);
    EXPECT_GE(shown.times[0], 0.048 - 1e-6) << "0.008 s, then the first 0.04 s step";
    // The small tolerance allows for rounding in the clock's sums.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GE(shown.times[i] - shown.times[i - 1], 0.04 - 1e-6) << i;
}

TEST_F(TopPanelCoinsTest, ADeductionCountsDownByTheAmountTakenAway) {
    // 250 divides evenly into ten steps of 25, so the tenth step already reaches 750 and the end
    // adds no new text.
    Prepare(1000, -250, true);
    bar->OnDailyCoinsMoveAnimCompleted();
    const Shown shown = Watch();
    EXPECT_EQ(shown.texts,
              (std::vector<std::string>{"975", "950", "925", "900", "875", "850", "825", "800", "775", "750"}))
        << "the last step already shows the end; the remainder is 0";
    EXPECT_EQ(bar->coinsText->text(), "750");
    EXPECT_EQ(bar->coinsToAdd, 250) << "negated: the amount taken away";
    EXPECT_EQ(completions, 1);
}

TEST_F(TopPanelCoinsTest, TheRunningCountNeverShowsANegativeTotal) {
    // Steps of 25 give 35, then 10, then -15, which is shown as 0. Repeated zeros are not new
    // texts, so four entries remain, the last being 60 - 253 = -193.
    Prepare(60, -253, true);
    bar->OnDailyCoinsMoveAnimCompleted();
    const Shown shown = Watch();
    ASSERT_EQ(shown.texts.size(), 4u);
    EXPECT_EQ(shown.texts[0], "35");
    EXPECT_EQ(shown.texts[1], "10");
    EXPECT_EQ(shown.texts[2], "0") << "every later step shows 0";
    EXPECT_EQ(shown.texts[3], "-193") << "the end is the exact total";
}

TEST_F(TopPanelCoinsTest, TheDailyStartClipCountsThenTheBarReturnsToIdle) {
    // A canvas the coin fly-in put on the coins' holder goes at the end.
    bar->coinsText->gameObject().parent()->AddComponent<engine::Canvas>();
    Prepare(500, 40, false);
    // Only the trigger is set here. The count must be started by the clip itself, which is why the
    // first text may not appear before 0.5 s.
    bar->animator->SetTrigger(TopPanel::DAILY_START_TRIGGER);
    const Shown shown = Watch();
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_EQ(shown.texts.front(), "504");
    EXPECT_EQ(shown.texts.back(), "540");
    EXPECT_GE(shown.times.front(), 0.5) << "the count starts at the end of the clip";
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(harness.StepUntil([&] { return bar->animator->IsInState(TopPanel::IDLE_TRIGGER); }, 2));
    EXPECT_EQ(bar->coinsText->gameObject().parent()->GetComponent<engine::Canvas>(), nullptr);
    // A further second gives a repeated count the chance to show itself.
    harness.StepSeconds(1);
    EXPECT_EQ(bar->coinsText->text(), "540");
    EXPECT_EQ(completions, 1) << "one clip, one count";
}

TEST_F(TopPanelCoinsTest, ALeftOverIdleTriggerDoesNotCutTheNextCount) {
    harness.StepSeconds(1.5);  // the launch animation has asked for "Idle"
    // The trigger is set while the bar may already be idle, so it can still be waiting when the
    // daily clip begins. The count must run to 100 + 10 = 110 all the same.
    bar->animator->SetTrigger(TopPanel::IDLE_TRIGGER);
    Prepare(100, 10, false);
    bar->animator->SetTrigger(TopPanel::DAILY_START_TRIGGER);
    Watch();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar->coinsText->text(), "110");
}

}  // namespace
}  // namespace game::testing
