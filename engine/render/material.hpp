#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/texture.hpp"

namespace engine {

enum class Shading {
    Lit,         ///< The full studio lighting.
    Matte,       ///< Its own colours, with soft shadows on them. Cheap: for floors and walls.
    Unlit,       ///< Its own colours only.
    ShadowOnly,  ///< Invisible but for the shadows on it, over whatever was drawn behind.
};

enum class Blending { Opaque, Transparent, Additive };

/// How a mesh looks. Its colour, texture, vertex colours and the renderer's tint multiply.
struct Material {
    Colour colour;
    float roughness = 0.34f;  // 0.14 gloss, 0.34 silicone, 0.7 chalk
    float softness = 0;       // 1 silicone: light wraps round and glows through
    float metal = 0;
    Colour emission = palette::black;
    TexturePtr texture;
    Vec2 texture_scale{1, 1};
    Vec2 texture_offset{};
    Shading shading = Shading::Lit;
    /// A transparent lit surface keeps its reflections, like glass.
    Blending blending = Blending::Opaque;
    bool double_sided = false;
    bool casts_shadow = true;
    bool takes_shadow = true;

    /// GLSL, as string literals. `surface_code` defines `void paint(inout Surface s)` and
    /// `vertex_code` defines `void displace(inout vec3 position, inout vec3 normal)`; see
    /// `gl/mesh_shader.cpp` for what they can use. Each declares the uniforms that it reads.
    std::string_view surface_code;
    std::string_view vertex_code;
    /// The values of those uniforms, and the names to `#define`.
    std::map<std::string, Vec4> properties;
    std::map<std::string, TexturePtr> textures;
    std::set<std::string> keywords;

    void set(const std::string& name, float value) { properties[name] = Vec4{value}; }
    void set(const std::string& name, Vec4 value) { properties[name] = value; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr make_material(Material material) {
    return std::make_shared<Material>(std::move(material));
}

/// Starting points, each a new material.
namespace materials {

inline MaterialPtr silicone(Colour colour = {}) {
    return make_material({.colour = colour, .softness = 1});
}
inline MaterialPtr gloss(Colour colour = {}) {
    return make_material({.colour = colour, .roughness = 0.14f, .softness = 0.3f});
}
inline MaterialPtr satin(Colour colour = {}, TexturePtr texture = {}) {
    return make_material(
        {.colour = colour, .roughness = 0.5f, .softness = 0.3f, .texture = std::move(texture)});
}
inline MaterialPtr metal(Colour colour = {}, float roughness = 0.22f) {
    return make_material({.colour = colour, .roughness = roughness, .metal = 1});
}
/// The colour's alpha is how much of the body shows.
inline MaterialPtr glass(Colour colour) {
    return make_material(
        {.colour = colour, .roughness = 0.1f, .softness = 0.6f, .blending = Blending::Transparent});
}
inline MaterialPtr matte(Colour colour = {}, TexturePtr texture = {}) {
    return make_material(
        {.colour = colour, .texture = std::move(texture), .shading = Shading::Matte, .casts_shadow = false});
}
inline MaterialPtr unlit(Colour colour = {}, TexturePtr texture = {}, Blending blending = Blending::Opaque) {
    return make_material({.colour = colour,
                          .texture = std::move(texture),
                          .shading = Shading::Unlit,
                          .blending = blending,
                          .casts_shadow = false});
}
inline MaterialPtr shadow_only() {
    return make_material(
        {.shading = Shading::ShadowOnly, .blending = Blending::Transparent, .casts_shadow = false});
}

}  // namespace materials
}  // namespace engine
