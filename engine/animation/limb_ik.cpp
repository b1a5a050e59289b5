/*
 * Poses a two-bone limb directly, without iterating: the law of cosines says where the middle
 * joint must go, then the root bone is turned to put it there and the middle bone to bring the end
 * to the target. Bone lengths are measured from the current pose on each call.
 */
#include "engine/animation/limb_ik.hpp"

namespace engine {
namespace {

/// Keeps the joint from locking straight, where the side that it bends to would be lost.
constexpr float least_bend = 1e-3f;

// Puts the turn in front of the bone's present rotation, so the rest of its orientation carries
// over. A direction of almost no length is skipped, as it defines no rotation.
void turn_bone(Object& bone, Vec3 pivot, Vec3 from, Vec3 to) {
    if (glm::length(from - pivot) < 1e-6f || glm::length(to - pivot) < 1e-6f) return;
    bone.set_rotation(rotation_between(from - pivot, to - pivot) * bone.rotation());
}

}  // namespace

void reach(const Limb& limb, Vec3 goal, float weight) {
    if (!limb.root || !limb.middle || !limb.end || weight <= 0) return;
    const Vec3 a = limb.root->position(), b = limb.middle->position(), c = limb.end->position();
    const float upper = glm::length(b - a), lower = glm::length(c - b);
    if (upper < 1e-6f || lower < 1e-6f) return;

    // The weight moves the target, not the angles: 0.5 aims halfway between the present end and
    // the goal.
    const Vec3 wanted = glm::mix(c, goal, clamp01(weight));
    const Vec3 towards = wanted - a;
    if (glm::length(towards) < 1e-6f) return;
    const Vec3 along = glm::normalize(towards);
    const float reach_length =
        std::clamp(glm::length(towards), std::abs(upper - lower) + least_bend, upper + lower - least_bend);

    // The elbow stays on its side of the line from shoulder to goal.
    Vec3 side = (b - a) - glm::dot(b - a, along) * along;
    // A limb lying along the line has no side to keep, so one is made up. The second axis serves
    // near-vertical lines, where the cross product with up would vanish.
    if (glm::length(side) < 1e-6f)
        side = glm::cross(along, std::abs(along.y) < 0.9f ? axis::up : axis::right);
    side = glm::normalize(side);

    // Bones of 3 and 4 reaching 5 give (9 + 25 - 16) / 30 = 0.6, so the elbow lies 1.8 along the
    // line and 2.4 to its side.
    const float cos_root =
        std::clamp((upper * upper + reach_length * reach_length - lower * lower) / (2 * upper * reach_length),
                   -1.0f, 1.0f);
    const Vec3 elbow = a + along * (upper * cos_root) + side * (upper * std::sqrt(1 - cos_root * cos_root));
    turn_bone(*limb.root, a, b, elbow);
    // The end is read again because turning the root has moved it; the earlier value in c would be
    // out of date.
    turn_bone(*limb.middle, elbow, limb.end->position(), a + along * reach_length);
}

}  // namespace engine
