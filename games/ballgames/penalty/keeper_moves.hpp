#pragma once

#include "games/ballgames/penalty/keeper_model.hpp"

namespace games::penalty {

/// The states of the keeper: "idle", "move left", "move right", "save", "save center", and the
/// landing after a dive. `side_step_speed` is in metres a second.
AnimationSet keeper_moves(const Skeleton& bones, Object& root, float side_step_speed);
/// The clone's one state: the full stretch of each dive, held for the length of a dive.
AnimationSet reach_moves(const Skeleton& bones);

/// Tells the keeper's clips what he makes of the turn: "set" rises from 0 to 1 as he crouches for
/// the kick, once a finger is on the ball; "outcome" chooses how he gets up from a dive: 1 when he
/// saved it, -1 when it went in, 0 when it went wide.
class KeeperPoise : public Behaviour {
public:
    void on_start() override;
    void on_frame() override;

private:
    Ref<Animator> animator_;
    float set_ = 0, outcome_ = 0;
};

}  // namespace games::penalty
