/*
 * Wraps a surface shader in a metal material, adding bands of emission to the object's own colour.
 */
#include "games/common/polish.hpp"

namespace games {
namespace {

// The reflected view and the world position both feed the sine, so the bands shift when the object
// turns or travels.
constexpr std::string_view gleam_code = R"(
void paint(inout Surface s) {
    float sweep = dot(reflect(-s.view, s.normal), vec3(1.3, 2.6, 0.7)) + dot(v_world, vec3(1.3, 0.9, 1.5));
    float band = 0.5 + 0.5 * sin(sweep * 2.4);
    vec3 own = to_linear(s.colour);
    s.emission += own * (0.14 + 0.36 * band) + sqrt(own) * 0.3 * smoothstep(0.86, 0.97, band);
    s.colour *= 0.82;
})";

}  // namespace

MaterialPtr polished_metal(Colour colour) {
    return make_material({.colour = colour, .roughness = 0.16f, .metal = 0.35f, .surface_code = gleam_code});
}

}  // namespace games
