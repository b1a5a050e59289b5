/*
 * Lays out the garden and ties its parts to the two switches. build_garden sets up the view, the
 * key light and the plants, then the switches, whose script supplies the lights that the remaining
 * functions need. The white light drives the mood and the lamp post, the animated light the
 * toadstools and the lanterns. Solid things hang on the root and stay in view, with dimmers
 * changing their glow, while halos, particles and some sounds hang on a light and go on and off
 * with it.
 */
#include "games/common/view.hpp"
#include "games/presstoys/lightswitches/garden_models.hpp"
#include "games/presstoys/lightswitches/scene.hpp"
#include "games/presstoys/lightswitches/sounds.hpp"

namespace games::lightswitches {
namespace {

constexpr float camera_pitch = 24, fence_z = 6, garden_width = 19;
constexpr Colour lamplight = rgb(0xFFC878);
constexpr Mood moonlit{{rgb(0x6C78E0), rgb(0x5860C0)}, rgb(0x7488E8)};
constexpr Mood lamplit{{rgb(0xB8B0D8), rgb(0xB8A0B8)}, rgb(0xDCC4A8)};
// Shared so that the lantern strings meet the post and the tree; move either foot and the strings
// follow. The bushes of the tree's crown have fixed places and don't.
constexpr Vec3 post_foot{-3.2f, 0, 1}, tree_foot{3.7f, 0, 4};

struct Placed {
    Vec3 position;
    float size;
};

// The last three are up in the tree, around the top of its trunk and branch, and make its crown.
constexpr Placed bushes[] = {{{-5.4f, 0.8f, 4.6f}, 1.7f}, {{-1.6f, 0.5f, 5}, 1.1f},  {{5.9f, 0.7f, 3}, 1.5f},
                             {{-5, 0.4f, -8.5f}, 1.3f},   {{5, 0.4f, -9}, 1.3f},     {{3.7f, 7, 4}, 2.3f},
                             {{1.9f, 6.3f, 4}, 1.5f},     {{5.6f, 6.1f, 3.6f}, 1.7f}};
constexpr Placed toadstools[] = {{{2.7f, 0, -0.6f}, 1.7f},   {{3.8f, 0, -1.3f}, 1.15f},
                                 {{1.9f, 0, -1.7f}, 0.85f},  {{-1.9f, 0, -0.4f}, 1.1f},
                                 {{-2.8f, 0, -1.1f}, 0.75f}, {{2.4f, 0, 3.3f}, 0.9f}};
constexpr Vec2 tulip_beds[] = {{-4.2f, -0.4f}, {-2.4f, 2.2f},   {1, 4.9f},
                               {4.5f, 0.8f},   {-2.6f, -12.5f}, {2.8f, -13}};

void add_plants(Object& root) {
    const MeshPtr bush = make_mesh(garden::bush());
    const MaterialPtr foliage = materials::satin();
    foliage->takes_shadow = false;  // its shade is baked in
    // The bushes share one mesh. Turning each by 50 degrees per unit of x shows a different side
    // of it.
    for (const auto& [position, size] : bushes)
        add_model(root, "Bush", bush, foliage, position)
            .set_local_scale(size)
            .set_local_euler({0, position.x * 50, 0});

    // The trunk, fence, tulips and pebbles never change on their own, so they are gathered in one
    // mesh and placed by moving their vertices.
    MeshData rest = garden::trunk().move(tree_foot);
    rest.append(garden::fence(garden_width).move({0, 0, fence_z}));
    // The count runs on from bed to bed, from 1 to 24, so the beds differ in their arrangement and
    // in the sizes of their flowers.
    for (int i = 0; const Vec2 bed : tulip_beds) {
        for (const Colour colour : {palette::coral, palette::sun, rgb(0xFF9DD0), palette::violet}) {
            const Vec2 offset = direction_at(100.0f * static_cast<float>(++i)) * 0.5f;
            // A tulip leans away from the middle of its bed, by 10 degrees at the largest offset
            // of 0.5. It is turned before it is moved, so that it leans from its foot.
            rest.append(garden::tulip(colour)
                            .scale(0.85f + 0.45f * hash01(i))
                            .turn(Vec3{0, 0, -offset.x * 20})
                            .move({bed.x + offset.x, 0, bed.y + offset.y}));
        }
    }
    // Fifteen stepping stones from z = 4.2 to -18.9, winding up to 0.7 to either side.
    for (float z = 4.2f; z > -19; z -= 1.65f)
        rest.append(garden::pebble()
                        .scale(0.82f)
                        .turn(Vec3{0, z * 9, 0})
                        .move({0.7f * std::sin(z * 0.6f + 2.6f), 0, z}));
    add_model(root, "Borders", std::move(rest), foliage);

    const MaterialPtr grass = materials::matte(rgb(0x5CC878), textures::grass());
    grass->texture_scale = {5, 7};
    add_model(root, "Lawn", solids::ground({garden_width + 4, 32}), grass, {0, 0, fence_z - 15});
}

void add_lamp_post(Object& root, Object& light) {
    const Vec3 flame = post_foot + axis::up * garden::lantern_height;
    Object& post = add_model(root, "LampPost", garden::lamp_post(), materials::gloss(), post_foot);
    // The glass is a renderer of its own, so that it can glow while the post around it does not.
    auto& glass = post.add<MeshRenderer>(make_mesh(garden::lantern_glass()), materials::gloss());
    add_lamp(light, flame + Vec3{1, -1.8f, -1}, {.colour = lamplight, .intensity = 1.7f, .range = 13});
    add_dimmer(light, [&glass](float level) { glass.glow = 1.15f * level; });
    add_halo(light, flame + Vec3{0, 0.5f, -1.2f}, 7, rgb(0xFF9838, 0.5f));
    light.add_child("Moths", flame)
        .add<Particles>({.sprites = {sprites::glow()},
                         .colours = {rgb(0xFFF0C8)},
                         .rate = 5,
                         .life = {1.5f, 3},
                         .size = {0.12f, 0.22f},
                         .speed = {0.2f, 0.5f},
                         .area = Vec3{3},
                         .sway = 1,
                         .fade_in = 0.3f,
                         .additive = true});
    // Since the sound sits on the light and plays when enabled, it starts anew whenever the white
    // switch is turned on.
    light.add<AudioSource>({.sound = gas_sound(), .plays_on_enable = true});
}

void add_toadstools(Object& root, Object& light) {
    const MeshPtr cap = make_mesh(garden::toadstool_cap()), stem = make_mesh(garden::toadstool_stem());
    const MaterialPtr flesh = materials::silicone();
    // The hue starts 0.13 further on for each toadstool, so neighbours in the table differ in
    // colour at any moment.
    for (float hue = 0.5f; const auto& [position, size] : toadstools) {
        Object& toadstool = root.add_child("Toadstool", position).set_local_scale(size);
        toadstool.set_local_euler({0, 0, 8 * std::sin(position.x * 3)});
        auto& top = toadstool.add<MeshRenderer>(cap, flesh);
        auto& stalk = toadstool.add<MeshRenderer>(stem, flesh, rgb(0xFFF4E0));
        // The halo hangs on the light and doesn't inherit the toadstool's scale, so its offset and
        // width are multiplied by size here: 1.7 gives a glow 4.42 wide. Its colour is left empty
        // because the dimmer sets it.
        auto& halo = add_halo(light, position + Vec3{0, 1.05f, -0.7f} * size, 2.6f * size, {});
        // The hue is captured by value, as the loop goes on to change it. At 0.09 a second a cap
        // passes through all colours in about 11 seconds; at level 0 it is plain coral.
        add_dimmer(light, [&top, &stalk, &halo, hue](float level) {
            const Colour colour = hsv(hue + game_time().now() * 0.09f, 0.72f, 1);
            top.tint = blend(palette::coral, colour, level);
            top.glow = stalk.glow = 0.5f * level;
            halo.colour = colour.with_alpha(0.25f * level);
        });
        hue += 0.13f;
    }
    add_coloured_lamp(light, {2.8f, 1.6f, -1.4f}, 6.5f, 0.5f);
}

void add_lanterns(Object& root, Object& light) {
    // The definition is used twice, with new ends and a new count for the second string. That
    // works because add_festoon keeps no reference to it.
    FestoonDef string{.from = post_foot + Vec3{0, 4.75f, 0},
                      .to = tree_foot + Vec3{0, 4, -0.4f},
                      .sag = 0.8f,
                      .bulb_count = 6,
                      .bulb = make_mesh(garden::paper_lantern()),
                      .drop = 0.45f,
                      .material = materials::silicone(),
                      .halo_size = 2.6f};
    add_festoon(root, light, string);
    string.from = {-9, 10.5f, 3};
    string.to = tree_foot + Vec3{-1.4f, 8.2f, 0};
    string.bulb_count = 9;
    add_festoon(root, light, string);
    add_coloured_lamp(light, {-0.5f, 2.8f, 1.5f}, 8, 0.95f);

    light.add_child("Fireflies", {0, 2.5f, -3})
        .add<Particles>({.sprites = {sprites::glow()},
                         .colours = {rgb(0xE4FF7A), rgb(0xFFF3A0)},
                         .burst = 24,
                         .rate = 14,
                         .life = {1.5f, 3.5f},
                         .size = {0.2f, 0.42f},
                         .speed = {0.2f, 0.6f},
                         .area = {11, 4.5f, 18},
                         .sway = 0.4f,
                         .fade_in = 0.25f,
                         .additive = true});
    light.add<AudioSource>({.sound = wind_chimes_sound(), .loops = true, .plays_on_enable = true});
}

}  // namespace

void build_garden(Object& root) {
    add_camera(root,
               {.target = {0, 3.3f, 0}, .pitch = camera_pitch, .distance = 38, .keeps_in_view = {10, 15.4f}});
    add_backdrop(root, load_sprite("lightswitches/dusk"));
    Light& key = add_light(root, LightDef::facing_stage(13), {0, 2, -1});
    add_plants(root);
    // The frogs hang on the root and not on a light, so they are heard whichever switches are on.
    root.add_child("Frogs").add<AudioSource>(
        {.sound = frogs_sound(), .loops = true, .plays_on_enable = true});

    const MaterialPtr wood = materials::satin(rgb(0xE8A468), textures::wood());
    // A little glow of its own keeps the board visible in the moonlit mood.
    wood->emission = rgb(0x301C18);
    Object& board = add_model(root, "Board", garden::switch_board(), wood, {0, 2.3f, -8.4f});
    // Tilted by the camera's own pitch, so that the board faces the camera squarely.
    board.set_local_euler({camera_pitch, 0, 0});
    const ButtonsScript& script = add_switches(root, board, garden::lever_switch());
    // The white light alone moves the mood; the black switch leaves the ambient and key colours as
    // they are.
    add_moods(*script.WhiteLight, key, moonlit, lamplit);
    add_lamp_post(root, *script.WhiteLight);
    add_toadstools(root, *script.AnimatedLight);
    add_lanterns(root, *script.AnimatedLight);
}

}  // namespace games::lightswitches
