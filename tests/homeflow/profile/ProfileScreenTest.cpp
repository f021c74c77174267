/*
 * Opens the profile screen on a served user record and checks its header, its achievement list,
 * the guest's prompt, the team panel and the change-password form. Replies and the stored team
 * list are set up before the screen opens, because opening it is what loads them. After that the
 * tests call the views' own actions, let some frames pass so that replies can arrive, and read the
 * texts, the shared user record or the requests sent. Views that close after a success are
 * destroyed, so later checks look them up again or hold a reference that can tell.
 */
#include "tests/home/AccountScreensFixture.h"

#include "src/base/FileEncryptor.h"
#include "src/core/DataHandler.h"
#include "src/home/profile/ProfileTeamEditPanel.h"
#include "src/home/settings/ChangePasswordView.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/home/achievements/AchievementCell.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/profile/ProfileView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::testing {
namespace {

// Ten achievements; the third is the first with a tier ready to claim.
std::string Achievements() {
    // Only the third can be claimed: a1 stands at 3 of 10 and is not enabled, a2 is enabled but
    // already claimed, a3 is enabled and unclaimed.
    std::string list = R"({"achievement_id":"a1","name":"Collector","tiers":[{"tier_type":"bronze","u_activity_count":3,"activity_count":10}]},
        {"achievement_id":"a2","name":"Trader","tiers":[{"tier_type":"bronze","claimed":true,"enabled":true}]},
        {"achievement_id":"a3","name":"Opener","tiers":[{"tier_type":"silver","enabled":true,"u_activity_count":5,"activity_count":5}]})";
    // The rest are claimable as well, so a search that took the last match instead of the first
    // would not stop at index 2.
    for (int i = 4; i <= 10; ++i)
        list += R"(,{"achievement_id":"a)" + std::to_string(i) + R"(","name":"More","tiers":[{"tier_type":"gold","enabled":true}]})";
    return R"({"achievements":[)" + list + "]}";
}

class ProfileScreenTest : public AccountScreensTest {};

TEST_F(ProfileScreenTest, TheRecordFillsTheHeaderAndTheAchievementsScrollToTheClaimableOne) {
    Reply(engine::HttpMethod::Get, ACHIEVEMENTS_URL, Envelope(Achievements()));
    ProfileView* view = Open<ProfileView>(SceneType::ProfileScene);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->coinsText->text(), "1.0M");
    EXPECT_EQ(view->cardsText->text(), "42");
    EXPECT_EQ(view->xpText->text(), "1200");
    EXPECT_EQ(view->tradesText->text(), "3");
    // The 4 fits neither the ten rows nor the single claimed tier in the list: the count comes
    // from the user record.
    EXPECT_EQ(view->achievementsText->text(), "4");
    EXPECT_EQ(view->nickNameText->text(), "ACE");
    EXPECT_EQ(view->teamNameText->text(), "NEW ENGLAND MINUTEMEN");
    const auto rows = view->achievementContent->GetComponentsInChildren<AchievementCell>();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->title->text(), "COLLECTOR");
    EXPECT_EQ(rows[2]->title->text(), "OPENER");
    EXPECT_EQ(rows[0]->content->childCount(), 1);  // one badge per tier
    EXPECT_EQ(view->index, 2);
    // The rows are 380 high: the third begins 760 down the list.
    EXPECT_FLOAT_EQ(rows[2]->transform().anchoredPosition().y, -760);
    // Moving the content up by the third row's offset, 2 x 380 = 760, brings that row to the top
    // of the view.
    EXPECT_FLOAT_EQ(view->achievementContent->transform().anchoredPosition().y, 760);
    EXPECT_FALSE(view->noAchievements->activeSelf());

    // A claim made on a pop-up reaches the count and the row without a new list.
    const int lists = CountRequests(ACHIEVEMENTS_URL);
    // The id picks the row and the tier type the badge in it: a3 and silver lead to the first tier
    // of rows[2].
    AchievementController::Instance()->ClaimAction.Raise("a3", "silver");
    EXPECT_EQ(view->achievementsText->text(), "5");
    EXPECT_TRUE(rows[2]->dataModel.tiers[0].claimed);
    // Gives a reload the chance to go out; without these frames the unchanged count would prove
    // little.
    Frames();
    EXPECT_EQ(CountRequests(ACHIEVEMENTS_URL), lists);
    // A score update writes the number in full, while the record's coins were shortened to 1.0M on
    // opening.
    view->OnScoreUpdate(CommonRewardType::Coins, 1000000);
    EXPECT_EQ(view->coinsText->text(), "1000000");
}

TEST_F(ProfileScreenTest, AnEmptyAchievementListShowsItsPlaceholder) {
    Reply(engine::HttpMethod::Get, ACHIEVEMENTS_URL, Envelope(R"({"achievements":[]})"));
    ProfileView* view = Open<ProfileView>(SceneType::ProfileScene);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->noAchievements->activeSelf());
    // -1 means that no row can be claimed; an index of 0 would stand for the first row.
    EXPECT_EQ(view->index, -1);
}

TEST_F(ProfileScreenTest, AGuestGetsTheSignUpPromptInsteadOfTheAvatarPicker) {
    ProfileView* view = Open<ProfileView>(SceneType::ProfileScene, AccountUser("Guest"));
    ASSERT_NE(view, nullptr);
    view->OnEditAction();
    Frames();
    // The prompt takes the picker's place, so the test looks for both: no picker, and an alert
    // showing.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ProfilePicSelectionPicker>(), nullptr);
    EXPECT_TRUE(ShowingAlert().has_value());
}

TEST_F(ProfileScreenTest, TheTeamListMarksTheUsersTeamAndStoresTheChoice) {
    // Written through FileEncryptor, as the stored list is kept in its format, and before the
    // profile opens, so that the team's name can be found.
    FileEncryptor::Write(Config().TeamsInfoPath(), R"({"list":[{"id":1,"teamId":"T1","name":"Minutemen","market":"New England"},
        {"id":2,"teamId":"T2","name":"Comets","market":"Houston"}]})");
    // The record's team_id is the list's numeric id as text, not its teamId: "1" stands for the
    // team with id 1 and teamId T1.
    ProfileView* view = Open<ProfileView>(SceneType::ProfileScene, AccountUser("Email", R"(,"team_id":"1")"));
    ASSERT_NE(view, nullptr);
    view->OnTeamEditAction();
    Frames();
    auto* panel = engine::GameObject::FindObjectOfType<TeamEditPanelView>();
    ASSERT_NE(panel, nullptr);
    const auto cells = panel->content->GetComponentsInChildren<TeamCell>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->selected->activeSelf());
    EXPECT_FALSE(cells[1]->selected->activeSelf());
    EXPECT_FLOAT_EQ(cells[1]->gameObject().transform().anchoredPosition().y, -TeamEditPanelView::TEAM_ROW);
    // Nothing has been changed yet: the user's present team is marked, and there is nothing to
    // save.
    EXPECT_FALSE(panel->saveButton->interactable());
    cells[1]->TapAction();
    // The choice is exclusive, so tapping one cell has to clear the mark on the other.
    EXPECT_FALSE(cells[0]->selected->activeSelf());
    EXPECT_TRUE(cells[1]->selected->activeSelf());
    Reply(engine::HttpMethod::Put, UPDATE_USER_URL, R"({"status":200,"message":"ok","timestamp":"1"})");
    panel->OnSaveAction();
    Frames(6);
    EXPECT_EQ(hub->Data()->userDataModel->team_id, "2");
    // The stored name is the market and the name joined in capitals: Houston and Comets give
    // HOUSTON COMETS.
    EXPECT_EQ(hub->Data()->userDataModel->fav_team, "HOUSTON COMETS");
    EXPECT_EQ(view->teamNameText->text(), "HOUSTON COMETS");
    // A successful save destroys the panel, so panel and cells must not be used after the frames
    // above.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<TeamEditPanelView>(), nullptr);
}

// The change-password form as the settings open it, in the profile's scene.
class ChangePasswordTest : public AccountScreensTest {
protected:
    // The profile is opened first because the form needs a running scene to live in. The frames
    // let the new object start before its fields are used. The returned reference is good only
    // until the form closes.
    ChangePasswordView& Form() {
        Open<ProfileView>(SceneType::ProfileScene);
        auto* root = engine::Resources::Instantiate(ChangePasswordView::TEMPLATE_PATH);
        Frames();
        return *root->GetComponent<ChangePasswordView>();
    }
    static std::string Message(const ChangePasswordView& form) {
        // A hidden message counts as none, so text left over from an earlier refusal is not taken
        // for a current one.
        return form.go_errorMessage->activeSelf() ? form.go_errorMessage->GetComponentInChildren<engine::Text>()->text() : "";
    }
};

TEST_F(ChangePasswordTest, AnEmptyFormReportsOnlyTheOldPassword) {
    ChangePasswordView& form = Form();
    // All three fields are empty, yet only the first is outlined: the checks stop at the first
    // failure.
    form.OnSaveAction();
    EXPECT_EQ(Message(form), "Please enter the old password");
    EXPECT_TRUE(form.outlines[0]->activeSelf());
    EXPECT_FALSE(form.outlines[1]->activeSelf());
    EXPECT_FALSE(form.outlines[2]->activeSelf());
}

TEST_F(ChangePasswordTest, AShortNewPasswordIsRefusedOnSaveAndNothingIsSent) {
    ChangePasswordView& form = Form();
    form.oldPassword->SetText("old-pass");
    // Four characters, one below the minimum of 5. The confirmation matches, so the length is the
    // only thing to refuse.
    form.newPassword->SetText("abcd");
    form.confirmNewPassword->SetText("abcd");
    form.OnSaveAction();
    EXPECT_EQ(Message(form), "Password should have 5 to 20 characters & no space allowed");
    EXPECT_EQ(CountRequests("http://test/auth/updatePassword"), 0);
    // Both lengths are now allowed, 5 and 6, so the check gets past the length and reaches the
    // comparison.
    form.confirmNewPassword->SetText("abcde");
    form.newPassword->SetText("abcdef");
    form.OnSaveAction();
    EXPECT_EQ(Message(form), "Password doesn't match with confirm password, Please check.");
}

TEST_F(ChangePasswordTest, ARefusedChangeKeepsTheFormAndASuccessClosesIt) {
    ChangePasswordView& form = Form();
    // Turns false once the object is destroyed. After a success form refers to a dead object, so
    // the last check asks root instead.
    const engine::Ref<engine::GameObject> root(&form.gameObject());
    const std::string url = Config().remoteConfigURLForLogin + "/updatePassword";
    Reply(engine::HttpMethod::Post, url, R"({"status":400,"message":"Old password is wrong","timestamp":"1"})");
    form.oldPassword->SetText("old-pass");
    form.newPassword->SetText("new-pass1");
    form.confirmNewPassword->SetText("new-pass1");
    form.OnSaveAction();
    Frames(5);
    // Stops the test if the refusal closed the form, before the next line reads from it.
    ASSERT_TRUE(root);
    EXPECT_EQ(form.newPassword->text(), "new-pass1");
    // The confirmation is compared on the client and not sent.
    EXPECT_EQ(BodyOf(url), R"({"oldPassword":"old-pass","newPassword":"new-pass1"})");
    // Takes the place of the refusal at the same address, and the second save goes out with the
    // texts still in the form.
    Reply(engine::HttpMethod::Post, url, R"({"status":200,"message":"Password changed","timestamp":"1"})");
    form.OnSaveAction();
    Frames(5);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace game::testing
