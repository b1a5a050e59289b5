#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics2d.hpp"

namespace engine::planar {

inline b2Vec2 to_box2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 from_box2d(b2Vec2 v) {
    return {v.x, v.y};
}

using Pieces = std::vector<std::unique_ptr<b2Shape>>;

/// A collider as convex pieces, in the space that `to_space` takes its object's points to.
Pieces build_pieces(const Collider2D& collider, const Mat4& to_space);

/// One live collider in world space, where its object is. Queries and triggers work on these.
struct Probe {
    Collider2D* collider = nullptr;
    Ref<Body2D> body;
    Pieces pieces;
    Rect area{};
    std::uint32_t seen_pose_version = 0;
    int seen_revision = 0;
    /// Since the overlaps were last looked for.
    bool has_changed = true;

    void sync();
    bool touches_circle(Vec2 centre, float radius) const;
    bool touches(const Probe& other) const;
};

}  // namespace engine::planar
