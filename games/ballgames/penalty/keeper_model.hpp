#pragma once

#include "games/ballgames/penalty/keeper_travel.hpp"

namespace games::penalty {

/// Where the hips are when he stands straight.
constexpr float keeper_hip_height = 0.92f;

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

}  // namespace games::penalty
