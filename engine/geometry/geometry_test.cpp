/*
 * Checks generated meshes, outlines and noise against values known from plain geometry. A volume,
 * an area or a repeat is computed from each result and compared within a tolerance, since curved
 * shapes are made of flat pieces. The two helpers serve the mesh test: one measures enclosed
 * volume, the other compares stored normals with those of the faces.
 */
#include <gtest/gtest.h>

#include "engine/geometry/field.hpp"
#include "engine/geometry/noise.hpp"
#include "engine/geometry/solids.hpp"

namespace engine {
namespace {

// Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the triple
// product. Faces turned away from the origin add and those turned towards it subtract, so the
// space outside the mesh cancels.
float volume_of(const MeshData& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

// The mean cosine between the stored normals and those the faces give; 1 is full agreement.
float normal_agreement(const MeshData& mesh) {
    MeshData from_faces = mesh;
    from_faces.recompute_normals();
    float sum = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        sum += glm::dot(mesh.vertices[i].normal, from_faces.vertices[i].normal);
    return sum / static_cast<float>(mesh.vertices.size());
}

// The signed volume is right only for a mesh that is closed and faces outwards everywhere.
TEST(Solids, AreClosedAndFaceOutwards) {
    const Outline square = rounded_outline({4, 4}, 0.01f);
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"box", solids::rounded_box({1, 2, 3}, 0), 6},
        {"rounded box", solids::rounded_box(Vec3{2}, 1, 12), 4 * pi / 3},
        {"sphere", solids::sphere(1), 4 * pi / 3},
        {"mirrored sphere", solids::sphere(1).scale({-1, 1, 1}), 4 * pi / 3},
        {"capsule", solids::capsule(1, 4), 4 * pi / 3 + 2 * pi},
        {"cylinder", solids::cylinder(1, 2, 0.05f), 2 * pi},
        {"torus", solids::torus(2, 0.5f), pi * pi},
        {"tube", solids::tube({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, 1, 32), 4 * pi / 3 + 4 * pi},
        {"extrusion", solids::extrude(square, {.bevel = 0.005f, .holes = {circle_outline(1)}}), 16 - pi},
        {"blob", solids::blob({Vec3{-1}, Vec3{1}}, 0.1f, [](Vec3 p) { return field::sphere(p, {}, 1); }),
         4 * pi / 3},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Dividing by the expected volume makes the tolerance 5% for large and small shapes alike.
        EXPECT_NEAR(volume_of(mesh) / volume, 1, 0.05f) << name;
        EXPECT_GT(normal_agreement(mesh), 0.9f) << name;
    }
}

TEST(Outlines, TrianglesCoverAConcaveShapeButNotItsManyHoles) {
    const Outline star = star_outline(5, 12, 7);
    std::vector<Outline> holes;
    for (int i = 0; i < 16; ++i)
        holes.push_back(transformed(circle_outline(0.8f, 10), {1, 1}, Vec2{i % 4, i / 4} * 2.0f - 3.0f));
    const MeshData face = solids::flat(star, holes);
    float area = 0;
    for (std::size_t i = 0; i < face.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(face.vertices[face.indices[i + k]].position); };
        // Overlapping or spilled triangles make the sum too large and gaps make it too small,
        // whichever way each one runs.
        area += std::abs(signed_area({corner(0), corner(1), corner(2)}));
    }
    EXPECT_NEAR(area, signed_area(star) - 16 * signed_area(holes[0]), 0.01f);
}

TEST(Outlines, ComeFromPathsAndFromFields) {
    // A 4 by 3 rectangle. Turning y up reverses its direction, so a positive 12 also shows that
    // the result was put back to anticlockwise.
    EXPECT_FLOAT_EQ(signed_area(svg_outline("M0 0h4v3L0,3z")), 12);
    EXPECT_THROW(svg_outline("M0 0A1 1 0 0 0 2 2"), std::invalid_argument);
    const Outline traced = trace_outline({{-2, -2}, {2, 2}}, 0.1f, [](Vec2 p) { return glm::length(p) - 2; });
    EXPECT_NEAR(signed_area(traced), 4 * pi, 0.05f);
}

TEST(Noise, RepeatsOverItsPeriodOnBothSidesOfZero) {
    for (const Vec2 point : {Vec2{0.3f, 0.7f}, Vec2{-3.4f, 2.2f}, Vec2{-0.01f, -9.6f}, Vec2{4.99f, 0}}) {
        for (const IVec2 period : {IVec2{5}, IVec2{3, 7}, IVec2{256}}) {
            const float value = noise(point, period);
            EXPECT_NEAR(noise(point + Vec2(period), period), value, 1e-4f) << point.x << "," << point.y;
            // Two periods back makes the coordinates negative. With a period of 256 floats there
            // are about 6e-5 apart, so exact equality would be too strict.
            EXPECT_NEAR(noise(point - Vec2(period) * 2.0f, period), value, 1e-4f)
                << point.x << "," << point.y;
            EXPECT_LE(std::abs(value), 1.8f);
        }
    }
}

}  // namespace
}  // namespace engine
