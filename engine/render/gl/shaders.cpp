/*
 * Decides which shader program a material needs and puts its GLSL together. The key makers turn a
 * material's features into a block of `#define` lines, and `shader_source` places that block ahead
 * of the code whose `#ifdef`s read it. Keys compare by content, so materials with the same
 * features and code share one program.
 */
#include "engine/render/gl/shaders.hpp"

#include <fmt/core.h>

namespace engine::gl {
namespace {

const char* const flat_vertex = R"(
layout(location = 0) in vec4 a_clip;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = a_clip;
})";

// Vertex colour and texture multiply before the stencil test: alphas of 0.8 and 0.6 give 0.48, so
// that pixel is dropped.
const char* const flat_fragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
    o_colour = v_colour;
#ifdef TEXTURED
    o_colour *= texture(u_texture, v_uv, -0.35);  // the bias leans to the sharper mipmap
#endif
#ifdef STENCIL
    if (o_colour.a < 0.5) discard;
#endif
})";

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the screen, with `v_uv` running from 0 to 1 across the visible part.
const char* const whole_screen_vertex = R"(
out vec2 v_uv;
void main() {
    v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
})";

const char* const effect_head = R"(
uniform sampler2D u_image;
uniform float u_aspect;
in vec2 v_uv;
out vec4 o_colour;
)";

// Calls the `filter_image` that the effect's surface code must define, returning a vec3. The
// leading newline keeps `main` off that code's last line.
const char* const effect_main = "\nvoid main() { o_colour = vec4(filter_image(v_uv), 1.0); }";

std::string define(std::string_view name, bool wanted = true) {
    return wanted ? fmt::format("#define {}\n", name) : "";
}

std::string keyword_defines(const Material& material) {
    std::string defines;
    for (const std::string& keyword : material.keywords) defines += define(keyword);
    return defines;
}

}  // namespace

// The defines must keep a fixed order, as the same features in another order would make a second
// key; the keywords come sorted from their set.
ShaderKey mesh_shader_key(const Material& material, bool has_shadows, int lamp_count) {
    const bool takes_light = material.shading != Shading::Unlit;
    std::string defines = keyword_defines(material);
    defines += define("LIT", material.shading == Shading::Lit);
    defines += define("MATTE", material.shading == Shading::Matte);
    defines += define("SHADOW_ONLY", material.shading == Shading::ShadowOnly);
    defines += define("TEXTURED", material.texture != nullptr);
    defines += define("METAL", material.metal > 0);
    defines += define("BLENDED", material.blending != Blending::Opaque);
    defines += define("ADDITIVE", material.blending == Blending::Additive);
    defines += define("DOUBLE_SIDED", material.double_sided);
    defines += define("SHADOWED", takes_light && has_shadows && material.takes_shadow);
    // Rounding up to 4 or 8 means that going from 2 lamps to 3 keeps the same program.
    defines += define(lamp_count > 4 ? "LAMPS 8" : "LAMPS 4", takes_light && lamp_count > 0);
    defines += define("PAINTED", !material.surface_code.empty());
    defines += define("DISPLACED", !material.vertex_code.empty());
    return {ShaderKind::Mesh, defines, material.surface_code, material.vertex_code};
}

// Materials without vertex code share a single depth program, whatever their surface looks like.
ShaderKey depth_shader_key(const Material& material) {
    if (material.vertex_code.empty()) return {ShaderKind::MeshDepth};
    return {ShaderKind::MeshDepth, keyword_defines(material) + define("DISPLACED"), {}, material.vertex_code};
}

ShaderKey image_effect_key(const Material& material) {
    return {ShaderKind::ImageEffect, keyword_defines(material), material.surface_code};
}

ShaderSource shader_source(const ShaderKey& key) {
    switch (key.kind) {
        case ShaderKind::Flat: return {flat_vertex, key.defines + flat_fragment};
        case ShaderKind::FlatStencil: return {flat_vertex, key.defines + define("STENCIL") + flat_fragment};
        case ShaderKind::ImageEffect:
            return {whole_screen_vertex,
                    key.defines + effect_head + std::string(key.surface_code) + effect_main};
        default: return mesh_shader_source(key);
    }
}

}  // namespace engine::gl
