#include "engine/render/gl/shaders.hpp"

namespace engine::gl {

// Softness lets light past the edge of shade: at 1, a surface at right angles to the key still
// gets 0.35 / 1.35, about 0.26, and full shadow leaves 0.3 of the light. `floor_light` gives 1
// when sky, key, sun and occlusion are all 1, and `shadow_tint` when the sun is blocked. In
// `soft_box`, the 0.001 added to `u_up` keeps the cross product from vanishing for a light
// straight overhead. `tone_map` joins smoothly: a peak of 0.8 maps to 1 - 0.04 / 0.2 = 0.8, and
// 1.6 to 0.96, while very bright colours drift towards white.
const char* const studio_code = R"(
struct Surface {
    vec3 colour;
    float alpha;
    vec3 normal;
    vec3 view;  // towards the camera
    float roughness;
    float softness;
    float metal;
    float occlusion;
    vec3 emission;  // linear
};

uniform vec3 u_key;
uniform vec3 u_rim;
uniform vec3 u_up;
uniform vec3 u_key_colour;
uniform vec3 u_sky;
uniform vec3 u_ground;
const vec3 shadow_tint = vec3(0.6, 0.6, 0.76);

#ifdef SHADOWED
uniform highp sampler2DShadow u_shadow_map;
uniform mat4 u_shadow_matrix;
uniform vec2 u_shadow_reach_and_softness;

// 1 lit, 0 shadowed. The taps lie on a spiral that is turned for each pixel.
float sunlight(vec3 world, vec3 normal) {
#ifdef LIT
    const int taps = 4;
    float radius = u_shadow_reach_and_softness.y * 0.2;
#else
    const int taps = 10;
    float radius = u_shadow_reach_and_softness.y;
#endif
    // Stepping off the surface keeps it from shadowing itself.
    float lift = u_shadow_reach_and_softness.x * (0.004 + min(radius, 0.008));
    vec3 place = (u_shadow_matrix * vec4(world + normal * lift, 1.0)).xyz * 0.5 + 0.5;
    // Beyond the map's fade everything is lit, and a whole block of pixels skips the taps.
    vec2 from_centre = abs(place.xy - 0.5);
    float beyond = smoothstep(0.46, 0.5, max(from_centre.x, from_centre.y));
    if (beyond >= 1.0) return 1.0;
    vec3 facing = mat3(u_shadow_matrix) * normal * vec3(1.0, 1.0, 9.0);
    vec2 slope = clamp(-facing.xy / min(facing.z, -1e-5), -0.8, 0.8);

    float turn = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.067110, 0.005837))));
    vec2 spoke = vec2(cos(turn), sin(turn)) * radius * 0.5;
    const mat2 golden_turn = mat2(-0.73737, 0.67549, -0.67549, -0.73737);
    float sum = 0.0;
    for (int i = 0; i < taps; ++i) {
        vec2 offset = spoke * sqrt((float(i) + 0.5) / float(taps));
        sum += texture(u_shadow_map, place + vec3(offset, dot(offset, slope)));
        spoke = golden_turn * spoke;
    }
    return max(sum / float(taps), beyond);
}
#else
float sunlight(vec3 world, vec3 normal) { return 1.0; }
#endif

#ifdef LAMPS
uniform vec4 u_lamp_places[LAMPS];
uniform vec4 u_lamp_colours[LAMPS];

vec3 lamplight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 towards = u_lamp_places[i].xyz - world;
        float distance = max(length(towards), 1e-4);
        float fall = max(1.0 - distance / max(u_lamp_places[i].w, 1e-4), 0.0);
        sum += u_lamp_colours[i].rgb * fall * fall * max(dot(normal, towards) / distance * 0.7 + 0.3, 0.0);
    }
    return sum;
}
#else
vec3 lamplight(vec3 world, vec3 normal) { return vec3(0.0); }
#endif

// Under the plain studio light this is exactly 1 where the floor is open and unshadowed.
vec3 floor_light(float sunlit, float occlusion) {
    vec3 light = shadow_tint * u_sky + (1.0 - shadow_tint) * u_key_colour * sunlit;
    return light * mix(shadow_tint * shadow_tint, vec3(1.0), clamp(occlusion * 2.0 - 1.0, 0.0, 1.0));
}

// How much of a rounded rectangular light a reflected ray sees.
float soft_box(vec3 ray, vec3 towards, vec2 half_size, float blur) {
    vec3 u = normalize(cross(towards, u_up + 0.001));
    vec3 v = cross(towards, u);
    vec2 q = abs(vec2(dot(ray, u), dot(ray, v))) / max(dot(ray, towards), 0.01) - half_size + 0.1;
    float edge = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 0.1;
    return (1.0 - smoothstep(-blur, blur, edge)) / (1.0 + 14.0 * blur * blur);
}

vec3 soft_boxes(vec3 ray, float roughness) {
    float blur = 0.03 + 2.6 * roughness * roughness;
    return u_key_colour * (soft_box(ray, u_key, vec2(0.42, 0.3), blur) * vec3(22.0, 21.0, 20.0) +
                           soft_box(ray, u_rim, vec2(0.5, 0.14), blur) * vec3(4.0, 4.6, 5.5));
}

float fifth_power(float x) { return x * x * x * x * x; }

// GGX highlight of the key light.
float highlight(Surface s) {
    vec3 halfway = normalize(u_key + s.view);
    float nl = max(dot(s.normal, u_key), 0.0);
    float nv = max(dot(s.normal, s.view), 0.001);
    float nh = max(dot(s.normal, halfway), 0.0);
    float a = s.roughness * s.roughness;
    float d = nh * nh * (a * a - 1.0) + 1.0;
    float k = 0.5 * a;
    float fresnel = 0.04 + 0.96 * fifth_power(1.0 - max(dot(halfway, s.view), 0.0));
    return a * a / (3.14159 * d * d + 1e-7) * 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k)) * fresnel * nl;
}

// Returns the light of the body, and gives the reflections apart.
vec3 shade(Surface s, float sunlit, out vec3 mirrored) {
    float lit = mix(sunlit, 1.0, 0.3 * s.softness);
    float wrap = 0.35 * s.softness;
    float diffuse = max((dot(s.normal, u_key) + wrap) / (1.0 + wrap), 0.0) * lit;

    // Shade deepens the colour, and pulls yellows towards orange so that they do not turn muddy.
    vec3 deep = s.colour * s.colour / max(max(s.colour.r, s.colour.g), max(s.colour.b, 0.0001));
    deep.g *= 1.0 - 0.45 * smoothstep(0.2, 0.8, s.colour.r - s.colour.b);

    vec3 sky = mix(vec3(0.3, 0.27, 0.3) * u_ground, vec3(0.36, 0.39, 0.45) * u_sky, 0.5 + 0.5 * dot(s.normal, u_up));
    vec3 body = s.colour * u_key_colour * vec3(1.0, 0.96, 0.9) * 0.74 * diffuse * mix(s.occlusion, 1.0, 0.5) +
                mix(deep, s.colour, s.occlusion) * sky * s.occlusion +
                deep * u_sky * 0.3 * s.softness * (1.0 - diffuse) * s.occlusion;

    vec3 ray = reflect(-s.view, s.normal);
    float elevation = dot(ray, u_up);
    vec3 room = mix(vec3(0.55, 0.65, 0.75), vec3(0.5), smoothstep(-0.2, 0.4, elevation)) * u_sky;
    vec3 boxes = soft_boxes(ray, s.roughness);
    float grazing = fifth_power(1.0 - max(dot(s.normal, s.view), 0.001));
    float fresnel = 0.04 + (max(1.0 - s.roughness, 0.04) - 0.04) * grazing;
    mirrored = (room + boxes) * fresnel * s.occlusion * s.occlusion * mix(0.35, 1.0, lit);

    // Glossy surfaces already show the key light as a reflection.
    mirrored += u_key_colour * min(highlight(s), 2.0) * lit * 0.8 * smoothstep(0.15, 0.35, s.roughness);

#ifdef METAL
    // Metal reads by contrast: bands of light across the ceiling, over a deeply coloured horizon.
    float soft = 0.3 + s.roughness;
    float horizon = 1.0 - smoothstep(0.0, soft, abs(elevation + 0.1));
    float bands = cos(dot(ray, u_key - u_rim) * 4.2 - 2.0) * (0.42 - 0.4 * s.roughness);
    float brightness = mix(0.55, 0.78, smoothstep(-soft, soft, elevation)) + bands;
    vec3 tint = mix(deep, s.colour, smoothstep(0.35, 0.9, brightness));
    vec3 polished = mix(tint * brightness, deep * 0.3, horizon * 0.6) * u_sky + s.colour * boxes * 0.07 * lit;
    body = mix(body, polished * s.occlusion * mix(0.65, 1.0, lit), s.metal);
#endif
    return body;
}

// Linear below 0.8; above it, brightness is compressed and hue kept.
vec3 tone_map(vec3 colour) {
    float peak = max(colour.r, max(colour.g, colour.b));
    if (peak < 0.8) return colour;
    float mapped = 1.0 - 0.04 / (peak - 0.6);
    return mix(colour * mapped / peak, vec3(mapped), 1.0 - 1.0 / (0.15 * (peak - mapped) + 1.0));
}
)";

}  // namespace engine::gl
