#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class RefBase;

namespace detail {
// While an object tree is cloned, references copied into the clone are collected here so
// that those pointing inside the original tree can be moved to the matching clone.
struct CloneContext {
    std::vector<RefBase*> refs;
    std::unordered_map<const Object*, Object*> map;
};
CloneContext*& CurrentCloneContext();
}  // namespace detail

// Untyped part of Ref: the target and its liveness token.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object) { Assign(object); }
    RefBase(const RefBase& other) : _object(other._object), _token(other._token) { Track(); }
    RefBase& operator=(const RefBase& other) {
        _object = other._object;
        _token = other._token;
        Track();
        return *this;
    }
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    Object* GetObject() const { return (_token && _token->object) ? _object : nullptr; }
    void Assign(Object* object) {
        _object = object;
        _token = object ? object->Token() : nullptr;
    }
    void Reset() { Assign(nullptr); }
    // Moves a reference into a cloned tree onto the clone of its target.
    void Remap(const std::unordered_map<const Object*, Object*>& map) {
        if (auto it = map.find(_object); it != map.end()) Assign(it->second);
    }

private:
    void Track() {
        if (auto* ctx = detail::CurrentCloneContext()) ctx->refs.push_back(this);
    }
    Object* _object = nullptr;
    std::shared_ptr<detail::ObjectToken> _token;
};

// A non-owning reference that reads null once its object is destroyed.
template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(ToObject(object)) {}
    Ref(T& object) : RefBase(ToObject(&object)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(ToObject(static_cast<T*>(other.get()))) {}

    // Needs T complete where it is called.
    T* get() const {
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<T>>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    static Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<T>>) {
            return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(object));
        } else {
            return dynamic_cast<Object*>(object);
        }
    }
};

template <typename T>
Ref(T*) -> Ref<T>;

}  // namespace engine
