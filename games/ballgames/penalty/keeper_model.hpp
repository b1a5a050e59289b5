#pragma once

#include "games/ballgames/penalty/keeper_travel.hpp"

namespace games::penalty {

/// The keeper's bones, each a child of the one before it but the limbs, which hang from the chest and hips.
struct Skeleton {
    Object *hips, *spine, *chest, *head;
    ArmSystem arm_left, arm_right;
    Object *thigh_left, *shin_left, *foot_left, *thigh_right, *shin_right, *foot_right;
};

/// Bones under `root`, which stands on the ground facing along its own z.
Skeleton add_skeleton(Object& root);

/// The rounded, jointed body, skinned to the bones, with a collider on each bone that can save.
void dress_keeper(Object& root, const Skeleton& bones);

/// The states of the keeper: "idle", "move left", "move right", "save", "save center", and the
/// landing after a dive. `side_step_speed` is in metres a second.
AnimationSet keeper_moves(const Skeleton& bones, Object& root, float side_step_speed);
/// The clone's one state: the full stretch of each dive, held for the length of a dive.
AnimationSet reach_moves(const Skeleton& bones);

}  // namespace games::penalty
