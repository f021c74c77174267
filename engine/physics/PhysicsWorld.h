#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A 2D physics world on Box2D: bodies with one circle or box collider each, solid or a
// sensor, named and tagged as game objects are; contacts are reported after each step, so a
// handler may change bodies. Units are metres, seconds and kilograms; steps are fixed.
class PhysicsWorld {
public:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;

    enum class Kind { Static, Dynamic };
    struct Shape {
        Kind kind = Kind::Static;
        Vector2 position;
        float radius = 0;    // a circle when above 0
        Vector2 halfSize;    // else a box
        bool sensor = false;
        float density = 1;
        std::string name;
        std::string tag;
    };
    // A begun contact: the body it concerns and the other one.
    struct Contact {
        int body = -1;
        int other = -1;
        bool sensor = false;
    };

    explicit PhysicsWorld(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Add(const Shape& shape);
    const std::string& Name(int body) const;
    const std::string& Tag(int body) const;

    void SetEnabled(int body, bool enabled);
    bool IsEnabled(int body) const;
    void SetGravityScale(int body, float scale);
    void SetFixedRotation(int body, bool fixed);
    void SetDynamic(int body, bool dynamic);
    void SetMass(int body, float mass);
    float Mass(int body) const;
    void SetLinearDrag(int body, float drag);
    void SetCircleRadius(int body, float radius);
    // Added to the forces of the next step only.
    void AddForce(int body, Vector2 force);
    void SetVelocity(int body, Vector2 velocity);
    Vector2 Velocity(int body) const;
    void SetAngularVelocity(int body, float radiansPerSecond);
    void SetTransform(int body, Vector2 position, float angle);
    Vector2 Position(int body) const;
    float Angle(int body) const;

    // Steps the accumulated time in fixed steps; scale 0 freezes the world.
    void Advance(float deltaTime);
    void Step();

    // Called for each begun contact after the step, once for each of its two bodies.
    std::function<void(const Contact&)> onContact;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
