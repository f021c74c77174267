#include "tests/signin/SignInFixture.h"

#include "src/signin/networks/AppleSignInManagerAdapter.h"
#include "src/signin/networks/LoginScreenSocialInfo.h"
#include "src/signin/networks/SocialNetworkingManager.h"
#include "src/core/services/Spinner.h"

#include "engine/ui/NotCopied.h"

#include <any>

namespace game::testing {
namespace {

using Answer = engine::SocialSignInStandIn::Answer;
using Network = engine::SocialSignIn::Network;

// A sign-in panel as the providers see it: its notification and what it heard.
class TestPanel : public engine::Behaviour {
public:
    SocialSignInNotification login;
    // An empty std::any in the second place means the provider answered without a profile.
    std::vector<std::pair<ESocialNetworkType, std::any>> answers;

protected:
    // The handler writes to this panel's own list, so the panel itself holds the subscription.
    void Awake() override {
        _heard.value = login.Subscribe([this](ESocialNetworkType type, const std::any& info) { answers.emplace_back(type, info); });
    }

private:
    engine::detail::NotCopied<engine::Subscription> _heard;
};

class SocialSignInTest : public SignInTest {
protected:
    SocialSignInTest() {
        hub->Initialize();
        auto& go = engine::GameObject::Create("SocialNetworkingManager");
        manager = &go.AddComponent<SocialNetworkingManager>();
        // Linked by hand, since the manager is built in code here and not loaded from a scene.
        manager->mAppleManagerInstance = &go.AddComponent<AppleSignInManager>();
        panel = &engine::GameObject::Create("Panel").AddComponent<TestPanel>();
        harness.StepFrames(1);
    }
    // Starts the spinner itself, so a test can tell whether a failed sign-in stops it. The
    // provider is set before Login is called, as the tests that call the manager directly do too.
    void SignIn(MosvalSN provider) {
        manager->currentActiveSN = provider;
        Spinner::Current().Start(panel->gameObject());
        manager->Login(*panel, panel->login, true);
        // Login returns before the answer is known. Each round lets the worker finish and then
        // gives the main loop a frame to deliver the result. Several rounds are needed because one
        // sign-in can take more than one request: Facebook signs in first and then reads the
        // profile.
        for (int i = 0; i < 5; ++i) {
            social->JoinWorker();
            harness.StepFrames(1);
        }
    }

    SocialNetworkingManager* manager = nullptr;
    TestPanel* panel = nullptr;
};

struct ProviderCase {
    MosvalSN provider;
    Network network;
    ESocialNetworkType type;
    // Apple has 0 because logging out makes no sign-out call for it.
    int signOuts;  // after a log-out
};

constexpr ProviderCase PROVIDERS[] = {
    {MosvalSN::Mosval_FB, Network::Facebook, ESocialNetworkType::Facebook, 1},
    {MosvalSN::Mosval_GPlus, Network::Google, ESocialNetworkType::GPlus, 1},
    {MosvalSN::Mosval_Apple, Network::Apple, ESocialNetworkType::Apple, 0},
};

// The providers run one after another on the same manager and panel, so each pass also shows that
// the previous provider leaves nothing behind.
TEST_F(SocialSignInTest, EachProviderAnswersThePanelOnceWithItsProfileAndLogOutSignsOutOfIt) {
    for (const ProviderCase& c : PROVIDERS) {
        SCOPED_TRACE(static_cast<int>(c.provider));
        // Without this, the second provider would find two answers and fail the count of one.
        panel->answers.clear();
        SignIn(c.provider);
        ASSERT_EQ(panel->answers.size(), 1u);
        EXPECT_EQ(panel->answers[0].first, c.type);
        const std::any& info = panel->answers[0].second;
        const auto& identity = social->IdentityOf(c.network);
        switch (c.type) {
            case ESocialNetworkType::Facebook: {
                // The pointer form of any_cast gives null on a type mismatch, so the check after
                // it also proves which profile type was sent.
                const auto* profile = std::any_cast<FacebookUserInfo>(&info);
                ASSERT_NE(profile, nullptr);
                EXPECT_EQ(profile->id, identity.userId);
                EXPECT_EQ(profile->firstName, identity.givenName);
                EXPECT_EQ(profile->fbAT, identity.token);
                EXPECT_EQ(social->FacebookPermissions(), (std::vector<std::string>{"public_profile", "email"}));
                break;
            }
            case ESocialNetworkType::GPlus: {
                const auto* profile = std::any_cast<SNUserInfo>(&info);
                ASSERT_NE(profile, nullptr);
                EXPECT_EQ(profile->id, identity.userId);
                EXPECT_EQ(profile->authToken, identity.token);
                EXPECT_EQ(profile->email, identity.email);
                EXPECT_TRUE(social->LastGoogleConfiguration().requestIdToken);
                break;
            }
            default: {
                const auto* credential = std::any_cast<AppleIdCredential>(&info);
                ASSERT_NE(credential, nullptr);
                EXPECT_EQ(credential->userId, identity.userId);
                // The key is spelled out here instead of using AppleUserIdKey, so renaming the
                // stored key would fail this test.
                EXPECT_EQ(engine::Preferences::Instance().GetString("AppleUserId"), identity.userId);
                const auto& options = social->LastAppleOptions();
                EXPECT_TRUE(options.includeFullName && options.includeEmail);
                // The nonce's value is not fixed, so the test checks its length and that the
                // manager kept the same one it sent.
                EXPECT_EQ(options.nonce.size(), 64u);
                EXPECT_EQ(options.nonce, manager->mAppleManagerInstance->nonce);
                break;
            }
        }
        // Counted as a difference, so sign-outs made before this point do not matter.
        const int before = social->SignOutCount(c.network);
        manager->Logout();
        EXPECT_EQ(social->SignOutCount(c.network) - before, c.signOuts);
    }
}

// Facebook and Google answer a cancel or an error with an empty profile. Apple sends no answer, so
// the stopped spinner is the sign that the attempt is over.
TEST_F(SocialSignInTest, ACancelOrAnErrorAnswersWithoutAProfileExceptAppleWhichOnlyStopsTheSpinner) {
    for (const Answer answer : {Answer::Cancel, Answer::Error}) {
        for (const ProviderCase& c : PROVIDERS) {
            SCOPED_TRACE(static_cast<int>(c.provider));
            social->SetAnswer(c.network, answer);
            panel->answers.clear();
            SignIn(c.provider);
            if (c.type == ESocialNetworkType::Apple) {
                EXPECT_TRUE(panel->answers.empty());
                EXPECT_FALSE(Spinner::Current().IsRunning());
            } else {
                ASSERT_EQ(panel->answers.size(), 1u);
                EXPECT_EQ(panel->answers[0].first, c.type);
                EXPECT_FALSE(panel->answers[0].second.has_value());
            }
            // The test panel does not stop the spinner when it is answered, so it is stopped here
            // before the next attempt.
            Spinner::Current().Stop();
        }
    }
}

TEST_F(SocialSignInTest, AFailedFacebookProfileAnswersWithoutAProfileAndAMissingFirstNameReadsUnknown) {
    // The sign-in itself succeeds and the profile request fails. That leaves Facebook signed in,
    // which the second half of the test relies on.
    social->SetGraphErrors(true, false);
    SignIn(MosvalSN::Mosval_FB);
    ASSERT_EQ(panel->answers.size(), 1u);
    EXPECT_FALSE(panel->answers[0].second.has_value());

    social->SetGraphErrors(false, false);
    // A copy of the identity with just the first name emptied, so the other fields still make a
    // usable profile.
    auto identity = social->IdentityOf(Network::Facebook);
    identity.givenName.clear();
    social->SetIdentity(Network::Facebook, identity);
    panel->answers.clear();
    SignIn(MosvalSN::Mosval_FB);  // signed in already: the profile is read at once
    ASSERT_EQ(panel->answers.size(), 1u);
    // This form of any_cast throws if the answer is empty or of another type, which also fails the
    // test.
    EXPECT_EQ(std::any_cast<FacebookUserInfo>(panel->answers[0].second).firstName, "Unknown");
}

// Revoked and NotFound remove the stored id; Authorized and Transferred keep it.
TEST_F(SocialSignInTest, TheStoredAppleUserIdGoesWhenItsCredentialIsRevokedOrNotFound) {
    using State = engine::SocialSignIn::CredentialState;
    const std::pair<State, bool> cases[] = {
        {State::Revoked, false}, {State::NotFound, false}, {State::Authorized, true}, {State::Transferred, true}};
    auto& preferences = engine::Preferences::Instance();
    for (const auto& [state, kept] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        // The id and its state are set before the component is added, because the new manager
        // checks them as it starts.
        preferences.SetString(AppleSignInManager::AppleUserIdKey, "apple-7");
        social->SetCredentialState("apple-7", state);
        auto& go = engine::GameObject::Create("NextStart");
        go.AddComponent<AppleSignInManager>();
        harness.StepFrames(2);
        EXPECT_EQ(preferences.HasKey(AppleSignInManager::AppleUserIdKey), kept);
        // Each case gets a new manager and removes it again, with a frame for the removal, so it
        // cannot act on the next case's id.
        engine::Destroy(go);
        harness.StepFrames(1);
    }
    // The platform's notice of a revocation drops it as well.
    preferences.SetString(AppleSignInManager::AppleUserIdKey, "apple-7");
    // The managers made in the loop have been destroyed by now, which leaves the fixture's own to
    // hear the notice.
    social->RevokeCredentials("revoked");
    harness.StepFrames(2);
    EXPECT_FALSE(preferences.HasKey(AppleSignInManager::AppleUserIdKey));
}

// The hub is not told which provider to use; the count for Facebook shows that it does not sign
// out of them all.
TEST_F(SocialSignInTest, TheHubsLogOutSignsOutOfTheProviderUsedLast) {
    SignIn(MosvalSN::Mosval_GPlus);
    hub->Logout();
    EXPECT_EQ(social->SignOutCount(Network::Google), 1);
    EXPECT_EQ(social->SignOutCount(Network::Facebook), 0);
}

TEST_F(SocialSignInTest, AnAnswerForAPanelThatIsGoneReachesNoOneAndTheNextSignInIsAnswered) {
    auto* other = &engine::GameObject::Create("OtherPanel").AddComponent<TestPanel>();
    harness.StepFrames(1);
    manager->currentActiveSN = MosvalSN::Mosval_GPlus;
    // Called directly, because SignIn would also collect the answer. The panel has to be destroyed
    // while the answer is still pending.
    manager->Login(*panel, panel->login, true);
    engine::Destroy(panel->gameObject());
    harness.StepFrames(1);
    social->JoinWorker();
    harness.StepFrames(2);
    EXPECT_TRUE(other->answers.empty()) << "the gone panel's answer went elsewhere";

    // The old pointer refers to a destroyed panel and SignIn dereferences it, so it must be
    // redirected first.
    panel = other;
    SignIn(MosvalSN::Mosval_GPlus);
    ASSERT_EQ(other->answers.size(), 1u);
    EXPECT_EQ(other->answers[0].first, ESocialNetworkType::GPlus);
    EXPECT_NE(std::any_cast<SNUserInfo>(&other->answers[0].second), nullptr);
}

}  // namespace
}  // namespace game::testing
