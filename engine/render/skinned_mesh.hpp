#pragma once

#include <array>

#include "engine/render/mesh_renderer.hpp"

namespace engine {

/// Which bones move a vertex, and how much each. The weights should add up to 1.
struct Influence {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// The influence of two bones blended across a joint: all of `a` before `from`, all of `b` after
/// `to` (the way along, in any unit), smoothly between.
Influence blended_influence(std::uint8_t a, std::uint8_t b, float from, float to, float along);

/// Shows a mesh that bends with a skeleton. The mesh is given in this object's space, in the pose
/// that the bones have when the renderer is made (the bind pose); each frame in which a bone has
/// moved, every vertex follows its bones by their weights.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Throws unless there is an influence for each vertex, naming only bones that are listed.
    SkinnedMeshRenderer(const MeshData& rest, std::vector<Influence> influences, std::vector<Object*> bones,
                        MaterialPtr shared_material);

    /// Brings the vertices up to the bones' pose, if it changed. Drawing calls it.
    void update_skin();

    void draw(DrawQueue& queue) override;

private:
    void on_create() override;

    std::vector<Vertex> rest_;
    std::vector<Influence> influences_;
    std::vector<Ref<Object>> bones_;
    /// From this object's space to each bone's, as they were bound.
    std::vector<Mat4> from_rest_;
    std::vector<std::uint32_t> shown_versions_;
};

}  // namespace engine
