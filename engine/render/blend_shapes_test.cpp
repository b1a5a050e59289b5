/*
 * Checks the path through a shape's frames, the sum of two shapes, and the constructor's refusals,
 * on a mesh of a single vertex.
 */
#include "engine/render/blend_shapes.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

const MeshData one_point{{Vertex{}}};

BlendFrame frame(float weight, Vec3 position) {
    return {weight, {{.position = position}}};
}

TEST(BlendShapes, PassThroughTheirFramesAndAddUp) {
    BlendShapeRenderer renderer(
        one_point, {{frame(20, {-2, 0, 0}), frame(100, {6, 0, 0})}, {frame(100, {0, 4, 0})}}, nullptr);
    // Half of the second shape's 4 gives the y of 2 that holds throughout.
    renderer.set_weight(1, 50);
    // At 140 the share is 120 / 80 = 1.5, so x is -2 + 8 * 1.5 = 10.
    for (const auto& [weight, x] : {std::pair{10.f, -1.f}, {20, -2}, {60, 2}, {140, 10}, {0, 0}}) {
        renderer.set_weight(0, weight);
        EXPECT_EQ(renderer.mesh->data().vertices[0].position, Vec3(x, 2, 0)) << "at weight " << weight;
    }
}

TEST(BlendShapes, RefuseFramesThatDoNotFit) {
    // In turn: no frames, a frame without vertices, and a weight that does not rise.
    for (const BlendShape& shape :
         {BlendShape{}, BlendShape{BlendFrame{}}, BlendShape{frame(50, {}), frame(50, {})}})
        EXPECT_THROW(BlendShapeRenderer(one_point, {shape}, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
