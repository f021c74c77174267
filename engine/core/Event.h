#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct CloneContext;
CloneContext*& CurrentCloneContext();

// Type-erased removal hook shared by every Event, so a Subscription can outlive its event.
struct EventLink {
    virtual ~EventLink() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Releases its subscription when destroyed (or on Release). A copy starts empty, as a copied
// Event starts without handlers: a cloned component subscribes for itself.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventLink> link, std::uint64_t id) : _link(std::move(link)), _id(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            _link = std::move(other._link);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (auto link = _link.lock(); link && _id) link->Remove(_id);
        _link.reset();
        _id = 0;
    }
    // Keeps the subscription for the event's lifetime.
    void Detach() { _link.reset(); _id = 0; }
    std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0 && !_link.expired(); }

private:
    std::weak_ptr<detail::EventLink> _link;
    std::uint64_t _id = 0;
};

// Multicast callbacks. Subscribing or unsubscribing while the event is raised is safe:
// a handler removed during a raise is not called afterwards; one added is called from the next raise.
// Copying an event gives an empty one (handlers belong to the original's listeners).
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts without handlers, except while an object tree is cloned: then it takes copies
    // of them, whose references into the tree move to the clone (a cloned button calls its clone).
    Event(const Event& other) : Event() {
        if (!detail::CurrentCloneContext() || !other._state) return;
        for (const Entry& entry : other._state->handlers) Add(Handler(*entry.fn));
    }
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;
    // A raise in progress stops calling handlers once the event is gone.
    ~Event() { Clear(); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const auto id = Add(std::move(handler));
        return Subscription(_state, id);
    }
    // Adds a handler that stays until Unsubscribe(id) or Clear.
    std::uint64_t Add(Handler handler) {
        auto& state = State();
        const auto id = ++state.nextId;
        state.handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Unsubscribe(std::uint64_t id) {
        if (_state) _state->Remove(id);
    }
    void Clear() {
        if (_state) _state->handlers.clear();
    }
    bool HasListeners() const { return _state && !_state->handlers.empty(); }
    std::size_t Count() const { return _state ? _state->handlers.size() : 0; }

    void operator()(Args... args) const { Raise(args...); }
    void Raise(Args... args) const {
        if (!_state) return;
        auto keep = _state;  // a handler may destroy the event's owner
        const auto snapshot = keep->handlers;
        for (const auto& entry : snapshot) {
            if (!keep->Contains(entry.id)) continue;
            auto fn = entry.fn;
            (*fn)(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> fn;
    };
    struct StateImpl : detail::EventLink {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) override {
            std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(std::uint64_t id) const {
            for (const auto& e : handlers)
                if (e.id == id) return true;
            return false;
        }
    };
    StateImpl& State() {
        if (!_state) _state = std::make_shared<StateImpl>();
        return *_state;
    }
    std::shared_ptr<StateImpl> _state;
};

}  // namespace engine
