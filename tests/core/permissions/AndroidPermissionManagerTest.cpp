/*
 * Exercises the rationale question, its saved counter and the batch request against a scripted
 * permission device. Answers are queued with ScriptAnswers, a request uses one up, and Poll
 * delivers it without a harness or frames. The counter lives in the preferences, which the fixture
 * empties around each test, so "first question ever" can be tested afresh. The list of asked
 * permissions is not emptied, so it is read relative to its earlier size.
 */
#include "PermissionFixture.h"

#include "src/core/permissions/AndroidPermissionManager.h"
#include "src/core/permissions/PermissionRequester.h"

#include <fstream>
#include <sstream>

namespace game {
namespace {

using testing::Answer;
using testing::PermissionTest;

TEST_F(PermissionTest, TheCounterIsCreatedAsZeroAndEveryQuestionIsWrittenAtOnce) {
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(AndroidPermissionManager::PERMISSION_COUNTER_KEY));
    // Reading the counter is what creates its key: the key is absent on the line before and
    // present on the line after, with the value still 0.
    EXPECT_EQ(AndroidPermissionManager::PermissionCounter(), 0);
    EXPECT_TRUE(engine::Preferences::Instance().HasKey(AndroidPermissionManager::PERMISSION_COUNTER_KEY));

    AndroidPermissionManager::ShouldShowRequestPermissionRationale(AndroidPermission::WRITE_EXTERNAL_STORAGE);
    AndroidPermissionManager::ShouldShowRequestPermissionRationale(AndroidPermission::WRITE_EXTERNAL_STORAGE);
    EXPECT_EQ(AndroidPermissionManager::PermissionCounter(), 2);
    // The file is read back while the preferences are still in use and with no save call here, so
    // the count has to reach the disk as part of the question itself.
    std::ifstream file(engine::Preferences::Instance().path());
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("\"PermissionCounter\""), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find('2'), std::string::npos);
}

// The system's advice after each answer, as the rationale question sees it from the second
// question on (the first since installation always says yes without asking).
TEST_F(PermissionTest, TheFirstQuestionSaysYesThenTheLastAnswerDecides) {
    const auto& storage = AndroidPermission::WRITE_EXTERNAL_STORAGE;
    EXPECT_TRUE(AndroidPermissionManager::ShouldShowRequestPermissionRationale(storage));   // first ever
    // The first question has raised the counter from 0 to 1, so this one goes by the noted answer,
    // and with none noted the advice is no.
    EXPECT_FALSE(AndroidPermissionManager::ShouldShowRequestPermissionRationale(storage));  // never answered

    struct Case {
        const char* name;
        Answer answer;
        bool advice;
    };
    // The order matters because each row overwrites the answer noted by the row before: refused
    // gives yes, never ask again turns it to no, and granted also gives no but passes the self
    // check.
    for (const Case& c : {Case{"refused", Answer::Denied, true}, Case{"never ask again", Answer::DeniedAndDontAskAgain, false},
                          Case{"granted", Answer::Granted, false}}) {
        SCOPED_TRACE(c.name);
        engine::Permissions::Instance().ScriptAnswers(Storage(), {c.answer});
        PermissionRequester::RequestUserPermission(Storage());
        // The answer is delivered here; asking for the advice before this would still see the
        // previous row's answer.
        engine::Permissions::Instance().Poll();
        EXPECT_EQ(AndroidPermissionManager::ShouldShowRequestPermissionRationale(storage), c.advice);
        EXPECT_EQ(AndroidPermissionManager::CheckSelfPermission(storage), c.answer == Answer::Granted);
    }
    // Two questions before the loop and one in each of its three rows make 5; requests and self
    // checks do not count.
    EXPECT_EQ(AndroidPermissionManager::PermissionCounter(), 5);
}

TEST_F(PermissionTest, RequestsAskForEveryPermissionOnlyOnARuntimePermissionDevice) {
    const std::vector<AndroidPermission> both = {AndroidPermission::READ_EXTERNAL_STORAGE,
                                                 AndroidPermission::WRITE_EXTERNAL_STORAGE};
    engine::Permissions::Instance().ScriptAnswers(AndroidPermission::READ_EXTERNAL_STORAGE.permissionValue,
                                                  {Answer::Denied});
    engine::Permissions::Instance().ScriptAnswers(Storage(), {Answer::Denied});
    // Earlier tests may have left entries in this list, so the checks below count from this size.
    const std::size_t before = engine::Permissions::Instance().Asked().size();

    PermissionBridge::SetRuntimePermissionDevice(false);
    // Without runtime permissions the call asks nothing, which also leaves both scripted answers
    // unused for the second call.
    AndroidPermissionManager::RequestPermissions(both);
    EXPECT_EQ(engine::Permissions::Instance().Asked().size(), before);

    PermissionBridge::SetRuntimePermissionDevice(true);
    AndroidPermissionManager::RequestPermissions(both);
    engine::Permissions::Instance().Poll();
    const auto& asked = engine::Permissions::Instance().Asked();
    // This has to stop the test on failure, since the next lines index the two new entries, which
    // come in the order of the vector passed in.
    ASSERT_EQ(asked.size(), before + 2);
    EXPECT_EQ(asked[before], AndroidPermission::READ_EXTERNAL_STORAGE.permissionValue);
    EXPECT_EQ(asked[before + 1], Storage());
    // Their answers are noted for the advice as well.
    EXPECT_TRUE(PermissionBridge::ShouldShowRequestPermissionRationale(Storage()));
    EXPECT_TRUE(callBacks.empty());  // the bridge's requests are not the requester's
    // The fixture's destructor grants only the storage permission again, so the read permission
    // refused here is put back by hand.
    engine::Permissions::Instance().SetGranted(AndroidPermission::READ_EXTERNAL_STORAGE.permissionValue, true);
}

}  // namespace
}  // namespace game
