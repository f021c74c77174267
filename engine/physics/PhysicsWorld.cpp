/*
 * Wraps a Box2D world behind integer body ids. Add creates a body with one fixture and returns its
 * index in Impl::bodies; the other methods look the body up by that index. Advance turns frame
 * time into fixed steps, and Step runs Box2D, which reports new contacts to Impl::BeginContact.
 * Those are queued in `begun` and passed to onContact only after Box2D has returned, because its
 * world is locked during a step and refuses changes such as creating bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace engine {

namespace {

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 Of(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

// Owns the Box2D world and listens to its contacts. `bodies` only ever grows, so an id stays valid
// for the life of the world.
struct PhysicsWorld::Impl : b2ContactListener {
    explicit Impl(Vector2 gravity) : world(B2(gravity)) { world.SetContactListener(this); }

    struct Body {
        // Owned by the b2World, which frees it when it is destroyed.
        b2Body* body = nullptr;
        Shape shape;
    };

    void BeginContact(b2Contact* contact) override {
        // The user data holds the id that Add stored there, not an address.
        const int a = static_cast<int>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
        const int b = static_cast<int>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
        const bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // Queued once from each side, so a handler can look at `body` alone. If ids 2 and 5 touch,
        // it gets {2, 5} and {5, 2}.
        begun.push_back({a, b, sensor});
        begun.push_back({b, a, sensor});
    }

    // at() throws std::out_of_range for an unknown id; -1 becomes a huge index in the cast and is
    // caught the same way.
    b2Body& At(int body) { return *bodies.at(static_cast<std::size_t>(body)).body; }
    const b2Body& At(int body) const { return *bodies.at(static_cast<std::size_t>(body)).body; }

    b2World world;
    std::vector<Body> bodies;
    std::vector<Contact> begun;
    // Time handed to Advance that has not yet filled a whole step, in seconds.
    float accumulated = 0;
};

PhysicsWorld::PhysicsWorld(Vector2 gravity) : _impl(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::Add(const Shape& shape) {
    b2BodyDef def;
    def.type = shape.kind == Kind::Dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = B2(shape.position);
    // The size before the push_back below is the index the new body will get, so the two must stay
    // in step.
    def.userData.pointer = static_cast<std::uintptr_t>(_impl->bodies.size());
    b2Body* body = _impl->world.CreateBody(&def);
    // Both shapes are declared outside the branches because `fixture` points at one of them until
    // CreateFixture, which makes its own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (shape.radius > 0) {
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    } else {
        box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
        fixture.shape = &box;
    }
    fixture.isSensor = shape.sensor;
    fixture.density = shape.density;
    fixture.friction = 0.2f;
    body->CreateFixture(&fixture);
    _impl->bodies.push_back({body, shape});
    return static_cast<int>(_impl->bodies.size()) - 1;
}

// The reference points into `bodies`, and a later Add may move the entries, so copy the name if it
// must outlast one.
const std::string& PhysicsWorld::Name(int body) const { return _impl->bodies.at(static_cast<std::size_t>(body)).shape.name; }
const std::string& PhysicsWorld::Tag(int body) const { return _impl->bodies.at(static_cast<std::size_t>(body)).shape.tag; }

void PhysicsWorld::SetEnabled(int body, bool enabled) { _impl->At(body).SetEnabled(enabled); }
bool PhysicsWorld::IsEnabled(int body) const { return _impl->At(body).IsEnabled(); }
void PhysicsWorld::SetGravityScale(int body, float scale) { _impl->At(body).SetGravityScale(scale); }
void PhysicsWorld::SetFixedRotation(int body, bool fixed) { _impl->At(body).SetFixedRotation(fixed); }
// Box2D recomputes the mass from the fixtures when the type changes, so a mass given through
// SetMass has to be set again afterwards.
void PhysicsWorld::SetDynamic(int body, bool dynamic) { _impl->At(body).SetType(dynamic ? b2_dynamicBody : b2_staticBody); }

// Reads the mass data first so that the centre and rotational inertia are written back as they
// were. Box2D ignores the call for a body that isn't dynamic and turns a mass of 0 or less into 1
// kg.
void PhysicsWorld::SetMass(int body, float mass) {
    b2MassData data;
    _impl->At(body).GetMassData(&data);
    data.mass = mass;
    _impl->At(body).SetMassData(&data);
}

float PhysicsWorld::Mass(int body) const { return _impl->At(body).GetMass(); }
void PhysicsWorld::SetLinearDrag(int body, float drag) { _impl->At(body).SetLinearDamping(drag); }

void PhysicsWorld::SetCircleRadius(int body, float radius) {
    b2Fixture* fixture = _impl->At(body).GetFixtureList();
    // The type is checked before the cast; a box is left as it is. The body's mass is not
    // recomputed for the new radius.
    if (fixture && fixture->GetType() == b2Shape::e_circle) static_cast<b2CircleShape*>(fixture->GetShape())->m_radius = radius;
}

// `true` wakes a sleeping body, which would otherwise ignore the force.
void PhysicsWorld::AddForce(int body, Vector2 force) { _impl->At(body).ApplyForceToCenter(B2(force), true); }
void PhysicsWorld::SetVelocity(int body, Vector2 velocity) { _impl->At(body).SetLinearVelocity(B2(velocity)); }
Vector2 PhysicsWorld::Velocity(int body) const { return Of(_impl->At(body).GetLinearVelocity()); }
void PhysicsWorld::SetAngularVelocity(int body, float radiansPerSecond) { _impl->At(body).SetAngularVelocity(radiansPerSecond); }
void PhysicsWorld::SetTransform(int body, Vector2 position, float angle) { _impl->At(body).SetTransform(B2(position), angle); }
Vector2 PhysicsWorld::Position(int body) const { return Of(_impl->At(body).GetPosition()); }
float PhysicsWorld::Angle(int body) const { return _impl->At(body).GetAngle(); }

// Runs as many whole steps as the saved time covers and keeps the rest. From empty, a frame of
// 0.04 s runs two steps of about 0.0167 s and leaves about 0.0067 s for the next call.
void PhysicsWorld::Advance(float deltaTime) {
    if (deltaTime <= 0) return;
    _impl->accumulated += deltaTime;
    while (_impl->accumulated >= FIXED_STEP) {
        // Taken off before the step, so the time counts as spent even if a contact handler throws
        // or calls Advance itself.
        _impl->accumulated -= FIXED_STEP;
        Step();
    }
}

void PhysicsWorld::Step() {
    // 8 velocity and 3 position iterations of Box2D's solver.
    _impl->world.Step(FIXED_STEP, 8, 3);
    std::vector<Contact> begun;
    // Taking the queue first lets a handler call Step without disturbing the loop below. It also
    // empties the queue when no handler is set, so old contacts don't pile up.
    begun.swap(_impl->begun);
    if (!onContact) return;
    for (const Contact& contact : begun) onContact(contact);
}

}  // namespace engine
