#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and its references; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
};
}  // namespace detail

// Base of game objects and components: a name, an id, and liveness for weak references.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }
    // False once destroyed (the end of the frame of Destroy) or while being torn down.
    bool IsAlive() const { return _token->object != nullptr; }

    const std::shared_ptr<detail::ObjectToken>& Token() const { return _token; }

protected:
    void MarkDead() { _token->object = nullptr; }

private:
    std::string _name;
    int _instanceId = 0;
    std::shared_ptr<detail::ObjectToken> _token;
};

}  // namespace engine
