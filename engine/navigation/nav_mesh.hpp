#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/mesh_data.hpp"

namespace engine {

struct NavMeshDef {
    /// The size of the cells that the ground is sampled in, across and up.
    float cell = 0.1f;
    float cell_height = 0.05f;
    /// The walkable area keeps this far from walls and edges.
    float agent_radius = 0.4f;
    float agent_height = 1;
    /// The highest step that an agent walks up.
    float max_climb = 0.2f;
    /// Degrees.
    float max_slope = 40;
};

/// Where agents can walk: the upward faces of some triangles, less what is too steep, too low under
/// something or too close to an edge.
class NavMesh {
public:
    /// From triangles in world space: the ground and everything that stands on it. Throws
    /// `std::runtime_error` when nothing in them is walkable.
    static std::shared_ptr<const NavMesh> build(const MeshData& scene, const NavMeshDef& def = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshDef& def() const { return def_; }
    /// The walkable point nearest to `point`, looking at most `reach` away across and up.
    std::optional<Vec3> nearest_point(Vec3 point, Vec3 reach = {2, 4, 2}) const;
    /// The corners of the shortest way from one walkable point towards another, both included. When
    /// `to` cannot be reached, the way ends at the reachable point nearest to it.
    std::vector<Vec3> find_path(Vec3 from, Vec3 to) const;
    /// Where a straight move from `from` towards `to` ends when it slides along the area's edges.
    Vec3 move_along_surface(Vec3 from, Vec3 to) const;

private:
    struct Detour;

    NavMesh(const NavMeshDef& def, std::unique_ptr<Detour> detour);

    NavMeshDef def_;
    std::unique_ptr<Detour> detour_;
};

using NavMeshPtr = std::shared_ptr<const NavMesh>;

}  // namespace engine
