/*
 * Checks the plain rules behind the profile and settings screens: how a coin total is shortened,
 * which password problem is reported first, which id a support topic gets, which e-mail addresses
 * pass and how the referral bonus is worded. The rules are called directly with literal inputs,
 * mostly from tables, and their results compared with exact texts or ids. There is no fixture,
 * network or frame loop, so the tests share no state and need no order.
 */
#include "src/home/settings/ChangePasswordRules.h"
#include "src/home/profile/ProfileCounters.h"
#include "src/home/settings/SettingsReferralTexts.h"
#include "src/home/settings/SupportRules.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(ProfileCountersTest, CoinsPastAMillionShowInMillionsWithOneDecimal) {
    // The limit is exclusive: 1000000 is still written in full and 1000001 is the first to become
    // 1.0M. The decimal is rounded, not cut, so 15960000 (15.96) gives 16.0M. 1250000 is exactly
    // 1.25, a tie that must go up to 1.3, whereas printf's %.1f would usually round it to the even
    // digit, 1.2.
    const struct {
        int coins;
        const char* text;
    } cases[] = {
        {0, "0"},          {999999, "999999"},     {1000000, "1000000"}, {1000001, "1.0M"},
        {1049999, "1.0M"}, {1250000, "1.3M"},      {2000000, "2.0M"},    {15960000, "16.0M"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileCounters::CoinsText(c.coins), c.text) << c.coins;
}

TEST(ChangePasswordRulesTest, SaveReportsTheFirstFailingCheckOnItsField) {
    using Field = ChangePasswordRules::Field;
    // The rows fix the order of the checks. With three empty fields the old password is reported,
    // so it comes first; an empty new password is reported before the empty confirmation. The
    // length rule has 4 letters on one side and 21 on the other, and the row with a space has a
    // fitting length, so the space alone fails it. A mismatch is reported on the confirm field,
    // not on the new one.
    const struct {
        const char* oldText;
        const char* newText;
        const char* confirmText;
        Field field;
        const char* message;
    } cases[] = {
        {"", "", "", Field::Old, "Please enter the old password"},
        {"", "secret1", "secret1", Field::Old, "Please enter the old password"},
        {"old12", "", "", Field::New, "Please enter the new password"},
        {"old12", "secret1", "", Field::Confirm, "Please confirm the new password"},
        {"old12", "abcd", "abcd", Field::New, "Password should have 5 to 20 characters & no space allowed"},
        {"old12", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", Field::New,
         "Password should have 5 to 20 characters & no space allowed"},
        {"old12", "with space", "with space", Field::New, "Password should have 5 to 20 characters & no space allowed"},
        {"old12", "secret1", "secret2", Field::Confirm, "Password doesn't match with confirm password, Please check."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldText) + "/" + c.newText + "/" + c.confirmText);
        const auto problem = ChangePasswordRules::CheckOnSave(c.oldText, c.newText, c.confirmText);
        // Has to be an ASSERT, because the next lines dereference the optional.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->message, c.message);
    }
}

TEST(ChangePasswordRulesTest, PasswordsOfFiveToTwentyAllowedCharactersPass) {
    // The first two are 5 and 20 letters long, so both bounds are included. No problem found is an
    // empty optional.
    for (const char* ok : {"abcde", "abcdefghijklmnopqrst", "Pa$$w0rd!", "[a]/b{c};:'d", "£uro1"})
        EXPECT_FALSE(ChangePasswordRules::CheckOnSave("old12", ok, ok).has_value()) << ok;
    // Validate has its own wording for an empty password, while CheckOnSave asks for the new
    // password instead. The tab example is 8 characters long, so it is refused for the tab and not
    // for its length.
    EXPECT_EQ(ChangePasswordRules::Validate(""), "Password should not be empty");
    EXPECT_EQ(ChangePasswordRules::Validate("tab\there"), "Password should have 5 to 20 characters & no space allowed");
}

TEST(SupportRulesTest, TopicLabelsMapToTheirIdsAndOthersToOne) {
    // Labels are matched exactly, case included: "Coins" gives 18 but "coins" falls back to 1. As
    // 1 is also the id of General Inquiry, the result alone does not tell an unknown label from
    // that topic.
    const struct {
        const char* topic;
        int id;
    } cases[] = {
        {"General Inquiry", 1}, {"Feedback", 2},    {"ReportAProblem", 10}, {"Account Related", 11},
        {"Purchase Related", 13}, {"Technical Concern", 14}, {"Collection/Cards", 15}, {"Rewards", 16},
        {"Coins", 18},          {"Packs", 19},      {"User Profile", 20},   {"Others", 22},
        {"Tap here to select a topic", 1}, {"coins", 1}, {"", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SupportRules::GetContactusType(c.topic), c.id) << c.topic;
    // A topic equal to NO_TOPIC could not be told from having chosen none.
    for (const std::string& label : SupportRules::Topics()) EXPECT_NE(label, SupportRules::NO_TOPIC);
}

TEST(SupportRulesTest, EmailCheck) {
    // A bracketed IP address is accepted in place of a domain name, and so is a two-letter ending
    // such as .io.
    for (const char* ok : {"ann@example.com", "ann.lee-9@mail.example.org", "a_b@x.io", "fan@[10.0.0.1]"})
        EXPECT_TRUE(SupportRules::IsValidEmail(ok)) << ok;
    // In order: no dot in the domain, no @, nothing before the @, a one-letter ending, a space,
    // and no text.
    for (const char* bad : {"ann@example", "ann.example.com", "@example.com", "ann@example.c", "ann @example.com", ""})
        EXPECT_FALSE(SupportRules::IsValidEmail(bad)) << bad;
}

TEST(SettingsReferralTextsTest, FriendBonusTextFollowsPercentAndDays) {
    // A percentage of 25 is shown with its sign, and with 0 percent the coin amount takes its
    // place. The time limit is left out just for 0 days; -1 still adds it. The plural starts above
    // 1, so 1 and -1 read "day" while 2 and 7 read "days".
    const struct {
        int benPer;
        int benCoins;
        int toDays;
        const char* text;
    } cases[] = {
        {25, 0, 0, "Your friends win <color=#FFC300FF>25%</color> extra coins on their first coin purchase"},
        {25, 0, 1,
         "Your friends win <color=#FFC300FF>25%</color> extra coins on their first coin purchase if made within "
         "<color=#FFC300FF>1 day</color> of the install"},
        {25, 0, 7,
         "Your friends win <color=#FFC300FF>25%</color> extra coins on their first coin purchase if made within "
         "<color=#FFC300FF>7 days</color> of the install"},
        {0, 500, 0, "Your friends win <color=#FFC300FF>500</color> extra coins on their first coin purchase"},
        {0, 500, -1,
         "Your friends win <color=#FFC300FF>500</color> extra coins on their first coin purchase if made within "
         "<color=#FFC300FF>-1 day</color> of the install"},
        {0, 500, 2,
         "Your friends win <color=#FFC300FF>500</color> extra coins on their first coin purchase if made within "
         "<color=#FFC300FF>2 days</color> of the install"},
    };
    for (const auto& c : cases) {
        // A fresh bonus for each row keeps values of the row before from leaking in.
        ReferralBonus bonus;
        bonus.ben_per = c.benPer;
        bonus.ben_coins = c.benCoins;
        bonus.to_days = c.toDays;
        EXPECT_EQ(SettingsReferralTexts::FriendBonusText(bonus), c.text);
    }
}

TEST(SettingsReferralTextsTest, OwnBonusAndMinimumPurchase) {
    // Both amounts are set at first and the percentage wins; once it is 0 the text falls back to
    // the 300 coins. The two sentences also differ in wording, "purchase value" against
    // "purchase", so they cannot share one template.
    ReferralBonus bonus;
    bonus.ref_per = 10;
    bonus.ref_coins = 300;
    EXPECT_EQ(SettingsReferralTexts::SelfBonusText(bonus),
              "You earn the same <color=#FFC300FF>10%</color> coin bonus on the first coin purchase value which was made by your friend");
    bonus.ref_per = 0;
    EXPECT_EQ(SettingsReferralTexts::SelfBonusText(bonus),
              "You earn the same <color=#FFC300FF>300</color> coin bonus on the first coin purchase which was made by your friend");
    EXPECT_EQ(SettingsReferralTexts::MinPurchaseText(4.99),
              "Your friend must make a minimum coin purchase of <color=#FFC300FF>$4.99</color> for you both to receive the referral reward");
}

}  // namespace
}  // namespace game
