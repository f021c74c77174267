/*
 * Runs one kick from the finger to its result. A press on the ball arms it, a move aims and fires
 * it, and Update then steps the world, whose contacts come back through OnContact. Touching the
 * gate starts a short wait, after which one row of cells opens; a cell, the ground or a fall out
 * of the picture leads to Finish, which reports through onResult. The caller sets GameOn and
 * BallForce before the kick and calls ResetBall before the next one.
 */
#include "src/minigames/kicktactoe/KickField.h"

#include "src/minigames/kicktactoe/KickTacToeRules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

using Shape = engine::PhysicsWorld::Shape;
using Kind = engine::PhysicsWorld::Kind;

constexpr float BALL_MASS = 0.6f;
constexpr float GATE_WAIT = 0.05f;
constexpr float REST_SCALE = 1, FLIGHT_SCALE = 0.3f;
// Rows from the top: centre and half height; columns one unit wide around x 0.
constexpr float ROW_CENTRE[] = {2.2f, 1.12f, 0.17f};
// The rows touch without gaps: 2.2 - 0.6 = 1.12 + 0.48 = 1.6, and 1.12 - 0.48 = 0.17 + 0.47 =
// 0.64. Change a centre and its half height together.
constexpr float ROW_HALF[] = {0.6f, 0.48f, 0.47f};
constexpr float POST_X = 1.6f;

Shape Sensor(const std::string& name, const std::string& tag, engine::Vector2 at, engine::Vector2 half) {
    Shape shape;
    shape.position = at;
    shape.halfSize = half;
    shape.sensor = true;
    shape.name = name;
    shape.tag = tag;
    return shape;
}

Shape Solid(const std::string& tag, engine::Vector2 at, engine::Vector2 half) {
    Shape shape = Sensor(tag, tag, at, half);
    shape.sensor = false;
    return shape;
}

}  // namespace

KickField::KickField() {
    Shape ball;
    ball.kind = Kind::Dynamic;
    ball.position = REST;
    ball.radius = REST_RADIUS;
    ball.name = ball.tag = "Ball";
    _ball = _world.Add(ball);
    _world.SetMass(_ball, BALL_MASS);
    _gate = _world.Add(Sensor("AngleDetect", "AngleDetect", {0, ROW_CENTRE[2]}, {POST_X, 0.05f}));
    // Slots count from 0 but names from 1, and OnContact reads the cell number back from the name:
    // row 2, column 0 is slot 6, named "7".
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            _cells[static_cast<std::size_t>(row * 3 + column)] =
                _world.Add(Sensor(std::to_string(row * 3 + column + 1), "CenterColliders",
                                  CellCentre(row * 3 + column + 1), {0.5f, ROW_HALF[row]}));
    // The three tags share the prefix that OnContact tests. The last one is the crossbar, spanning
    // heights 2.8 to 3.0.
    _sides = {_world.Add(Solid("SideColliderLeft", {-POST_X - 0.1f, 1.3f}, {0.1f, 1.6f})),
              _world.Add(Solid("SideColliderRight", {POST_X + 0.1f, 1.3f}, {0.1f, 1.6f})),
              _world.Add(Solid("SideColliderDown", {0, 2.9f}, {POST_X + 0.2f, 0.1f}))};
    _ground = _world.Add(Solid("GroundHitCollider", {0, -3.0f}, {6, 0.2f}));
    // The callback holds this object's address, so the field must stay where it was built.
    _world.onContact = [this](const engine::PhysicsWorld::Contact& contact) { OnContact(contact); };
    ResetBall(1);
}

void KickField::ResetBall(int targetCell) {
    _target = targetCell;
    _inFlight = _mouseDown = _checkCollided = _sideColliderCheck = _finished = _spinning = false;
    _shown = true;
    _world.SetDynamic(_ball, true);
    // Without gravity the ball hangs at REST until Fire turns it on.
    _world.SetGravityScale(_ball, 0);
    _world.SetVelocity(_ball, {0, 0});
    _world.SetAngularVelocity(_ball, 0);
    _world.SetTransform(_ball, REST, 0);
    _world.SetFixedRotation(_ball, true);
    _world.SetCircleRadius(_ball, REST_RADIUS);
    _world.SetMass(_ball, BALL_MASS);
    _world.SetEnabled(_gate, true);
    for (int side : _sides) _world.SetEnabled(side, true);
    SetRowsEnabled(-1);
    // Closing the rows leaves _openedRow as it was, so it is cleared separately.
    _openedRow = -1;
    _gateWait = -1;
    _spin = 0;
    _scale = REST_SCALE;
    _life = 1;
}

engine::Vector2 KickField::BallPosition() const { return _world.Position(_ball); }

void KickField::PointerDown(engine::Vector2 finger) {
    if (!GameOn || frozen || _inFlight || _finished) return;
    const engine::Vector2 d = finger - BallPosition();
    // Compares squares, so no root is needed. The resting ball reaches up to height 0.125 and
    // firing needs a finger above 0.2, so the press alone cannot fire.
    if (d.x * d.x + d.y * d.y > REST_RADIUS * REST_RADIUS) return;
    _mouseDown = true;
    PointerMove(finger);
}

void KickField::PointerMove(engine::Vector2 finger) {
    _finger = finger;
    const engine::Vector2 d = finger - aimFrom;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A finger exactly on the marker has no direction and keeps the last aim. From (0, -2) to (3,
    // 2) the offset (3, 4) has length 5 and gives (0.6, 0.8). The aim also follows moves made
    // after the kick, so PointerUp spins by the latest one.
    if (length > 0) _aim = {d.x / length, d.y / length};
    if (_mouseDown && !frozen && FingerHeight(finger) < FIRE_HEIGHT) Fire();
}

void KickField::Fire() {
    _world.AddForce(_ball, _aim * BallForce);
    _world.SetGravityScale(_ball, GRAVITY_SCALE);
    // Disarms the finger, so further moves of the same swipe cannot fire again.
    _mouseDown = false;
    _inFlight = true;
}

bool KickField::PointerUp() {
    _mouseDown = false;
    if (!_inFlight) return false;
    // At 0.75 across the ball fits inside one column; at its resting 2.25 it would span several
    // cells.
    _world.SetCircleRadius(_ball, FLIGHT_RADIUS);
    // The ball spins against the side it was aimed at.
    _spinning = _aim.x != 0;
    _spin = _aim.x < 0 ? SPIN_DEGREES : -SPIN_DEGREES;
    return true;
}

void KickField::Update(float deltaTime, float barValue) {
    if (deltaTime <= 0) return;
    // Until the ball passes it, the gate follows the bar, which moves on after the kick.
    if (_world.IsEnabled(_gate)) {
        // A value outside the bands leaves the gate and its row as they were.
        if (const auto band = KickTacToeRules::BandFor(barValue)) {
            _activatecolliderval = band->row;
            _world.SetTransform(_gate, {0, band->gateHeight}, 0);
        }
    }
    if (_gateWait >= 0) {
        // Counts down once per kick: with frames of 0.02 s, 0.05 falls to 0.03, 0.01 and -0.01,
        // and the third frame opens the row. Below zero the timer is idle.
        _gateWait -= deltaTime;
        if (_gateWait < 0) SetRowsEnabled(_activatecolliderval);
    }
    _world.Advance(deltaTime);
    // The body's rotation is fixed, so the turn is applied by hand, from degrees to radians: 3
    // degrees for a frame of 0.02 s.
    if (_spinning) _world.SetTransform(_ball, BallPosition(), _world.Angle(_ball) + deltaTime * _spin * 3.14159265f / 180);
    // Each call closes a share of the remaining gap to 0.3, which is why the fall-out test below
    // asks for less than 0.31.
    if (_inFlight) _scale += (FLIGHT_SCALE - _scale) * std::clamp(engine::PhysicsWorld::FIXED_STEP * 10, 0.0f, 1.0f);
    // Fades from 1 to 0 in 0.4 seconds once a cell was entered.
    if (_checkCollided) _life = std::max(0.0f, _life - 2.5f * deltaTime);
    if (BallPosition().y < FALL_OUT_HEIGHT && _inFlight) {
        if (!_checkCollided && _scale < 0.31f) {
            _shown = false;
            Finish(Result::Miss);
        }
        else if (_checkCollided) _inFlight = false;
    }
}

void KickField::OnContact(const engine::PhysicsWorld::Contact& contact) {
    if (contact.body != _ball || _finished) return;
    const std::string& tag = _world.Tag(contact.other);
    if (contact.other == _gate) {
        _gateWait = GATE_WAIT;
        // Switching the gate off makes it count once per kick and also stops Update from changing
        // the chosen row.
        _world.SetEnabled(_gate, false);
    } else if (tag == "CenterColliders") {
        if (!_checkCollided && GameOn) EnterCell(std::stoi(_world.Name(contact.other)));
    } else if (tag == "GroundHitCollider") {
        Finish(Result::Miss);
    } else if (tag.rfind("SideCollider", 0) == 0) {
        // A post or the crossbar stops the ball but does not end the kick; gravity stays on, so
        // the ball drops from there.
        _world.SetVelocity(_ball, {0, 0});
        _world.SetAngularVelocity(_ball, 0);
        _spinning = false;
        _sideColliderCheck = true;
    }
}

engine::Vector2 KickField::CellCentre(int cell) {
    // Cell 6 is index 5: column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so its centre is (1, 1.12).
    const int index = cell < 1 || cell > 9 ? 4 : cell - 1;
    return {static_cast<float>(index % 3 - 1), ROW_CENTRE[index / 3]};
}

void KickField::EnterCell(int cell) {
    // Set first, because it makes OnContact ignore a second cell and Finish reads it.
    _checkCollided = true;
    // The ball stops where it is and fades there.
    _world.SetVelocity(_ball, {0, 0});
    _world.SetGravityScale(_ball, 0);
    _world.SetDynamic(_ball, false);
    SetRowsEnabled(-1);
    for (int side : _sides) _world.SetEnabled(side, false);
    Finish(cell == _target ? Result::Hit : Result::Miss);
}

void KickField::Finish(Result result) {
    if (_finished) return;
    // Set before onResult runs, so a ResetBall made inside the callback is not undone here.
    _finished = true;
    // A ball stopped in a cell still counts as in flight, so Update goes on shrinking it while it
    // fades.
    if (!_checkCollided) _inFlight = false;
    if (onResult) onResult(result);
}

void KickField::SetRowsEnabled(int row) {
    _openRow = row;
    if (row >= 0) _openedRow = row;
    // Row 1 enables slots 3 to 5, cells 4 to 6; row -1 matches no slot and closes all nine.
    for (int i = 0; i < 9; ++i) _world.SetEnabled(_cells[static_cast<std::size_t>(i)], i / 3 == row);
}

}  // namespace game
