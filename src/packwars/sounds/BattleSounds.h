#pragma once

#include "src/packwars/sounds/BattleSoundCues.h"
#include "src/platform/SoundSource.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

class BattleMatch;

// Plays the battle's sounds as the board changes (Follow, at every redraw), and the turn's
// warning tick, looped on a source of its own while it is wanted.
class BattleSounds : public engine::Behaviour {
public:
    // A clip by name, once, on a temporary source.
    static void Play(const std::string& clip);

    void Follow(const BattleMatch& match);
    void FollowTimer(int secondsLeft, bool confirmed);
    void StopTick();

protected:
    void OnDisable() override;

private:
    battlesounds::BoardSeen _seen;
    engine::Ref<SoundSource> _tick;
};

// Looped music while its object is shown (the lobby's, the battle's); it stops when hidden.
class ShownMusic : public engine::Behaviour {
public:
    std::string clip;  // set by the template

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SoundSource> _source;
};

}  // namespace game
