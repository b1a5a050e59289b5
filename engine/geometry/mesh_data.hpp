#pragma once

#include <functional>
#include <vector>

#include "engine/core/colour.hpp"

namespace engine {

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    Colour colour;
    float occlusion = 1;  // 1 in the open, about 0.7 in a crease
};

/// Triangles. The front of (a, b, c) faces along cross(b - a, c - a), so it is seen clockwise.
/// The changing methods chain: `sphere(1).scale({1, 2, 1}).move({0, 2, 0}).paint(red)`.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t add_vertex(const Vertex& vertex);
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    Bounds bounds() const;

    MeshData& append(const MeshData& other);
    MeshData& transform(const Mat4& matrix);
    MeshData& move(Vec3 offset) { return transform(compose(offset, no_rotation, Vec3{1})); }
    MeshData& turn(Quat rotation) { return transform(compose({}, rotation, Vec3{1})); }
    MeshData& turn(Vec3 degrees) { return turn(euler(degrees)); }
    MeshData& scale(Vec3 factors) { return transform(compose({}, no_rotation, factors)); }
    MeshData& scale(float factor) { return scale(Vec3{factor}); }
    /// Moves every vertex, and smooths the normals again.
    MeshData& deform(const std::function<Vec3(Vec3)>& new_position);
    MeshData& turn_inside_out();

    MeshData& paint(Colour colour);
    MeshData& paint(const std::function<Colour(const Vertex&)>& colour_of);
    /// Bakes darkening into creases and contacts.
    MeshData& occlude(const std::function<float(const Vertex&)>& occlusion_of);
    /// Darkens what lies within `height` of the mesh's lowest point, as resting on a floor does.
    MeshData& occlude_base(float height);
    /// Lays a repeating texture on from the three axes, one tile to `tile_size` units.
    MeshData& map_box(float tile_size);

    /// From the faces. Vertices at one place are smoothed together unless they met at a crease.
    MeshData& smooth_normals();
    /// The quick form for a mesh that changes every frame; it does not look for seams.
    MeshData& recompute_normals();
    /// Gives every triangle its own vertices and normal, like a cut gem.
    MeshData& facet();
};

}  // namespace engine
