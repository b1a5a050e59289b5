#pragma once

#include <tuple>

#include "engine/render/gl/program.hpp"
#include "engine/render/material.hpp"

namespace engine::gl {

enum class ShaderKind { Flat, FlatStencil, ImageEffect, Mesh, MeshDepth };

/// Names one program. Features are compiled in or out, since a CPU renderer pays for both sides
/// of a branch.
struct ShaderKey {
    ShaderKind kind;
    std::string defines;
    std::string_view surface_code;
    std::string_view vertex_code;

    auto operator<=>(const ShaderKey&) const = default;
};

ShaderKey mesh_shader_key(const Material& material, bool has_shadows, int lamp_count);
ShaderKey depth_shader_key(const Material& material);
ShaderKey image_effect_key(const Material& material);

ShaderSource shader_source(const ShaderKey& key);
ShaderSource mesh_shader_source(const ShaderKey& key);

/// GLSL: the `Surface` struct, the studio's uniforms, `sunlight`, `shade`, `lamplight` and `tone_map`.
extern const char* const studio_code;

}  // namespace engine::gl
