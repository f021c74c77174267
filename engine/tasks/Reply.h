#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// Awaits what a callback-taking operation answers, inside a task (named first: g++ 12 destroys
// a temporary awaiter that owns memory twice, see Until):
//   auto details = Reply<bool, std::optional<User>, bool>{
//       [&](auto done) { api.GetUserDetails(true, std::move(done)); }};
//   auto [ok, user, isTimeout] = co_await details;
// The operation starts when the task reaches the co_await; the task goes on at the first frame
// after the answer. An answer that comes after the task was stopped is dropped: the callback
// holds only the shared slot, never the task.
template <typename... Args>
class Reply {
public:
    using Callback = std::function<void(Args...)>;
    using Values = std::tuple<std::decay_t<Args>...>;

    explicit Reply(std::function<void(Callback)> start)
        : _start(std::move(start)), _answer(std::make_shared<std::optional<Values>>()) {}

    bool await_ready() {
        if (_start) {
            auto start = std::move(_start);
            _start = nullptr;
            start([answer = _answer](Args... values) {
                if (!answer->has_value()) answer->emplace(std::forward<Args>(values)...);
            });
        }
        return _answer->has_value();
    }
    void await_suspend(std::coroutine_handle<> h) const {
        Until wait{[answer = _answer] { return answer->has_value(); }};
        wait.await_suspend(h);
    }
    Values await_resume() { return std::move(**_answer); }

private:
    std::function<void(Callback)> _start;
    std::shared_ptr<std::optional<Values>> _answer;  // shared with the callback, which may outlive the task
};

}  // namespace engine
