/*
 * Gives each object, copies included, its own id and liveness token; destruction nulls the token's
 * pointer, which outside holders can still read.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : _instanceId(++g_nextInstanceId), _token(std::make_shared<detail::ObjectToken>()) {
    _token->object = this;
}

Object::Object(const Object& other)
    : _name(other._name), _instanceId(++g_nextInstanceId), _token(std::make_shared<detail::ObjectToken>()) {
    _token->object = this;
}

Object::~Object() { _token->object = nullptr; }

}  // namespace engine
