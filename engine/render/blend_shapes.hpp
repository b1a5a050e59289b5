#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace engine {

/// What a mesh's vertices have become when their shape has this weight.
struct BlendFrame {
    float weight = 100;
    std::vector<Vertex> vertices;
};

/// Frames in order of rising weight. Weight 0 is the mesh at rest, and past the last frame the
/// change carries on.
using BlendShape = std::vector<BlendFrame>;

/// Shows a mesh with the changes of its blend shapes added together.
class BlendShapeRenderer : public MeshRenderer {
public:
    /// Throws when a shape's frames are missing, out of order or of another mesh.
    BlendShapeRenderer(const MeshData& rest, std::vector<BlendShape> shapes, MaterialPtr shared_material);

    float weight(std::size_t shape) const { return weights_.at(shape); }
    void set_weight(std::size_t shape, float weight);

private:
    void add_shape(std::vector<Vertex>& vertices, const BlendShape& shape, float weight) const;

    std::vector<Vertex> rest_;
    std::vector<BlendShape> shapes_;
    std::vector<float> weights_;
    std::vector<float> shown_weights_;
};

}  // namespace engine
