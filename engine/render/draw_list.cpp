/*
 * Reduces a draw list to one 64-bit number, so that two frames can be compared without keeping
 * both. Meshes and textures enter by their stamps, and plain values by their bytes. The shadow map
 * has a print of its own, which also goes into that of the whole list.
 */
#include "engine/render/draw_list.hpp"

#include <string_view>

namespace engine {
namespace {

class Fingerprint {
public:
    std::uint64_t value() const { return value_; }

    /// For types without padding.
    template <class... Plain>
    void add(const Plain&... values) {
        (add_bytes(&values, sizeof values), ...);
    }
    template <class Plain>
    void add_all(const std::vector<Plain>& values) {
        add_bytes(values.data(), values.size() * sizeof(Plain));
    }
    void add_texture(const TexturePtr& texture) { add(texture ? texture->stamp() : 0); }

    void add_material(const Material& m) {
        add(m.colour, m.roughness, m.softness, m.metal, m.emission, m.texture_scale, m.texture_offset);
        // The two code strings enter by address, not by text, so a print means something only
        // within one run.
        add(m.shading, m.blending, m.double_sided, m.takes_shadow, m.surface_code.data(),
            m.vertex_code.data());
        add_texture(m.texture);
        for (const auto& [name, property] : m.properties) add(property);
        for (const auto& [name, texture] : m.textures) add_texture(texture);
        for (const std::string& keyword : m.keywords) add_bytes(keyword.data(), keyword.size());
    }

    void add_meshes(const MeshBatch& batch) {
        // A batch of flat triangles has no mesh, and its material may be null too.
        if (!batch.mesh) return;
        add(batch.mesh->stamp());
        add_material(*batch.material);
        add_all(batch.instances);
    }

private:
    void add_bytes(const void* bytes, std::size_t count) {
        constexpr std::uint64_t mixer = 0x9E3779B97F4A7C15;
        // Multiplying by an odd number loses no bits of the 64, and the 1 keeps a zero from
        // staying zero.
        value_ =
            (value_ ^ std::hash<std::string_view>{}({static_cast<const char*>(bytes), count})) * mixer + 1;
    }

    std::uint64_t value_ = 0;
};

}  // namespace

bool DrawList::has_meshes() const {
    // Opaque batches are meshes by their type, while blended ones may be flat, so those are looked
    // at one by one. The overlay does not count.
    return !opaque.empty() || std::ranges::any_of(blended, [](const BlendedBatch& batch) {
        return batch.meshes.mesh != nullptr;
    });
}

std::uint64_t DrawList::fingerprint() const {
    Fingerprint print;
    print.add(pixels, view_projection, clear_colour, lighting, shadow_fingerprint());
    if (image_effect) print.add_material(*image_effect);
    for (const MeshBatch& batch : opaque) print.add_meshes(batch);
    for (const auto* pass : {&blended, &overlay}) {
        for (const BlendedBatch& batch : *pass) {
            // The counts tell apart lists with the same vertices split differently among batches.
            print.add(batch.stencil, batch.vertex_count);
            print.add_texture(batch.texture);
            print.add_meshes(batch.meshes);
        }
    }
    print.add_all(vertices);
    return print.value();
}

std::uint64_t DrawList::shadow_fingerprint() const {
    Fingerprint print;
    // The view and the light's colours are left out, so a change in those alone keeps this print
    // as it was.
    print.add(lighting.shadow_matrix);
    for (const MeshBatch& batch : shadow_casters) print.add_meshes(batch);
    return print.value();
}

}  // namespace engine
