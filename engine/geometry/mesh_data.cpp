/*
 * Builds and changes indexed triangle meshes, keeping each triangle's winding in step with its
 * vertex normals. Normals come from summed face cross products, which the smoothing, recomputing
 * and faceting methods use in different ways. The changing methods work in place and return the
 * mesh itself, so calls chain and their order matters: smoothing, for one, reads the normals left
 * by earlier steps to find creases.
 */
#include "engine/geometry/mesh_data.hpp"

#include <map>

namespace engine {
namespace {

// Left unnormalised on purpose: its length is twice the triangle's area, so large faces weigh more
// when normals are summed.
Vec3 face_normal(const MeshData& mesh, std::size_t first_index) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[first_index + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

/// Unlike `unit`, this copes with the tiny cross products of small triangles.
Vec3 direction_or(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

std::vector<Vec3> summed_face_normals(const MeshData& mesh) {
    std::vector<Vec3> sums(mesh.vertices.size());
    // Written as `i + 2 < size` so that an empty list cannot underflow and an incomplete last
    // triangle is skipped.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 normal = face_normal(mesh, i);
        for (std::size_t k = 0; k < 3; ++k) sums[mesh.indices[i + k]] += normal;
    }
    return sums;
}

void reverse_winding(MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i], mesh.indices[i + 1]);
}

}  // namespace

std::uint32_t MeshData::add_vertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

// Split along the diagonal from a to c, so the corners must be given in order round the quad.
void MeshData::add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

MeshData& MeshData::append(const MeshData& other) {
    // Taken before the insertion, as the other mesh's index 0 must land just past the present
    // vertices.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

MeshData& MeshData::transform(const Mat4& matrix) {
    const glm::mat3 basis(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling. With x doubled, the
    // slope along (1, -1) becomes (2, -1), and its normal (1, 1) becomes (0.5, 1), still at right
    // angles.
    const glm::mat3 normal_basis = glm::transpose(glm::inverse(basis));
    for (Vertex& vertex : vertices) {
        vertex.position = transform_point(matrix, vertex.position);
        vertex.normal = direction_or(normal_basis * vertex.normal, vertex.normal);
    }
    // A mirroring, such as a scale of {-1, 1, 1}, has a negative determinant and would leave the
    // triangles facing inwards.
    if (glm::determinant(basis) < 0) reverse_winding(*this);
    return *this;
}

MeshData& MeshData::deform(const std::function<Vec3(Vec3)>& new_position) {
    for (Vertex& vertex : vertices) vertex.position = new_position(vertex.position);
    // The normals still date from before the move here, so creases are judged by the old shape.
    return smooth_normals();
}

MeshData& MeshData::turn_inside_out() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    reverse_winding(*this);
    return *this;
}

MeshData& MeshData::paint(Colour colour) {
    for (Vertex& vertex : vertices) vertex.colour = colour;
    return *this;
}

MeshData& MeshData::paint(const std::function<Colour(const Vertex&)>& colour_of) {
    for (Vertex& vertex : vertices) vertex.colour = colour_of(vertex);
    return *this;
}

MeshData& MeshData::occlude(const std::function<float(const Vertex&)>& occlusion_of) {
    // Multiplied, not replaced, so several occlusion passes build up.
    for (Vertex& vertex : vertices) vertex.occlusion *= occlusion_of(vertex);
    return *this;
}

MeshData& MeshData::occlude_base(float height) {
    constexpr float contact_occlusion = 0.68f;
    // Lowest in y as the mesh stands now, so turn it upright before calling this.
    const float floor = bounds().min.y;
    return occlude([&](const Vertex& vertex) {
        return blend(contact_occlusion, 1.0f, smooth_step(floor, floor + height, vertex.position.y));
    });
}

MeshData& MeshData::map_box(float tile_size) {
    for (Vertex& vertex : vertices) {
        const Vec3 facing = glm::abs(vertex.normal);
        // With a `tile_size` of 2, the point (4, 0, 2) on an upward face becomes (2, 0, 1) and
        // gets uv (2, 1).
        const Vec3 p = vertex.position / tile_size;
        // Adding the third coordinate keeps the picture continuous round a bevel.
        vertex.uv = facing.y >= std::max(facing.x, facing.z) ? Vec2{p.x, p.z + p.y}
                    : facing.z >= facing.x                   ? Vec2{p.x, p.y + p.z}
                                                             : Vec2{p.x + p.y, p.z + p.y};
    }
    return *this;
}

MeshData& MeshData::smooth_normals() {
    constexpr float places_per_unit = 1e4f;
    constexpr float crease_cosine = 0.7f;
    // Summed per vertex first; the loops below then share these sums among vertices at the same
    // place.
    const std::vector<Vec3> sums = summed_face_normals(*this);

    std::map<std::tuple<int, int, int>, std::vector<std::size_t>> at_place;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const IVec3 place(glm::round(vertices[i].position * places_per_unit));
        at_place[{place.x, place.y, place.z}].push_back(i);
    }
    std::vector<Vec3> normals(vertices.size());
    for (const auto& [place, twins] : at_place) {
        for (const std::size_t i : twins) {
            for (const std::size_t twin : twins) {
                // Joined when the normals are within about 45 degrees. The three vertices at a box
                // corner have a cosine of 0 and stay sharp, while the two along a sphere's seam
                // are smoothed together.
                const bool is_smooth = glm::dot(vertices[i].normal, vertices[twin].normal) > crease_cosine;
                // A vertex with a zero normal fails the cosine test even against itself, so its
                // own faces are let in separately.
                if (is_smooth || twin == i) normals[i] += sums[twin];
            }
        }
    }
    // Written back only now, since the crease test above must see the old normals throughout.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].normal = direction_or(normals[i], vertices[i].normal);
    }
    return *this;
}

MeshData& MeshData::recompute_normals() {
    const std::vector<Vec3> sums = summed_face_normals(*this);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = direction_or(sums[i], vertices[i].normal);
    return *this;
}

MeshData& MeshData::facet() {
    MeshData faceted;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        Vertex vertex = vertices[indices[i]];
        // `i - i % 3` is the first index of the triangle: for i = 7 it is 6.
        vertex.normal = direction_or(face_normal(*this, i - i % 3), vertex.normal);
        faceted.indices.push_back(faceted.add_vertex(vertex));
    }
    // Replaced only at the end, because the loop reads the old vertices. Vertices that no triangle
    // uses are dropped.
    return *this = std::move(faceted);
}

}  // namespace engine
