/*
 * Puts together the GLSL source for a mesh's material. mesh_shader_source() joins fixed pieces
 * with the material's own vertex and surface code, and the defines in the key choose between the
 * paths inside them. The order matters: defines come first, then the declarations that the
 * material's code may use, then that code, and last the main functions that call its displace()
 * and paint().
 */
#include "engine/render/gl/shaders.hpp"

namespace engine::gl {
namespace {

// A material's `vertex_code` follows this, and works in the mesh's own space.
const char* const vertex_head = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in float a_occlusion;
layout(location = 5) in vec4 a_row0;
layout(location = 6) in vec4 a_row1;
layout(location = 7) in vec4 a_row2;
layout(location = 8) in vec4 a_tint;
layout(location = 9) in float a_glow;
uniform mat4 u_view_projection;
uniform vec4 u_colour;
uniform vec4 u_texture_place;

vec3 to_world(vec3 position) { return vec4(position, 1.0) * mat3x4(a_row0, a_row1, a_row2); }
)";

// Applies the same displacement as the visible pass, so that a shadow matches the shape that is
// seen. The normal is there only because displace() takes one.
const char* const depth_vertex_main = R"(
void main() {
    vec3 position = a_position;
#ifdef DISPLACED
    vec3 normal = a_normal;
    displace(position, normal);
#endif
    gl_Position = u_view_projection * vec4(to_world(position), 1.0);
    gl_Position.z = max(gl_Position.z, -0.999);  // what is nearer the light than the map still casts
})";

// For a mirrored model the cofactor matrix also reverses the normal, which the sign of the
// determinant undoes. `v_local` keeps the position from before displacement, so a pattern based on
// it moves with the surface. The tint's alpha travels apart from the colour, as a fade for the
// finished pixel.
const char* const vertex_main = R"(
out vec3 v_world;
out vec3 v_local;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out float v_occlusion;
flat out vec2 v_fade_and_glow;

void main() {
    vec3 position = a_position;
    vec3 normal = a_normal;
#ifdef DISPLACED
    displace(position, normal);
#endif
    // The cofactor matrix turns normals rightly under any scale.
    vec3 x = a_row0.xyz, y = a_row1.xyz, z = a_row2.xyz;
    v_normal = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
    v_world = to_world(position);
    v_local = a_position;
    v_uv = a_uv * u_texture_place.xy + u_texture_place.zw;
    v_colour = a_colour * u_colour * vec4(a_tint.rgb, 1.0);
    v_occlusion = a_occlusion;
    v_fade_and_glow = vec2(a_tint.a, a_glow);
    gl_Position = u_view_projection * vec4(v_world, 1.0);
})";

// A material's `surface_code` follows this. In `paint`, `s.colour` is still sRGB.
const char* const fragment_head = R"(
in vec3 v_world;
in vec3 v_local;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in float v_occlusion;
flat in vec2 v_fade_and_glow;
uniform sampler2D u_texture;
uniform vec3 u_finish;
uniform vec3 u_emission;
uniform vec4 u_eye;
out vec4 o_colour;

// Close to the sRGB curve, and each other's inverse, without a costly pow().
vec3 to_linear(vec3 colour) { return colour * colour; }
vec3 to_display(vec3 colour) { return sqrt(max(colour, 0.0)); }
)";

// Texels are premultiplied, so they are divided by their alpha, with a floor that avoids dividing
// by zero. A `u_eye.w` of 0 makes the view direction the same everywhere, and 1 makes it point to
// the eye. For glass with alpha 0.2 and an edge of 0.5, the cube is 0.125 and alpha becomes 0.25.
// Blended output is premultiplied, so the fade scales all four channels, reflections included, and
// additive output only has to clear its alpha.
const char* const fragment_main = R"(
Surface surface() {
    vec4 colour = v_colour;
#ifdef TEXTURED
    vec4 texel = texture(u_texture, v_uv, -0.35);
    colour *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 normal = normalize(v_normal);
#ifdef DOUBLE_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
    Surface s = Surface(colour.rgb, colour.a, normal, normalize(u_eye.xyz - v_world * u_eye.w), u_finish.x,
                        u_finish.y, u_finish.z, v_occlusion, u_emission);
#ifdef PAINTED
    paint(s);
#endif
    s.colour = to_linear(s.colour);
    s.emission += s.colour * v_fade_and_glow.y;
    return s;
}

void main() {
    Surface s = surface();
    vec3 mirrored = vec3(0.0);
#if defined(LIT)
    vec3 colour = shade(s, sunlight(v_world, s.normal), mirrored) + s.colour * lamplight(v_world, s.normal);
#elif defined(MATTE)
    vec3 colour = s.colour * (floor_light(sunlight(v_world, s.normal), s.occlusion) + lamplight(v_world, s.normal));
#elif defined(SHADOW_ONLY)
    vec3 colour = mix(shadow_tint, vec3(1.0), sunlight(v_world, s.normal));
#else
    vec3 colour = s.colour;
#endif
    colour += s.emission;

#if defined(LIT) && defined(BLENDED)
    // Glass is denser towards its edge, and its reflections do not fade with its body.
    float edge = 1.0 - abs(dot(s.normal, s.view));
    s.alpha = mix(s.alpha, min(s.alpha * 3.0, 1.0), edge * edge * edge);
    vec3 shine = min(mirrored, 1.0);
    o_colour = vec4(to_display(tone_map(colour)) * s.alpha * (1.0 - shine) + shine, mix(s.alpha, 1.0, shine.g));
#elif defined(LIT)
    o_colour = vec4(to_display(tone_map(colour + mirrored)), 1.0);
#elif defined(BLENDED)
    o_colour = vec4(to_display(colour) * s.alpha, s.alpha);
#else
    o_colour = vec4(to_display(colour), 1.0);
#endif
#ifdef BLENDED
    o_colour *= v_fade_and_glow.x;
#endif
#ifdef ADDITIVE
    o_colour.a = 0.0;
#endif
})";

}  // namespace

ShaderSource mesh_shader_source(const ShaderKey& key) {
    const std::string vertex = key.defines + vertex_head + std::string(key.vertex_code);
    // The depth pass needs no colour, so its fragment shader is empty and the surface code is left
    // out.
    if (key.kind == ShaderKind::MeshDepth) return {vertex + depth_vertex_main, "void main() {}"};
    return {vertex + vertex_main,
            key.defines + studio_code + fragment_head + std::string(key.surface_code) + fragment_main};
}

}  // namespace engine::gl
