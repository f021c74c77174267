#include "src/core/routing/BackKey.h"

#include "engine/ui/PerWorld.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace game {

namespace {

struct Entry {
    BackRow row;
    std::uint64_t id = 0;
    std::function<bool()> appliesNow;  // empty: always
    std::function<void()> action;      // empty: a blocker
};

// The entries, kept in table order; the handles hold it weakly, so one released after its
// world has gone does nothing.
struct Entries : engine::detail::EventLink {
    void Remove(std::uint64_t id) override {
        std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
    }
    std::vector<Entry> list;
    std::uint64_t nextId = 0;
};

struct Registry {
    explicit Registry(engine::World&) {}
    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
};

std::shared_ptr<Entries> CurrentEntries() {
    static engine::detail::PerWorld<Registry> all;
    return all.Get().entries;
}

engine::Subscription Add(BackRow row, std::function<void()> action, std::function<bool()> appliesNow) {
    const std::shared_ptr<Entries> entries = CurrentEntries();
    const std::uint64_t id = ++entries->nextId;
    // After the last entry at the same or an earlier row: equal rows keep their registration order.
    const auto at = std::upper_bound(entries->list.begin(), entries->list.end(), row,
                                     [](BackRow value, const Entry& entry) { return value < entry.row; });
    entries->list.insert(at, Entry{row, id, std::move(appliesNow), std::move(action)});
    return engine::Subscription(entries, id);
}

bool AppliesNow(const Entry& entry) { return !entry.appliesNow || entry.appliesNow(); }

}  // namespace

engine::Subscription BackKey::Register(BackRow row, std::function<void()> close) {
    return Add(row, std::move(close), {});
}

engine::Subscription BackKey::Register(BackRow row, std::function<void()> action, std::function<bool()> appliesNow) {
    return Add(row, std::move(action), std::move(appliesNow));
}

engine::Subscription BackKey::Block(BackRow row, std::function<bool()> blocksNow) {
    return Add(row, {}, std::move(blocksNow));
}

bool BackKey::Act(BackRow first, BackRow last) {
    const std::shared_ptr<Entries> entries = CurrentEntries();
    for (const Entry& entry : entries->list) {
        if (entry.row < first || entry.row > last || !AppliesNow(entry)) continue;
        // Taken first: the action may open or close entries of its own.
        const std::function<void()> action = entry.action;
        if (action) action();
        return true;
    }
    return false;
}

bool BackKey::Applies(BackRow row) {
    const std::shared_ptr<Entries> entries = CurrentEntries();
    return std::any_of(entries->list.begin(), entries->list.end(),
                       [row](const Entry& entry) { return entry.row == row && AppliesNow(entry); });
}

}  // namespace game
