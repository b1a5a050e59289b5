/*
 * Bends a mesh on the CPU by moving each vertex with a weighted blend of bone matrices. The
 * constructor checks the influences and makes a mesh of its own, `on_create` records the bind
 * pose, and each draw calls `update_skin` before the mesh is drawn. Pose versions tell whether
 * anything moved, so a still skeleton costs only the comparisons.
 */
#include "engine/render/skinned_mesh.hpp"

#include <stdexcept>

namespace engine {

Influence blended_influence(std::uint8_t a, std::uint8_t b, float from, float to, float along) {
    // Halfway between `from` and `to`, each bone gets 0.5. The two spare slots have weight 0 and
    // are ignored.
    const float share = smooth_step(from, to, along);
    return {.bones = {a, b, 0, 0}, .weights = {1 - share, share, 0, 0}};
}

SkinnedMeshRenderer::SkinnedMeshRenderer(const MeshData& rest, std::vector<Influence> influences,
                                         std::vector<Object*> bones, MaterialPtr shared_material)
    : MeshRenderer(make_mesh(rest), std::move(shared_material)),
      rest_(rest.vertices),
      influences_(std::move(influences)) {
    if (influences_.size() != rest_.size())
        throw std::invalid_argument("a skin needs an influence for each vertex");
    for (const Influence& influence : influences_) {
        for (int i = 0; i < 4; ++i) {
            // Only slots with a weight are checked, so unused ones may hold any number.
            if (influence.weights[i] != 0 && influence.bones[i] >= bones.size())
                throw std::invalid_argument("a skin names a bone that it was not given");
        }
    }
    for (Object* bone : bones) {
        if (!bone) throw std::invalid_argument("a skin was given no bone");
        bones_.emplace_back(*bone);
    }
}

void SkinnedMeshRenderer::on_create() {
    const Mat4 to_world = object().matrix();
    for (const Ref<Object>& bone : bones_) from_rest_.push_back(glm::inverse(bone->matrix()) * to_world);
    // One version for each bone, and a last one for this object itself.
    shown_versions_.assign(bones_.size() + 1, 0);
}

void SkinnedMeshRenderer::update_skin() {
    bool has_moved =
        std::exchange(shown_versions_.back(), object().pose_version()) != object().pose_version();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (!bones_[i]) continue;
        // `|=` evaluates its right side even when a move was already found, so every living bone's
        // version is stored. Stopping early would cause a needless rebuild next time.
        has_moved |=
            std::exchange(shown_versions_[i], bones_[i]->pose_version()) != bones_[i]->pose_version();
    }
    if (!has_moved) return;

    const Mat4 to_local = glm::inverse(object().matrix());
    std::vector<Mat4> moves;
    // In the bind pose the product is the identity. A bone that no longer exists gets the identity
    // too, so its share of a vertex stays at rest.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        moves.push_back(bones_[i] ? to_local * bones_[i]->matrix() * from_rest_[i] : Mat4{1});

    std::vector<Vertex>& vertices = mesh->edit().vertices;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const Influence& influence = influences_[v];
        Mat4 move{0};
        for (int i = 0; i < 4; ++i) {
            if (influence.weights[i] != 0) move += influence.weights[i] * moves[influence.bones[i]];
        }
        // Starts from the rest pose and not from the last result, so errors don't build up over
        // frames.
        vertices[v].position = transform_point(move, rest_[v].position);
        const Vec3 normal = glm::mat3(move) * rest_[v].normal;
        // Opposed bones can cancel a normal out, and normalizing a zero vector would divide by
        // zero.
        vertices[v].normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : rest_[v].normal;
    }
}

void SkinnedMeshRenderer::draw(DrawQueue& queue) {
    update_skin();
    MeshRenderer::draw(queue);
}

}  // namespace engine
