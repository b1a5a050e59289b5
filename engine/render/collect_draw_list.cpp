/*
 * Builds the draw list of one frame from the latest camera, the scene and the lights. The queue
 * walks the scene first, and its `finish` gives the bounds of the shadow casters, which the
 * lighting then needs. Without a camera the scene is still walked, and the list keeps its default
 * view and clear colour.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

void fit_shadows(Lighting& lighting, const Light& light, const Bounds& casters) {
    // `shadow_reach` then stays 0, which means no shadows.
    if (casters.is_empty()) return;
    Vec3 centre = light.object().position();
    float reach = light.reach;
    // A light with a reach of its own keeps its own place as the centre. Otherwise the casters
    // decide: a diagonal of 10 gives 6.1, which rounds up to 1.25^9, about 7.45. The added 0.1
    // keeps the logarithm finite when the bounds are a single point.
    if (reach == 0) {
        // In whole steps, so that the shadows hold still while things move a little.
        reach =
            std::pow(1.25f, std::ceil(std::log(glm::length(casters.size()) * 0.6f + 0.1f) / std::log(1.25f)));
        // The centre moves in steps of an eighth of the reach, about 0.93 in that example.
        centre = glm::round(casters.centre() * 8.0f / reach) * reach / 8.0f;
    }
    // Depth goes well beyond the sides, so that casters far along the light's direction still
    // count.
    const float depth = 3 * reach;
    lighting.shadow_matrix = glm::orthoLH_NO(-reach, reach, -reach, reach, -depth, depth) *
                             glm::inverse(compose(centre, look_rotation(-lighting.key), Vec3{1}));
    lighting.shadow_reach = reach;
    lighting.shadow_softness = light.shadow_softness;
}

Lighting gather_lighting(const Bounds& casters) {
    Lighting lighting{.sky = ambient_light().sky.linear(), .ground = ambient_light().ground.linear()};
    if (const Light* light = LiveList<Light>::latest()) {
        lighting.key = unit(light->towards);
        lighting.up = unit(light->up);
        // The part of the key direction at right angles to `up`. The rim light comes from the
        // opposite side, a little raised: key (0.6, 0.8, 0) with up (0, 1, 0) gives the direction
        // of (-1, 0.45, 0).
        const Vec3 level = unit(lighting.key - lighting.up * glm::dot(lighting.key, lighting.up));
        lighting.rim = unit(lighting.up * 0.45f - level);
        lighting.key_colour = light->colour.linear() * light->intensity;
        fit_shadows(lighting, *light, casters);
    }
    for (const Lamp* lamp : LiveList<Lamp>::all()) {
        // Further lamps are left out. The arrays in `Lighting` hold 8, so `max_shining` must not
        // exceed that.
        if (lighting.lamp_count == Lamp::max_shining) break;
        lighting.lamp_places[lighting.lamp_count] = Vec4(lamp->object().drawn_position(), lamp->range);
        lighting.lamp_colours[lighting.lamp_count++] = Vec4(lamp->colour.linear() * lamp->intensity, 0);
    }
    return lighting;
}

}  // namespace

DrawList collect_draw_list() {
    DrawList list{.pixels = screen().pixels()};
    const Camera* camera = LiveList<Camera>::latest();
    DrawQueue queue(list, camera);
    if (camera) {
        const Object& eye = camera->object();
        list.view_projection = camera->view_projection();
        list.eye = camera->orthographic ? Vec4(-eye.forward(), 0) : Vec4(eye.drawn_position(), 1);
        list.image_effect = camera->image_effect;
        list.clear_colour = camera->backdrop_top;
        // Two equal colours need no backdrop, as clearing already fills the picture.
        if (camera->backdrop_top != camera->backdrop_bottom) {
            queue.add_backdrop(camera->backdrop_top, camera->backdrop_bottom);
        }
    }
    queue.walk(world().root());
    list.lighting = gather_lighting(queue.finish());
    return list;
}

}  // namespace engine
