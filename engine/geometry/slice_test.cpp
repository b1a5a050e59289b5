/*
 * Cuts known solids and measures what comes out. `area` adds up the triangles that a filter picks,
 * and `expect_closed` looks for gaps by moving a mesh about. The tests run from ordinary cuts to
 * nested shapes, faces lying in the plane, misses and scoring.
 */
#include "engine/geometry/slice.hpp"

#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/geometry/solids.hpp"

namespace engine {
namespace {

// `counts` sees just the first vertex of each triangle, so it suits properties that a whole face
// shares, such as colour or normal.
float area(const MeshData& mesh, const std::function<bool(const Vertex&)>& counts) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        if (counts(mesh.vertices[mesh.indices[i]]))
            sum += glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
    return sum;
}

/// A surface with a gap, or with a face the wrong way round, encloses more or less as it is moved.
void expect_closed(const MeshData& mesh) {
    for (const Vec3 shift : {axis::right, axis::up, axis::forward})
        EXPECT_NEAR(enclosed_volume(MeshData(mesh).move(shift * 5.0f)), enclosed_volume(mesh), 2e-3f);
}

// `outer` is the side of a square but `inner` is a radius, so `pipe(4, 1.5f)` has a cross-section
// of 16 - 2.25 pi.
MeshData pipe(float outer, float inner) {
    return solids::extrude(rounded_outline(Vec2{outer}, 0.01f),
                           {.bevel = 0.001f, .holes = {circle_outline(inner)}});
}

TEST(Slice, AnyPlaneLeavesTwoClosedHalvesThatAddUp) {
    const std::pair<const char*, MeshData> shapes[] = {
        {"box", solids::rounded_box({2, 1, 1.5f}, 0.2f)},
        {"sphere", solids::sphere(1)},
        {"torus", solids::torus(1, 0.4f)},
        {"star", solids::extrude(star_outline(5, 1.2f, 0.6f), {.bevel = 0.02f})},
        {"hollow", solids::sphere(1).append(solids::sphere(0.6f).turn_inside_out())},
    };
    Random random(7);
    for (const auto& [name, mesh] : shapes) {
        // The first planes run through whole rings of vertices.
        std::vector<Plane> planes{
            {axis::right, {}}, {axis::up, {}}, {axis::forward, {}}, {-axis::forward, {}}};
        while (planes.size() < 30) planes.push_back({random.direction(), random.in_sphere() * 0.3f});
        for (const Plane& plane : planes) {
            SCOPED_TRACE(name);
            const auto halves = slice(mesh, plane);
            ASSERT_TRUE(halves);
            expect_closed(halves->positive);
            expect_closed(halves->negative);
            EXPECT_NEAR(enclosed_volume(halves->positive) + enclosed_volume(halves->negative),
                        enclosed_volume(mesh), 2e-3f);
            for (const Vertex& vertex : halves->positive.vertices)
                ASSERT_GT(plane.distance_to(vertex.position), -1e-3f);
            for (const Vertex& vertex : halves->negative.vertices)
                ASSERT_LT(plane.distance_to(vertex.position), 1e-3f);
        }
    }
}

TEST(Slice, TheCutFaceIsFinishedAndKeepsItsHoles) {
    // The small pipe's half diagonal, 1.41, is less than the large hole's radius of 1.5, so it
    // stands free inside and the cut leaves two nested rings.
    const auto halves = slice(pipe(4, 1.5f).append(pipe(2, 0.5f)), {axis::forward, {}},
                              [](Vertex& vertex) { vertex.colour = palette::coral; });
    const auto is_cut_face = [](const Vertex& vertex) {
        return vertex.colour == palette::coral && vertex.normal.z > 0.99f;
    };
    // The cut face of the negative half looks along +z. Its twin on the positive half looks along
    // -z, which the filter leaves out, hence the 0 below.
    EXPECT_NEAR(area(halves->negative, is_cut_face), 16 - pi * 2.25f + 4 - pi * 0.25f, 0.05f);
    EXPECT_EQ(area(halves->positive, is_cut_face), 0);
}

TEST(Slice, AFaceInThePlaneStaysWithItsSolid) {
    const MeshData step = solids::extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {.bevel = 0});
    const auto halves = slice(step, {axis::up, {0, 1, 0}});
    // Above y = 1 is a unit cube with area 6. Below is a 2 by 1 by 1 block with area 4 * 2 + 2 * 1
    // = 10, half of its top being the tread that already lay in the plane.
    EXPECT_NEAR(area(halves->positive, [](const Vertex&) { return true; }), 6, 1e-3f);
    EXPECT_NEAR(area(halves->negative, [](const Vertex&) { return true; }), 10, 1e-3f);
}

TEST(Slice, AMissOrAGrazeIsNotSliced) {
    const MeshData box = solids::rounded_box(Vec3{2}, 0);
    // For a box from -1 to 1 these are a miss, the top face, a hair inside the bottom face, an
    // edge and a corner.
    for (const Plane& plane :
         {Plane{axis::up, {0, 3, 0}}, Plane{axis::up, {0, 1, 0}}, Plane{axis::up, {0, -0.99999f, 0}},
          Plane{unit(Vec3{1, 1, 0}), {1, 1, 0}}, Plane{unit(Vec3{1}), Vec3{1}}})
        EXPECT_FALSE(slice(box, plane));
    EXPECT_FALSE(slice({}, {axis::up, {}}));

    const Plane plane{unit(Vec3{1, 2, 3}), {0.1f, 0, 0}};
    const auto halves = slice(box, plane);
    // Each half now has a face in the plane, so a second cut there is a graze.
    EXPECT_FALSE(slice(halves->positive, plane));
    EXPECT_FALSE(slice(halves->negative, plane));
}

TEST(Slice, ScoringAddsEdgesAndKeepsTheShape) {
    const MeshData box = scored(solids::rounded_box(Vec3{2}, 0), {axis::up, {0, 0.5f, 0}});
    EXPECT_NEAR(enclosed_volume(box), 8, 1e-4f);
    for (std::size_t i = 0; i < box.indices.size(); i += 3) {
        const auto y = [&](std::size_t k) { return box.vertices[box.indices[i + k]].position.y; };
        EXPECT_TRUE(std::max({y(0), y(1), y(2)}) < 0.501f || std::min({y(0), y(1), y(2)}) > 0.499f);
    }
}

}  // namespace
}  // namespace engine
