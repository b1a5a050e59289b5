#pragma once

#include "engine/geometry/slice.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// Lets an object be cut in two. The object has a `MeshRenderer` with a closed mesh.
class Sliceable : public Component {
public:
    explicit Sliceable(CutFinish finish = {}) : finish_(std::move(finish)) {}

    /// Cuts by a plane of the world. This object keeps the negative side. The positive side is returned
    /// as a new sibling named "Slice", with its own material, which can be cut in turn. If this object has
    /// a collider, each part gets one round its own mesh; if it has a body, they share its mass and motion.
    /// Null, with nothing changed, when the plane misses or only grazes it.
    Object* slice(const Plane& plane);

private:
    Object& add_sibling(MeshData mesh) const;

    CutFinish finish_;
};

}  // namespace engine
