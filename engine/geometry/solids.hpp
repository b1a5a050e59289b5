#pragma once

#include "engine/geometry/mesh_data.hpp"
#include "engine/geometry/outline.hpp"

/// Meshes are white, centred on the origin unless their points say otherwise, and have normals and
/// texture coordinates. Round things stand along y.
namespace engine::solids {

/// With `radius` 0 it is a plain box of twelve triangles. Each face carries the whole texture.
MeshData rounded_box(Vec3 size, float radius, int corner_steps = 4);
MeshData sphere(float radius, int segments = 32);
/// `height` is end to end.
MeshData capsule(float radius, float height, int segments = 24);
MeshData cylinder(float radius, float height, float edge_radius = 0, int segments = 32);
MeshData torus(float radius, float thickness_radius, int segments = 40, int thickness_segments = 14);

/// Spins a profile of (radius, height) points about y. Listed from the bottom up it faces outwards;
/// a sharp corner stays a crease.
MeshData lathe(const std::vector<Vec2>& profile, int segments = 32);

/// A sheet in the xy plane, facing a camera that looks along z. Vertices run in rows from the bottom left.
MeshData wall(Vec2 size, IVec2 cells = {1, 1});
/// The same sheet lying in the xz plane, facing up.
MeshData ground(Vec2 size, IVec2 cells = {1, 1});
/// Any sheet: `point_at` gets (u, v) in 0..1. It faces whoever sees u run right and v run up.
MeshData surface(IVec2 cells, const std::function<Vec3(Vec2)>& point_at);

/// An outline filled flat in the xy plane, facing a camera that looks along z.
MeshData flat(const Outline& outline, const std::vector<Outline>& holes = {});

struct ExtrusionDef {
    float depth = 1;
    /// The radius of the front and back edges.
    float bevel = 0.1f;
    int bevel_steps = 4;
    std::vector<Outline> holes;
};

/// An outline of the xy plane given thickness along z. `.turn({90, 0, 0})` lays it on a table.
MeshData extrude(const Outline& outline, const ExtrusionDef& def);

/// Runs a profile of (distance outwards, z) points round an outline, as for a rim or a frame.
/// Listed from front (low z) to back it faces outwards.
MeshData sweep(const Outline& outline, const std::vector<Vec2>& profile);

/// A hose along a path, with round ends. `radius_at` gets the way along it in 0..1.
MeshData tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius_at, int segments = 12);
MeshData tube(const std::vector<Vec3>& path, float radius, int segments = 12);

/// The skin of a distance field (negative inside; see `field.hpp`), with its creases darkened.
/// The cost grows with the cube of `bounds` over `cell`: about 30 cells across is plenty.
MeshData blob(const Bounds& bounds, float cell, const std::function<float(Vec3)>& distance);

}  // namespace engine::solids
