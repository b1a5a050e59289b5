#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// Three bones of an arm or a leg, from the shoulder outwards.
struct Limb {
    Ref<Object> root, middle, end;
};

/// Turns the two upper bones so that the end moves `weight` (0..1) of the way to `goal`, bending
/// the middle joint in the plane and to the side that it bends now. A goal out of reach is reached
/// for with the limb stretched. Nothing happens while a bone is missing.
void reach(const Limb& limb, Vec3 goal, float weight = 1);

}  // namespace engine
