/*
 * Walks from the settings list to the terms screen and from there to the FAQ list, the FAQ page
 * and the privacy policy. OpenTerms is the common first step, and the pages behind it are reached
 * by tapping buttons by their labels. The two web pages are fetched through the fake client, so
 * their replies are scripted before the page is opened. Links that leave the app are recorded by
 * the shared URL opener and not launched.
 */
#include "tests/home/AccountScreensFixture.h"

#include "src/home/settings/FAQTableView.h"
#include "src/home/settings/SettingsPageViews.h"
#include "src/home/settings/SettingsTableView.h"
#include "src/home/settings/SettingsTermsView.h"
#include "src/home/settings/SettingsView.h"

#include "engine/device/UrlOpener.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char PRIVACY_URL[] = "http://test/pages/privacy-policy";
constexpr char FAQ_URL[] = "http://test/pages/faq";

// From the settings list to the terms screen, as a person gets there.
class SettingsPagesTest : public AccountScreensTest {
protected:
    SettingsPagesTest() {
        AppConfig config = Config();
        config.privacyPolicyUrl = PRIVACY_URL;
        config.faqUrl = FAQ_URL;
        AppConfig::SetInstance(config);
        // With launching off, no browser starts on the test machine, while the opener still lists
        // the addresses it was given.
        engine::UrlOpener::Instance().SetLaunchEnabled(false);
    }
    void OpenTerms() {
        SettingsView* settings = Open<SettingsView>(SceneType::SettingsScene);
        ASSERT_NE(settings, nullptr);
        // Calls the list's action directly instead of tapping the row, since the row itself is not
        // under test here.
        settings->settingsTableView->OnTapAction(SettingsTableView::TermsOfService);
        Frames();
        ASSERT_NE(engine::GameObject::FindObjectOfType<TermsOfUseView>(), nullptr);
    }
    // Finds a target by its visible label and then runs a full second, long enough for a page to
    // open, load and finish its 0.4 s fade.
    void TapButton(const std::string& label) {
        engine::GameObject* button = harness.FindTarget(label);
        ASSERT_NE(button, nullptr) << label;
        TapOn(*button);
        harness.StepSeconds(1);
    }
    // Empty entries and cells without a question are left out, so the number of cells is checked
    // separately.
    static std::vector<std::string> Questions(const FAQTableView& list) {
        std::vector<std::string> questions;
        for (const auto& cell : list.cells)
            if (cell && cell->questionText) questions.push_back(cell->questionText->text());
        return questions;
    }
};

// The terms are laid out at twice their shown size and drawn at half scale: a frame after the
// screen opens, the scroll content is half the text box, and the text is shown whole in it.
TEST_F(SettingsPagesTest, TheTermsScrollContentIsHalfTheTermsTextBox) {
    OpenTerms();
    Frames(2);
    auto* terms = engine::GameObject::FindObjectOfType<TermsOfUseView>();
    ASSERT_NE(terms, nullptr);
    ASSERT_TRUE(terms->textTrans);
    ASSERT_TRUE(terms->textParentTrans);
    const engine::Vector2 text = terms->textTrans->sizeDelta();
    EXPECT_FLOAT_EQ(text.x, 2000);  // the 1000 between the margins, twice over
    EXPECT_GT(text.y, 0);
    const engine::Vector2 content = terms->textParentTrans->sizeDelta();
    // sizeDelta leaves the scale out: the text box reads 2000 wide and the content 1000. WorldRect
    // includes it, which is why the two heights below must agree without a factor.
    EXPECT_FLOAT_EQ(content.x, text.x * 0.5f);
    EXPECT_FLOAT_EQ(content.y, text.y * 0.5f);
    // The half-scale text fills the content, no more.
    EXPECT_NEAR(terms->textTrans->WorldRect().height, terms->textParentTrans->WorldRect().height, 1);
    EXPECT_TRUE(harness.IsShowing(terms->textTrans->GetComponent<engine::Text>()->text()));
}

TEST_F(SettingsPagesTest, TheFaqListShowsItsQuestionsInOrderAndOpensAnAnswerByItsButton) {
    OpenTerms();
    TapButton("FAQ");
    auto* list = engine::GameObject::FindObjectOfType<FAQTableView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cells.size(), 5u);
    EXPECT_EQ(Questions(*list).front(), "How do I open a pack?");
    EXPECT_EQ(Questions(*list).back(), "I lost my progress. What now?");
    // A middle row, so that a neighbour can be checked to stay closed.
    FAQCellItem& cell = *list->cells[2];
    EXPECT_EQ(cell.answerText->text(), "Claim the daily coins at home, keep your login streak, finish quests and spin the wheel.");
    const float question = cell.questionText->preferredHeight();
    // Both heights are read while the row is closed, as the values to compare with after each tap.
    const float closed = cell.layoutElement->preferredHeight();
    // The layout height is what makes the row grow. With a question 30 high and an answer 60 high,
    // the closed row is 30 + 20 = 50, the open one 50 + 60 + 10 = 120, and the answer hangs at
    // -30, just below the question.
    EXPECT_FLOAT_EQ(closed, question + 20);
    EXPECT_FALSE(cell.answer_rectTrans->activeSelf());

    engine::GameObject* button = cell.gameObject().FindChild("ToggleButton");
    ASSERT_NE(button, nullptr);
    TapOn(*button);
    EXPECT_TRUE(cell.answer_rectTrans->activeSelf());
    EXPECT_TRUE(harness.IsShowing(cell.answerText->text()));
    EXPECT_EQ(cell.buttonImage->text(), cell.onDisableSprite);
    EXPECT_FLOAT_EQ(cell.layoutElement->preferredHeight(), closed + cell.answerText->preferredHeight() + 10);
    EXPECT_FLOAT_EQ(cell.answer_rectTrans->transform().anchoredPosition().y, -question);
    // The other rows stay closed.
    EXPECT_FALSE(list->cells[1]->answer_rectTrans->activeSelf());

    // A second tap must bring back the exact closed height, so nothing of the answer may remain in
    // the sum.
    TapOn(*button);
    EXPECT_FALSE(cell.answer_rectTrans->activeSelf());
    EXPECT_EQ(cell.buttonImage->text(), cell.onEnableSprite);
    EXPECT_FLOAT_EQ(cell.layoutElement->preferredHeight(), closed);
}

TEST_F(SettingsPagesTest, ThePrivacyPolicyIsReadInTheAppAndItsLinkOpensTheBrowser) {
    // The page holds a title, a script and two kinds of link, so that one reply shows what is
    // kept, what is dropped and what can be tapped.
    Reply(engine::HttpMethod::Get, PRIVACY_URL,
          "<html><head><title>Privacy policy</title><script>x()</script></head><body><p>We keep your cards.</p>"
          "<p><a href=\"https://help.example/privacy\">The full policy</a> or <a href=\"javascript:alert(1)\">not this</a></p>"
          "</body></html>");
    OpenTerms();
    // The opener is shared and may hold earlier addresses, so the test compares with this count.
    const std::size_t opened = engine::UrlOpener::Instance().Opened().size();
    TapButton("PRIVACY POLICY");
    auto* page = engine::GameObject::FindObjectOfType<PrivacyPolicyView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CountRequests(PRIVACY_URL), 1);
    EXPECT_TRUE(page->Loaded());
    EXPECT_EQ(page->pageTitle->text(), "Privacy policy");
    // Each paragraph becomes a line and links keep only their words, while the title goes to its
    // own field and the script leaves no trace.
    EXPECT_EQ(page->pageText->text(), "We keep your cards.\nThe full policy or not this");
    EXPECT_FLOAT_EQ(page->box->alpha(), 1);  // faded in within its 0.4 s
    EXPECT_TRUE(harness.IsShowing("We keep your cards.\nThe full policy or not this"));
    EXPECT_EQ(engine::UrlOpener::Instance().Opened().size(), opened);  // nothing left the app

    TapButton("The full policy");
    ASSERT_EQ(engine::UrlOpener::Instance().Opened().size(), opened + 1);
    EXPECT_EQ(engine::UrlOpener::Instance().Opened().back(), "https://help.example/privacy");
    // The words of the javascript link are on the page but give no tap target, unlike those of the
    // https link.
    EXPECT_EQ(harness.FindTarget("not this"), nullptr);
}

TEST_F(SettingsPagesTest, TheFaqPageOpensFromTheListAndAFailedOneSaysSo) {
    // Scripted as plain text with status 404, before the page asks for it.
    http->Script(engine::HttpMethod::Get, FAQ_URL, engine::FakeReply::Text("gone", 404));
    OpenTerms();
    TapButton("FAQ");
    TapButton("MORE ANSWERS");
    auto* page = engine::GameObject::FindObjectOfType<FAQWebView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CountRequests(FAQ_URL), 1);
    EXPECT_FALSE(page->Loaded());
    // The page shows its own message and not the body of the failed reply.
    EXPECT_EQ(page->pageText->text(), InAppPageView::FAILED_TEXT);
    EXPECT_NE(page->pageText->text().find("gone"), 0u);
    EXPECT_TRUE(harness.IsShowing(InAppPageView::FAILED_TEXT));
}

}  // namespace
}  // namespace game::testing
