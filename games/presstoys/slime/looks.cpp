/*
 * Supplies the material of the slime sheet, the template for its charms and a picture of a dollop.
 * The slime is flat-shaded by the engine and gets all its relief in slime_code, where waves bend
 * the phase of the folds, the slopes of the folds give a normal, and colour and shine follow from
 * that normal. set_folds fills the uniform which that code reads. Charms are flat cards that share
 * one material and a few meshes.
 */
#include "games/presstoys/slime/looks.hpp"

namespace games::slime {
namespace {

// The sheet fills the screen, so it has its own lighting, which is cheaper and wetter than the studio's.
constexpr std::string_view slime_code = R"(
uniform vec4 u_folds;  // the way across them, times their density; swirl; height

// Each wave bends the phase of the folds, and its slope.
void meander(inout vec3 phase, vec2 p, vec2 way, float shift, float amount) {
    float angle = dot(p, way) + shift;
    phase += amount * vec3(sin(angle), cos(angle) * way);
}

float window(vec2 slope, vec2 centre, vec2 half_size, float blur) {
    vec2 q = slope - centre;
    q = vec2(q.x + q.y, q.y - q.x) * 0.7071 / half_size;
    return smoothstep(1.0 + blur, 1.0 - blur, dot(q, q));
}

void paint(inout Surface s) {
    vec2 p = v_uv * 3.0;
    vec3 bend = vec3(0.0);
    meander(bend, p, vec2(1.15, 0.45), 0.6, 1.0);
    meander(bend, p, vec2(-0.8, 1.25), 2.0, 0.75);
    meander(bend, p, vec2(2.3, -1.0), 4.1, 0.26);
    vec3 phase = vec3(dot(p, u_folds.xy), u_folds.xy) + bend * u_folds.z;
    float wave = sin(phase.x), across = cos(phase.x);
    // Small lumps break the highlights up, as on anything wet.
    vec3 lumps = vec3(0.0);
    meander(lumps, p, vec2(7.0, 3.0), bend.x * 3.0, 0.005);
    meander(lumps, p, vec2(-4.0, 9.0), lumps.x * 400.0, 0.004);
    float crest = sqrt(wave * wave + 0.05);  // round ridges between soft creases

    // A dent is stretched smooth.
    float depth = smoothstep(0.0, 2.2, v_local.z);
    float relief = u_folds.w * (1.0 - 0.75 * depth);
    vec2 slope = s.normal.xy / max(abs(s.normal.z), 0.25) - relief * wave * across / crest * phase.yz -
                 0.1 * bend.yz + lumps.yz;
    vec3 normal = normalize(vec3(slope, -1.0));

    vec3 body = texture(u_texture, v_uv + normal.xy * 0.014 + bend.x * 0.025).rgb;
    float streak = smoothstep(0.2, 1.0, sin(phase.x * 3.0 + bend.x * 1.5) * across);
    body = mix(body, v_colour.rgb, 0.3 * streak);

    float peak = max(max(body.r, body.g), max(body.b, 0.01));
    vec3 hue = body / peak;
    vec3 deep = hue * hue * hue * peak * vec3(0.84, 0.72, 0.8);
    float lit = dot(normal, vec3(-0.45, 0.55, -0.7));
    float open = mix(1.0, smoothstep(0.1, 0.8, crest), min(relief * 5.0, 0.6));
    vec3 colour = mix(deep, body, clamp((lit * 1.05 + 0.25) * open - 0.45 * depth, 0.0, 1.0));
    // Light that has passed through glows on the far side of every bulge.
    colour += body * hue * 0.12 * smoothstep(0.45, -0.1, lit) + (1.0 - colour) * 0.3 * smoothstep(0.78, 1.0, lit);

    float shine = 0.92 * window(normal.xy, vec2(-0.2, 0.27), vec2(0.26, 0.05), 0.5) +
                  0.16 * window(normal.xy, vec2(-0.24, 0.3), vec2(0.5, 0.2), 1.0) +
                  0.4 * window(normal.xy, vec2(0.36, -0.34), vec2(0.36, 0.06), 0.7);
    s.colour = mix(min(colour, 1.0), vec3(1.0), min(shine, 1.0));
})";

// The product colour * (1 - colour) is zero at black and at white, so outlines and highlights keep
// their colour and the middle tones take the tint. A tint channel of 0.4 changes nothing. With a
// channel of 1 and an alpha of 0.5, a colour of 0.5 gains 0.6 * 0.5 * 4 * 0.25 = 0.3.
constexpr std::string_view charm_code = R"(
uniform vec4 _TintColor;
void paint(inout Surface s) {
    s.colour += (_TintColor.rgb - 0.4) * _TintColor.a * 4.0 * s.colour * (1.0 - s.colour);
})";

// A charm is a card that pictures something plump, so it shows only a part of its tilt.
constexpr std::string_view plump_code = R"(
void displace(inout vec3 position, inout vec3 normal) {
    mat3 turn_back = mat3(a_row0.xyz, a_row1.xyz, a_row2.xyz) / length(a_row0.xyz);
    position = mix(position, turn_back * position, 0.7);
})";

// A wavy dome about 1 in radius and 0.6 high that bulges towards negative z. uv.x runs once round
// it, and uv.y runs from the crown at 0 to the rim at 1.
MeshData dollop_mesh() {
    const auto point_at = [](Vec2 uv) {
        const float angle = -tau * uv.x, out = std::sin(uv.y * pi / 2);
        // The ripples are scaled by out, so they vanish at the crown, where all angles must meet
        // in one point. The factors 5 and 3 are whole numbers, so the outline also closes where
        // the angle comes full circle.
        const float radius =
            out * (1 + out * (0.07f * std::sin(5 * angle) + 0.04f * std::sin(3 * angle + 1)));
        // Adding 12 * out to the angle winds the ridge into a spiral. The cosine falls to zero at
        // the rim, so the edge lies flat whatever the ridge does.
        const float height = std::cos(uv.y * pi / 2) * (0.6f + 0.09f * out * std::sin(angle + 12 * out));
        return Vec3{std::cos(angle) * radius, std::sin(angle) * radius, -height};
    };
    MeshData dollop = solids::surface({36, 16}, point_at);
    // Lays the texture on from the front, where the grid's own coordinates would pinch it at the
    // crown. Positions from -1 to 1 map to 0.2 to 0.8, so even the ripples stay inside the
    // picture.
    for (Vertex& vertex : dollop.vertices) vertex.uv = Vec2(vertex.position) * 0.3f + 0.5f;
    return dollop;
}

}  // namespace

MaterialPtr slime_material() {
    constexpr float tiles_across = 2;
    // Dividing by the width gives two tiles across and as many down as keep them square: a screen
    // of 1000 by 2000 gets 2 by 4.
    return make_material({.texture_scale = tiles_across * screen().size() / screen().width(),
                          .shading = Shading::Unlit,
                          .double_sided = true,
                          .casts_shadow = false,
                          .surface_code = slime_code});
}

void set_folds(Material& slime, const Folds& folds) {
    // The order must match u_folds in slime_code: x and y hold the direction times the density, z
    // the swirl and w the height.
    slime.set("u_folds", Vec4(direction_at(folds.degrees) * folds.density, folds.swirl, folds.height));
}

Template charm_template() {
    const MaterialPtr material = materials::unlit({}, {}, Blending::Transparent);
    material->surface_code = charm_code;
    material->vertex_code = plump_code;
    // These tilts are part of the meshes, so they show in full, whereas plump_code takes back most
    // of the turn of the charm itself.
    std::vector<MeshPtr> cards;
    for (const float degrees : {-38.0f, -12.0f, 10.0f, 34.0f})
        cards.push_back(make_mesh(solids::wall({1, 1}).turn(Vec3{0, 0, degrees})));
    // The captured copies of the pointers keep the material and the cards alive for as long as the
    // template exists.
    return {"Charm", [material, cards](Object& charm) {
                // The scale has to be the same on every axis, because plump_code divides it out by
                // the length of a single row.
                charm.set_local_scale(decoration_rng().between(0.5f, 0.85f));
                charm.add<MeshRenderer>(decoration_rng().pick(cards), material);
            }};
}

Sprite dollop_picture(TexturePtr texture) {
    return portrait(dollop_mesh, {.turn = {}, .texture = std::move(texture), .gloss = 0.9f});
}

}  // namespace games::slime
