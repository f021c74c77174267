/*
 * Checks how permission requests become answers. Request only queues a callback and Poll delivers
 * it, with the answer taken from a script set for that permission name. An object constructed with
 * false refuses whatever has no script left, while a default one grants it. Each test makes its
 * own object, because grants, blocks and used-up script entries stay with the object.
 */
#include "engine/device/Permissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Answer = PermissionAnswer;
const std::string CAMERA = "android.permission.CAMERA";

// Requests once and polls, returning every answer delivered.
std::vector<Answer> RequestOnce(Permissions& permissions, const std::string& name) {
    // The callback writes to this local by reference, so it must have run before the function
    // returns; the single Poll below delivers it.
    std::vector<Answer> answers;
    permissions.Request(name, [&answers](Answer a) { answers.push_back(a); });
    permissions.Poll();
    return answers;
}

TEST(Permissions, AnswerArrivesOnceOnTheNextPoll) {
    Permissions permissions(false);
    permissions.ScriptAnswers(CAMERA, {Answer::Granted});
    int calls = 0;
    permissions.Request(CAMERA, [&calls](Answer) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(permissions.IsGranted(CAMERA));  // the user has not answered yet
    permissions.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(permissions.IsGranted(CAMERA));
    // Nothing is pending any more, so a further Poll must not repeat the answer.
    permissions.Poll();
    EXPECT_EQ(calls, 1);
}

TEST(Permissions, ScriptedAnswersAreGivenInOrder) {
    struct Case {
        const char* name;
        std::vector<Answer> script;
        std::vector<Answer> expected;  // one request each
        int dialogs;                   // how many the user saw
        bool grantedAfter;
    };
    // A grant or a block settles the matter: later requests repeat it without a dialog and leave
    // the script alone, so the Granted after the block is never reached. A plain denial asks
    // again, and with the script used up that dialog counts too and ends in another denial.
    const std::vector<Case> cases = {
        {"granted then never asked again", {Answer::Granted}, {Answer::Granted, Answer::Granted}, 1, true},
        {"denied then granted", {Answer::Denied, Answer::Granted}, {Answer::Denied, Answer::Granted}, 2, true},
        {"denied, script used up", {Answer::Denied}, {Answer::Denied, Answer::Denied}, 2, false},
        {"blocked for good",
         {Answer::DeniedAndDontAskAgain, Answer::Granted},
         {Answer::DeniedAndDontAskAgain, Answer::DeniedAndDontAskAgain, Answer::DeniedAndDontAskAgain},
         1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Permissions permissions(false);
        permissions.ScriptAnswers(CAMERA, c.script);
        std::vector<Answer> answers;
        // There are as many requests as expected answers, so a request that delivered none or two
        // would make the lists differ.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const auto delivered = RequestOnce(permissions, CAMERA);
            answers.insert(answers.end(), delivered.begin(), delivered.end());
        }
        EXPECT_EQ(answers, c.expected);
        // Asked grows with each dialog and not with each request: the first row makes two requests
        // but shows one dialog.
        EXPECT_EQ(permissions.Asked().size(), static_cast<std::size_t>(c.dialogs));
        EXPECT_EQ(permissions.IsGranted(CAMERA), c.grantedAfter);
    }
}

TEST(Permissions, SettingsCanLiftABlock) {
    Permissions permissions(false);
    permissions.ScriptAnswers(CAMERA, {Answer::DeniedAndDontAskAgain});
    RequestOnce(permissions, CAMERA);
    permissions.OpenAppSettings();
    // SetGranted plays the user flipping the switch in the settings. The next request then answers
    // Granted although the script holds nothing more.
    permissions.SetGranted(CAMERA, true);
    EXPECT_EQ(permissions.AppSettingsOpened(), 1);
    EXPECT_EQ(RequestOnce(permissions, CAMERA), std::vector<Answer>{Answer::Granted});
}

TEST(Permissions, DesktopGrantsWithoutAskingUnlessScripted) {
    Permissions desktop;
    EXPECT_TRUE(desktop.IsGranted("location"));
    EXPECT_EQ(RequestOnce(desktop, "location"), std::vector<Answer>{Answer::Granted});
    EXPECT_TRUE(desktop.Asked().empty());

    desktop.ScriptAnswers(CAMERA, {Answer::Denied});
    // A script takes its name out of the automatic grant, so the permission counts as not granted
    // until it is answered.
    EXPECT_FALSE(desktop.IsGranted(CAMERA));
    EXPECT_EQ(RequestOnce(desktop, CAMERA), std::vector<Answer>{Answer::Denied});
    EXPECT_EQ(RequestOnce(desktop, CAMERA), std::vector<Answer>{Answer::Granted});  // script used up
    // The script and its denial concern CAMERA alone; other names keep the automatic grant.
    EXPECT_TRUE(desktop.IsGranted("location"));
}

TEST(Permissions, RequestFromACallbackWaitsForTheNextPoll) {
    Permissions permissions(false);
    permissions.ScriptAnswers(CAMERA, {Answer::Denied, Answer::Granted});
    std::vector<Answer> answers;
    permissions.Request(CAMERA, [&](Answer first) {
        answers.push_back(first);
        // This request is made while Poll is still delivering, so the queue grows during the loop.
        // It must be held for the next Poll, or the first one would deliver both answers.
        permissions.Request(CAMERA, [&](Answer second) { answers.push_back(second); });
    });
    permissions.Poll();
    EXPECT_EQ(answers, std::vector<Answer>{Answer::Denied});
    permissions.Poll();
    EXPECT_EQ(answers, (std::vector<Answer>{Answer::Denied, Answer::Granted}));
}

}  // namespace
}  // namespace engine
