#pragma once

#include <memory>
#include <utility>

namespace engine {

// The one current implementation of an interface in the process: a fresh `Fallback` until
// another is set, and again whenever null is set.
template <class Interface, class Fallback>
class CurrentInstance {
public:
    static Interface& Get() { return *Holder(); }
    static void Set(std::unique_ptr<Interface> instance) {
        Holder() = instance ? std::move(instance) : std::make_unique<Fallback>();
    }

private:
    static std::unique_ptr<Interface>& Holder() {
        static std::unique_ptr<Interface> instance = std::make_unique<Fallback>();
        return instance;
    }
};

}  // namespace engine
