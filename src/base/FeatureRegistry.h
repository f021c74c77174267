#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {
class World;
}

namespace game {

// The one way features offer each other something: a typed interface, registered by the feature
// that implements it and looked up by the one that needs it, which copes with its absence.
// One per world.
class FeatureRegistry {
public:
    // What the root offers in every world, run as each world's registry is made. Setting it
    // runs it in the current world too; repeating it is harmless (the same offers stand).
    using Wiring = std::function<void(FeatureRegistry&)>;
    static void SetWiring(Wiring wiring);

    explicit FeatureRegistry(engine::World& world);
    static FeatureRegistry& Current();

    // Offers impl as the world's Interface until Withdraw. A second offer of the same interface
    // keeps the first and logs an error naming both owners; false then.
    template <typename Interface>
    bool Offer(Interface& impl, const std::string& owner) {
        return OfferEntry(typeid(Interface), &impl, owner);
    }
    // Withdraws impl; an interface offered by someone else stays.
    template <typename Interface>
    void Withdraw(Interface& impl) {
        WithdrawEntry(typeid(Interface), &impl);
    }
    // The offered implementation, else null.
    template <typename Interface>
    Interface* Find() const {
        return static_cast<Interface*>(FindEntry(typeid(Interface)));
    }

    // Puts impl in place of whatever offers Interface (tests' stand-ins).
    template <typename Interface>
    void Replace(Interface& impl, const std::string& owner) {
        _entries[typeid(Interface)] = Entry{&impl, owner};
    }
    // Forgets every offer (tests).
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        void* impl = nullptr;
        std::string owner;
    };
    bool OfferEntry(std::type_index type, void* impl, const std::string& owner);
    void WithdrawEntry(std::type_index type, void* impl);
    void* FindEntry(std::type_index type) const;

    std::unordered_map<std::type_index, Entry> _entries;
};

// The current world's Interface, else null.
template <typename Interface>
Interface* Offered() {
    return FeatureRegistry::Current().Find<Interface>();
}

}  // namespace game
