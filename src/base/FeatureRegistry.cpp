/*
 * Keeps one untyped pointer per interface type in each world's registry; the header's templates
 * convert to the interface before storing, so casting back is valid. One wiring function serves
 * all worlds and runs as a registry is constructed.
 */
#include "src/base/FeatureRegistry.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/PerWorld.h"

namespace game {

namespace {
engine::detail::PerWorld<FeatureRegistry>& AllRegistries() {
    static engine::detail::PerWorld<FeatureRegistry> all;
    return all;
}

FeatureRegistry::Wiring& TheWiring() {
    static FeatureRegistry::Wiring wiring;
    return wiring;
}

}  // namespace

void FeatureRegistry::SetWiring(Wiring wiring) {
    TheWiring() = std::move(wiring);
    // If Current() has to build the registry, the constructor has already run the new wiring and
    // this runs it again; OfferEntry accepts the same pointers twice.
    if (TheWiring() && engine::World::Exists()) TheWiring()(Current());
}

FeatureRegistry::FeatureRegistry(engine::World&) {
    if (TheWiring()) TheWiring()(*this);
}

FeatureRegistry& FeatureRegistry::Current() { return AllRegistries().Get(); }

bool FeatureRegistry::OfferEntry(std::type_index type, void* impl, const std::string& owner) {
    // try_emplace leaves an existing entry alone, so a repeated offer succeeds but keeps the first
    // owner's name.
    auto [it, added] = _entries.try_emplace(type, Entry{impl, owner});
    if (added || it->second.impl == impl) return true;
    engine::Log::Error("FeatureRegistry", std::string(type.name()) + " is offered by " + it->second.owner +
                                              "; a second offer by " + owner + " is refused");
    return false;
}

void FeatureRegistry::WithdrawEntry(std::type_index type, void* impl) {
    auto it = _entries.find(type);
    if (it != _entries.end() && it->second.impl == impl) _entries.erase(it);
}

void* FeatureRegistry::FindEntry(std::type_index type) const {
    auto it = _entries.find(type);
    return it == _entries.end() ? nullptr : it->second.impl;
}

}  // namespace game
