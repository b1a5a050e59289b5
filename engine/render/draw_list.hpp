#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// A corner of a sprite, a glyph or a particle, ready for the GPU.
struct FlatVertex {
    Vec4 clip;
    Vec2 uv;
    Pixel colour;  // premultiplied; alpha 0 adds light
};

struct MeshInstance {
    Vec4 rows[3];  // of the model matrix
    Vec4 tint;
    float glow;
};

struct MeshBatch {
    MeshPtr mesh;
    MaterialPtr material;
    bool mirrored = false;
    std::vector<MeshInstance> instances;
};

struct Stencil {
    enum class Use : std::uint8_t { None, WriteMask, InsideMask, OutsideMask, PushClip, InsideClip, PopClip };

    Use use = Use::None;
    std::uint8_t value = 0;  // a mask's number, or a depth of clipping

    bool only_writes() const { return use == Use::WriteMask || use == Use::PushClip || use == Use::PopClip; }
    bool operator==(const Stencil&) const = default;
};

/// One draw call of blended things: flat triangles or, when `meshes.mesh` is set, meshes.
struct BlendedBatch {
    TexturePtr texture;
    Stencil stencil;
    int first_vertex = 0;
    int vertex_count = 0;
    MeshBatch meshes;
};

/// Colours are linear.
struct Lighting {
    Vec3 key{0, 1, 0};
    Vec3 rim{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 key_colour{};
    Vec3 sky{1};
    Vec3 ground{1};
    Mat4 shadow_matrix{1};
    float shadow_reach = 0;  // 0: no shadows
    float shadow_softness = 0;
    int lamp_count = 0;
    Vec4 lamp_places[8]{};  // position and range
    Vec4 lamp_colours[8]{};
};

/// Everything that one frame shows, with no tie to the scene or to GL.
struct DrawList {
    IVec2 pixels{};
    Mat4 view_projection{1};
    /// The camera's position with w = 1, or the direction towards an orthographic one with w = 0.
    Vec4 eye{};
    Colour clear_colour = palette::black;
    Lighting lighting;
    MaterialPtr image_effect;

    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> shadow_casters;
    std::vector<BlendedBatch> blended;
    std::vector<BlendedBatch> overlay;
    std::vector<FlatVertex> vertices;

    bool has_meshes() const;
    /// Equal for two lists that draw the same picture, and the same shadow map.
    std::uint64_t fingerprint() const;
    std::uint64_t shadow_fingerprint() const;
};

/// Walks the scene as the main camera and the canvases see it.
DrawList collect_draw_list();

}  // namespace engine
