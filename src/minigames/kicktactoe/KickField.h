#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <functional>

namespace game {

// The playing field of kick-tac-toe on the physics world: the ball, the row gate, the goal's
// nine cells (named 1 to 9, row by row from the top), the posts, the crossbar and the ground.
// A kick is a force along the aim; the power bar's band opens one row when the ball passes
// the gate, and the cell it enters decides the kick. Frame time comes from the caller.
class KickField {
public:
    enum class Result { Hit, Miss };
    static constexpr float FIRE_HEIGHT = 1.8f;    // the finger's height below this fires the kick
    // The camera's height: the finger's point is taken at depth -10, behind the camera, so its
    // height is the field's mirrored through the camera's. A finger on the ball reads high and
    // one swiped up toward the goal reads low.
    static constexpr float CAMERA_HEIGHT = 1.0f;
    static constexpr float FALL_OUT_HEIGHT = -1.2f;
    static constexpr float GRAVITY_SCALE = 2;
    static constexpr float REST_RADIUS = 1.125f;  // wide while at rest, for the finger
    static constexpr float FLIGHT_RADIUS = 0.375f;
    static constexpr float SPIN_DEGREES = 150;
    static constexpr engine::Vector2 REST{0, -1.0f};

    KickField();

    // The centre of cell 1 to 9 in world units (the middle cell for any other number).
    static engine::Vector2 CellCentre(int cell);
    // The height the kick reads for a finger at a field point.
    static float FingerHeight(engine::Vector2 finger) { return 2 * CAMERA_HEIGHT - finger.y; }

    // Puts the ball back at rest (BallControl::ResetBall) with the target cell (1 to 9).
    void ResetBall(int targetCell);
    // The finger at a world position while down on the ball; fires once its height
    // (FingerHeight) is below FIRE_HEIGHT: a swipe from the ball toward the goal.
    // Ignored while frozen (the info pop-up), before play or after a kick.
    void PointerDown(engine::Vector2 finger);
    void PointerMove(engine::Vector2 finger);
    // Lifts the finger: the ball narrows and spins by the aim's side; false when not in flight.
    bool PointerUp();
    // One frame: the gate follows the bar's band, the world steps, the ball shrinks and
    // fades, and falling out ends the kick.
    void Update(float deltaTime, float barValue);

    bool BallProgress() const { return _inFlight; }
    bool CheckCollided() const { return _checkCollided; }
    bool SideColliderCheck() const { return _sideColliderCheck; }
    engine::Vector2 BallPosition() const;
    float BallScale() const { return _scale; }
    float BallLife() const { return _life; }
    // False once the ball fell out of the picture, until it is put back.
    bool BallShown() const { return _shown; }
    int OpenRow() const { return _openRow; }
    // The row the gate opened during this kick; -1 before it did.
    int OpenedRow() const { return _openedRow; }

    bool GameOn = false;
    bool frozen = false;
    float BallForce = 0;             // the bar's value when the kick fired
    engine::Vector2 aimFrom{0, -2};  // the aim marker's position
    // Each kick ends in one result; not called again until ResetBall.
    std::function<void(Result)> onResult;

private:
    void Fire();
    void OnContact(const engine::PhysicsWorld::Contact& contact);
    void EnterCell(int cell);
    void Finish(Result result);
    void SetRowsEnabled(int row);

    engine::PhysicsWorld _world;
    int _ball = -1, _gate = -1;
    std::array<int, 9> _cells{};
    std::array<int, 3> _sides{};
    int _ground = -1;
    int _target = 0;
    int _activatecolliderval = 2;  // the band's row, fixed when the gate opens it
    int _openRow = -1;
    int _openedRow = -1;
    float _gateWait = -1;          // seconds until the gated row opens
    engine::Vector2 _aim{0, 1};
    engine::Vector2 _finger;
    bool _mouseDown = false, _inFlight = false, _checkCollided = false, _sideColliderCheck = false;
    bool _finished = false, _spinning = false, _shown = true;
    float _spin = 0, _scale = 1, _life = 1;
};

}  // namespace game
