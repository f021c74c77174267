/*
 * Checks that a coroutine can wait on an operation that answers through a callback. AwaitOne hands
 * its callback to PendingOperation, which stores it until the test answers, and the task then logs
 * the result. The three tests answer later, after the owner is gone, and before the wait begins.
 */
#include "engine/core/World.h"
#include "engine/tasks/Reply.h"
#include "engine/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Reply;
using engine::Task;
using engine::World;

class Host : public engine::Behaviour {};

// An operation that answers later, when the test says so.
struct PendingOperation {
    std::function<void(bool, std::string)> answer;
    int starts = 0;
    void Start(std::function<void(bool, std::string)> done) {
        ++starts;
        answer = std::move(done);
    }
};

// Both arguments are references, so they must outlive every resume of the task; the fixture holds
// them.
Task AwaitOne(PendingOperation& operation, std::vector<std::string>& log) {
    log.push_back("asked");
    auto reply = Reply<bool, std::string>{[&](auto done) { operation.Start(std::move(done)); }};
    auto [ok, text] = co_await reply;
    log.push_back(std::string(ok ? "ok " : "failed ") + text);
}

struct ReplyTest : ::testing::Test {
    World world;
    GameObject& hostObject = GameObject::Create("Host");
    Host& host = hostObject.AddComponent<Host>();
    PendingOperation operation;
    std::vector<std::string> log;
};

TEST_F(ReplyTest, TheTaskGoesOnWithTheAnswerOnTheNextFrame) {
    engine::StartCoroutine(host, AwaitOne(operation, log));
    world.Step(0.1f);
    EXPECT_EQ(operation.starts, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"asked"}));
    // Answering only stores the result; the task resumes in the next step. The first answer wins
    // and a second changes nothing.
    operation.answer(true, "user");
    operation.answer(false, "second answer is ignored");
    world.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"asked", "ok user"}));
    EXPECT_EQ(operation.starts, 1);
}

TEST_F(ReplyTest, AnAnswerAfterTheOwnerWentIsDropped) {
    engine::StartCoroutine(host, AwaitOne(operation, log));
    engine::Destroy(hostObject);
    world.Step(0.1f);
    // The operation still holds the callback after its task was stopped, so calling it has to be
    // harmless.
    operation.answer(true, "late");  // must not resume a stopped task
    world.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"asked"}));
}

TEST_F(ReplyTest, AnAnswerGivenAtOnceNeedsNoWait) {
    // The log is a parameter rather than a capture, because captures live in the lambda object and
    // not in the coroutine's frame.
    auto answerNow = [](std::vector<std::string>& out) -> Task {
        auto reply = Reply<bool, std::string>{[](auto done) { done(false, "now"); }};
        auto [ok, text] = co_await reply;
        out.push_back(std::string(ok ? "ok " : "failed ") + text);
    };
    engine::StartCoroutine(host, answerNow(log));
    EXPECT_EQ(log, (std::vector<std::string>{"failed now"}));
}

}  // namespace
