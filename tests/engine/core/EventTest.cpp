/*
 * Checks that an event stays sound when its handlers change it, outlive it or destroy it during a
 * raise. Handlers log or count their calls, so both the order and the absence of calls can be
 * seen.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(EventTest, SubscribeAndUnsubscribeWhileRaising) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    std::optional<engine::Subscription> second;
    engine::Subscription added;
    // In the first raise this removes the second handler before its turn and adds one that must
    // wait, so only first1 is logged.
    auto first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.reset();  // removes a handler not yet called in this raise
        added = event.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    first.Release();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "added2"}));
}

TEST(EventTest, SubscriptionOutlivingEventAndHandlerDestroyingEvent) {
    engine::Subscription keep;
    {
        engine::Event<> event;
        keep = event.Subscribe([] {});
    }
    keep.Release();  // the event is gone: nothing to do, no crash

    auto owner = std::make_unique<engine::Event<>>();
    int calls = 0;
    // The handler still uses its captures after the reset, so Raise must keep it alive until it
    // returns.
    owner->Add([&] { owner.reset(); ++calls; });
    owner->Add([&] { ++calls; });
    owner->Raise();
    EXPECT_EQ(calls, 1) << "handlers after the event's destruction are not called";
}

TEST(EventTest, CopyIsEmptyAndClearRemovesAll) {
    engine::Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    // Handlers belong to the original, so raising the copy reaches none.
    engine::Event<> copy = event;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    event.Clear();
    event.Raise();
    EXPECT_EQ(calls, 0);
}

}  // namespace
