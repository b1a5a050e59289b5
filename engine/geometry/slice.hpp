#pragma once

#include <functional>
#include <optional>

#include "engine/geometry/mesh_data.hpp"

namespace engine {

/// Gives a vertex of a cut face its colour or texture coordinates. It comes white, with its place in the
/// plane as `uv`.
using CutFinish = std::function<void(Vertex&)>;

struct MeshHalves {
    /// On the side that the plane's normal points to.
    MeshData positive;
    MeshData negative;
};

/// Cuts a closed mesh into two closed meshes. It may be concave, hollow or in several pieces.
/// Empty when the plane misses the mesh or only grazes it.
std::optional<MeshHalves> slice(const MeshData& mesh, const Plane& plane, const CutFinish& finish = {});

/// The same surface with edges wherever it crosses the plane, so that it can bend there.
MeshData scored(const MeshData& mesh, const Plane& plane);

/// Of a closed mesh.
float enclosed_volume(const MeshData& mesh);

}  // namespace engine
