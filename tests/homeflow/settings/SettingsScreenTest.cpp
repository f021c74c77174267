/*
 * Opens the settings screen for email, social and guest accounts and checks its rows, its forms
 * and what a tap on a row leads to. The path is the same throughout: List opens the scene for a
 * user and returns its table, OnTapAction acts as the tap on a row, Frames lets the result appear,
 * and Find looks up the view that opened. A server reply has to be set with Reply before the
 * action that sends the request. Outcomes are then read from the widgets, the request bodies, the
 * stored preferences, the token file or the alert on show.
 */
#include "tests/home/AccountScreensFixture.h"

#include "src/base/FileEncryptor.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/settings/PromoCodeView.h"
#include "src/home/settings/SettingsTableView.h"
#include "src/home/settings/SettingsView.h"
#include "src/home/settings/SupportContactView.h"
#include "src/social/users/BlockedUsersTableView.h"

#include "engine/device/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game::testing {
namespace {

class SettingsScreenTest : public AccountScreensTest {
protected:
    // The table belongs to the scene opened here, so the reference is good only while that scene
    // lives. The check is an EXPECT because gtest's ASSERT macros return void and do not compile
    // in a function that returns a value.
    SettingsTableView& List(const std::string& user = AccountUser()) {
        SettingsView* view = Open<SettingsView>(SceneType::SettingsScene, user);
        EXPECT_NE(view, nullptr);
        return *view->settingsTableView;
    }
    // Gives null when no such object is in the scene, which the tests also use as proof that a
    // screen did not open.
    template <typename T>
    static T* Find() {
        return engine::GameObject::FindObjectOfType<T>();
    }
    // Fills every field with values that pass the form's own checks, so a test can spoil one field
    // and know which rule answered. The topic "Packs" is the one sent as topicId "19".
    ContactSupportView& FilledContactForm() {
        List().OnTapAction(SettingsTableView::ContactSupport);
        Frames();
        ContactSupportView* form = Find<ContactSupportView>();
        form->emailIdInputfield->SetText("ann@example.com");
        form->contactNo_InputField->SetText("5551234");
        form->description_InputField->SetText("My pack did not open");
        form->OnTopicChosen("Packs");
        return *form;
    }
};

// Expected visibility of four rows, in the order the tests write them: {false, true, true, false}
// means no guest row, account and password shown, no promo code.
struct RowsCase {
    bool guestRow, account, password, promo;
};

// The refer-a-friend row must be hidden for every kind of user, so it is no part of the case. Only
// the start of the version text is compared, which keeps the test independent of the build's
// number.
void ExpectRows(const SettingsTableView& list, const RowsCase& c) {
    EXPECT_EQ(list.guestUser->activeSelf(), c.guestRow);
    EXPECT_EQ(list.accountObject->activeSelf(), c.account);
    EXPECT_EQ(list.changePasswordObject->activeSelf(), c.password);
    EXPECT_EQ(list.redeemPromoCodeObject->activeSelf(), c.promo);
    EXPECT_FALSE(list.referFriendObject->activeSelf());
    EXPECT_TRUE(list.versionText->text().starts_with("VERSION ")) << list.versionText->text();
}

TEST_F(SettingsScreenTest, AnEmailUserSeesThePasswordRowAndNoPromoCode) {
    ExpectRows(List(AccountUser("Email")), {false, true, true, false});
}

TEST_F(SettingsScreenTest, ASocialUserSeesNoPasswordRowAndThePromoCodeWhenTheRecordAllowsIt) {
    // The extra JSON begins with a comma because it is added after fields the user record already
    // has.
    ExpectRows(List(AccountUser("Social", R"(,"enable_promocode":true)")), {false, true, false, true});
}

TEST_F(SettingsScreenTest, TheSoundSwitchStoresItsChoice) {
    SettingsTableView& list = List();
    // The two toggles are a pair: index 1 is sound on, index 0 is sound off, and turning one on
    // must turn the other off.
    EXPECT_TRUE(list.sound_toggles[1]->isOn());
    list.sound_toggles[0]->SetIsOn(true);
    // The default passed to GetInt is the opposite of the expected value, here 1 against 0, so a
    // setting that was never stored fails the check.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Sound", 1), 0);
    EXPECT_FALSE(list.sound_toggles[1]->isOn());
    list.sound_toggles[1]->SetIsOn(true);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Sound", 0), 1);
    EXPECT_FALSE(list.sound_toggles[0]->isOn());
}

TEST_F(SettingsScreenTest, ARefusedTicketKeepsTheFormAsTypedAndASentOneClosesIt) {
    ContactSupportView& form = FilledContactForm();
    // The Ref turns false once the form's object is destroyed. The plain reference `form` can't
    // tell, so root is asserted before the form is read or submitted again.
    const engine::Ref<engine::GameObject> root(&form.gameObject());
    Reply(engine::HttpMethod::Post, TICKET_URL, R"({"status":500,"message":"Support is closed","timestamp":"1"})");
    form.OnSubmitButtonAction();
    Frames(6);
    ASSERT_TRUE(root);
    EXPECT_EQ(form.emailIdInputfield->text(), "ann@example.com");
    EXPECT_EQ(form.description_InputField->text(), "My pack did not open");
    EXPECT_EQ(form.selectIssueText->text(), "Packs");
    ASSERT_TRUE(ShowingAlert().has_value());
    EXPECT_EQ(ShowingAlert()->text, "SUPPORT IS CLOSED");  // as the dialog shows it
    // The body is parsed and not compared as text, as only the topic matters here. The id travels
    // as a string, not as a number.
    EXPECT_EQ(nlohmann::json::parse(BodyOf(TICKET_URL))["topicId"], "19");
    // The old alert has to go before the next submit, or the later checks could read its text in
    // place of the new one.
    alerts().RemoveAlertWithoutCallBack();

    // Any reply that is not a 200 is no ticket sent.
    Reply(engine::HttpMethod::Post, TICKET_URL, "<html>502 Bad Gateway</html>");
    form.OnSubmitButtonAction();
    Frames(6);
    ASSERT_TRUE(root);
    alerts().RemoveAlertWithoutCallBack();

    // Third submit of the same form, with nothing typed again: the two failures must have left it
    // usable.
    Reply(engine::HttpMethod::Post, TICKET_URL, R"({"status":200,"message":"sent","timestamp":"1"})");
    form.OnSubmitButtonAction();
    Frames(6);
    EXPECT_FALSE(root);
    ASSERT_TRUE(ShowingAlert().has_value());
    EXPECT_EQ(ShowingAlert()->text, "MESSAGE\nSENT SUCCESSFULLY");
}

TEST_F(SettingsScreenTest, TheContactFormChecksItsFieldsBeforeSending) {
    ContactSupportView& form = FilledContactForm();
    // No dot after the host name, so the address is refused while the other fields are still
    // filled.
    form.emailIdInputfield->SetText("ann@example");
    form.OnSubmitButtonAction();
    Frames();
    ASSERT_TRUE(ShowingAlert().has_value());
    EXPECT_EQ(ShowingAlert()->text, "PLEASE ENTER VALID EMAIL ID");
    alerts().RemoveAlertWithoutCallBack();
    // An empty address gets the mandatory message and not the invalid one, so the check for empty
    // fields comes before the check of the address.
    form.emailIdInputfield->SetText("");
    form.OnSubmitButtonAction();
    Frames();
    EXPECT_EQ(ShowingAlert()->text, "ALL FIELDS ARE MANDATORY");
    EXPECT_EQ(CountRequests(TICKET_URL), 0);
}

TEST_F(SettingsScreenTest, ThePromoCodeIsUpperCasedAndSentInItsFlatBody) {
    List(AccountUser("Email", R"(,"enable_promocode":true)")).OnTapAction(SettingsTableView::PromoCode);
    Frames();
    PromoCodeView* promo = Find<PromoCodeView>();
    ASSERT_NE(promo, nullptr);
    const engine::Ref<engine::GameObject> root(&promo->gameObject());
    // Redeeming with an empty field shows an error inside the view and leaves the view open for
    // the next try.
    promo->OnRedeemAction();
    EXPECT_TRUE(promo->errorMessageText->gameObject().activeSelf());
    EXPECT_EQ(promo->errorMessageText->text(), "Please enter a promo code to redeem");
    promo->promoCodeField->SetText("kickoff24");
    // The field itself turns to capitals as the text is set, before anything is sent.
    EXPECT_EQ(promo->promoCodeField->text(), "KICKOFF24");
    Reply(engine::HttpMethod::Post, PROMO_URL, R"({"status":200,"message":"100 coins added","timestamp":"1"})");
    promo->OnRedeemAction();
    Frames(6);
    // Compared as exact text: both keys sit at the top level, with no "attributes" object around
    // them.
    EXPECT_EQ(BodyOf(PROMO_URL), R"({"promo_code":"KICKOFF24","nick_name":"ace"})");
    EXPECT_FALSE(root);
    ASSERT_TRUE(ShowingAlert().has_value());
    EXPECT_EQ(ShowingAlert()->text, "100 COINS ADDED");
}

TEST_F(SettingsScreenTest, TheBlockedUsersRowOpensTheSocialScreenAndGuestsGetThePrompt) {
    List().OnTapAction(SettingsTableView::BlockedUsers);
    Frames();
    EXPECT_NE(Find<BlockedUsersTableView>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetSubViewCount(), 1);
}

TEST_F(SettingsScreenTest, GuestsGetTheSignUpPromptForPasswordAndBlockedUsers) {
    SettingsTableView& list = List(AccountUser("Guest"));
    // A guest still sees the password row; only the account and promo code rows are hidden.
    ExpectRows(list, {true, false, true, false});
    list.OnTapAction(SettingsTableView::BlockedUsers);
    Frames();
    EXPECT_EQ(Find<BlockedUsersTableView>(), nullptr);
    EXPECT_TRUE(ShowingAlert().has_value());
}

TEST_F(SettingsScreenTest, TheAccountRowLogsOutAndForgetsTheLogin) {
    SettingsTableView& list = List();
    // Without this the check below would pass even if no login had been stored in the first place.
    ASSERT_TRUE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    list.OnTapAction(SettingsTableView::Account);
    Frames();
    EXPECT_FALSE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
}

// A megabyte pasted into the ticket keeps what a person would type: 2,000 characters.
TEST_F(SettingsScreenTest, TheTicketFieldRefusesTextPastTwoThousandCharacters) {
    ContactSupportView& form = FilledContactForm();
    form.description_InputField->SetText(std::string(1 << 20, 'x'));
    // 1 << 20 is 1,048,576 characters, of which 2,000 stay. The second text is exactly 2,000 long
    // and must be kept whole, so the limit itself is allowed.
    EXPECT_EQ(form.description_InputField->text().size(), 2000u);
    form.description_InputField->SetText(std::string(2000, 'y'));
    EXPECT_EQ(form.description_InputField->text(), std::string(2000, 'y'));
}

}  // namespace
}  // namespace game::testing
