#pragma once

#include <unordered_map>

#include "engine/render/draw_list.hpp"
#include "engine/render/gl/shaders.hpp"

namespace engine::gl {

/// The GPU's copies of textures, meshes and programs, made when first used.
class Resources {
public:
    void bind(const TexturePtr& texture, int unit);
    /// Binds the mesh, with `instances` as its per-instance attributes.
    void bind(const MeshPtr& mesh, const std::vector<MeshInstance>& instances);
    const Program& use(const ShaderKey& key);
    /// Frees the copies of what no longer exists, and of textures that have not been drawn for a
    /// while: a hidden menu or an unused theme need not hold memory, which a CPU renderer takes from
    /// the same heap as everything else. Such a texture is copied again when it is next drawn.
    void sweep();
    std::size_t texture_copies() const { return textures_.size(); }

private:
    struct GpuTexture {
        std::weak_ptr<Texture> source;
        std::uint64_t stamp = 0;
        std::uint64_t last_bound = 0;
        TextureName name;
    };

    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint64_t stamp = 0;
        VertexArrayName layout;
        BufferName vertices, indices;
    };

    void describe_layout(const GpuMesh& copy) const;

    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::map<ShaderKey, Program> programs_;
    BufferName instances_;
    /// Counts the frames that were drawn.
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
