/*
 * Builds a moonlit room whose two lights are worked by switches. Solid models hang from the root,
 * while halos, beams, stars and sounds hang from one of the two light objects that add_switches
 * makes available, so the switches must be built before the lamps. WhiteLight carries the table
 * lamp and the change of mood; AnimatedLight carries the lava lamp and the fairy lights.
 * Brightness arrives through add_dimmer, whose callbacks take a level and set a renderer's glow
 * from it, or move the wax. Smaller z is nearer the viewer.
 */
#include "games/presstoys/lightswitches/scene.hpp"

#include "games/common/sounds.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/lightswitches/room_models.hpp"
#include "games/presstoys/lightswitches/sounds.hpp"

namespace games::lightswitches {
namespace {

// The wall is the plane z = 0.
constexpr float shelf_top = -1.6f, shelf_middle = -1.5f, wall_width = 18, wall_height = 14;
constexpr Colour lamplight = rgb(0xFFD08A);
constexpr Mood moonlit{{rgb(0x6068D8), rgb(0x5450C0)}, rgb(0x6078E0)};
constexpr Mood lamplit{{rgb(0xD8CCDC), rgb(0xDCC0C8)}, rgb(0xE0D0C0)};

// `tile` is the size of one repeat of the picture in world units. A tile of 2.6 gives a texture
// scale of 18 / 2.6 by 14 / 2.6, about 6.9 by 5.4 repeats, which is why the picture has to be
// loaded as a repeating one.
void add_wall(Object& root, std::string name, const char* picture, Vec2 tile, float y) {
    const MaterialPtr paper = materials::matte({}, load_texture(picture, {.repeats = true}));
    paper->texture_scale = Vec2{wall_width, wall_height} / tile;
    add_model(root, std::move(name), solids::wall({wall_width, wall_height}), paper, {0, y, 0});
}

void add_room(Object& root) {
    constexpr float window_radius = 1.6f;
    // The two walls meet at the shelf top. The wallpaper is centred at 5.4 and spans -1.6 to 12.4;
    // the panelling is centred at -8.6 and spans -15.6 to -1.6.
    add_wall(root, "Wallpaper", "lightswitches/wallpaper", Vec2{2.6f}, shelf_top + wall_height / 2);
    add_wall(root, "Panelling", "lightswitches/boards", Vec2{1.125f}, shelf_top - wall_height / 2);
    const MaterialPtr wood = make_material(
        {.colour = rgb(0xF0B070), .roughness = 0.3f, .softness = 0.3f, .texture = textures::wood()});
    // Lowered by half its thickness of 0.42, so that its upper face is at shelf_top, where the
    // models stand.
    add_model(root, "Shelf", solids::rounded_box({wall_width, 0.42f, 2.8f}, 0.18f).map_box(6), wood,
              {0, shelf_top - 0.21f, -1.2f});
    add_model(root, "Skirting", solids::rounded_box({wall_width, 5, 0.5f}, 0.2f).map_box(6), wood,
              {0, -11.6f, 0});

    Object& window = add_model(root, "Window", room::window_frame(window_radius),
                               materials::gloss(rgb(0xFFF6EA)), {1.15f, 3.45f, -0.12f});
    add_sprite(window, "Night",
               {.sprite = load_sprite("lightswitches/window"), .size = Vec2{2 * window_radius}, .order = -1},
               {0, 0, 0.05f});

    // Kept in a variable because the height of the pile is needed again, to lay the cat on top of
    // it.
    const MeshData books = room::books();
    Object& pile = add_model(root, "Books", books, materials::satin(), {0.85f, shelf_top, shelf_middle});
    Object& cat =
        add_model(pile, "Cat", room::sleeping_cat(), materials::silicone(), {0, books.bounds().max.y, 0});
    // A breath of four seconds. It ends at the scale it began with, so the loop has no jump.
    cat.add<Animator>(Clip::looping(4).scale(cat, {{0, Vec3{1}}, {2, {1.01f, 1.06f, 1.01f}}, {4, Vec3{1}}}));
}

void add_table_lamp(Object& root, Object& light) {
    // The bulb is 3.2 above the foot, and so 0.85 above the shade's origin at 2.35. Lamp, beams
    // and halo are placed from it, so moving `foot` moves everything together.
    const Vec3 foot{-2.65f, shelf_top, shelf_middle - 0.2f}, bulb = foot + Vec3{0, 3.2f, 0};
    add_model(root, "LampBase", room::lamp_base(), materials::gloss(), foot);
    auto& shade =
        add_model(root, "LampShade", room::lamp_shade(), materials::satin(), foot + Vec3{0, 2.35f, 0})
            .get<MeshRenderer>();
    shade.material->double_sided = true;
    shade.material->casts_shadow = false;
    add_lamp(light, bulb, {.colour = lamplight, .intensity = 0.45f, .range = 9});
    // The callback outlives this function. It holds the renderer itself, not a local, so the shade
    // has to exist for as long as the dimmer runs.
    add_dimmer(light, [&shade](float level) { shade.glow = 0.36f * level; });
    add_sprite(light, "Beams",
               {.sprite = load_sprite("lightswitches/beams"),
                .size = {9, 12},
                .order = -2,
                .colour = rgb(0xFFC860, 0.3f),
                .additive = true},
               {bulb.x, bulb.y, -0.03f});
    add_halo(light, bulb - Vec3{0, 0.2f, 2}, 7, rgb(0xFFB040, 0.16f));
    // The source is on the light's own object, so enabling the light is what starts the ring.
    light.add<AudioSource>({.sound = filament_sound(), .plays_on_enable = true});
}

void add_lava_lamp(Object& root, Object& light) {
    constexpr int blob_count = 5;
    Object& lamp = add_model(root, "LavaLamp", room::lava_lamp_metal(), materials::metal(rgb(0xFFCE7A)),
                             {3.65f, shelf_top, shelf_middle});
    // The oil is the far wall of the bottle, so that the wax shows against it undimmed.
    auto& oil = lamp.add<MeshRenderer>(make_mesh(room::lava_lamp_glass().turn_inside_out()),
                                       materials::satin(rgb(0x6A30D8)));
    lamp.add<MeshRenderer>(make_mesh(room::lava_lamp_glass()), materials::glass(rgb(0xC8A0FF, 0.1f)))
        .material->roughness = 0.3f;
    add_dimmer(light, [&oil](float level) { oil.glow = 0.5f * level; });
    add_halo(light, lamp.position() + Vec3{0, 2.3f, -1}, 4.6f, rgb(0xFF3F80, 0.2f));

    const MeshPtr ball = make_mesh(solids::sphere(1, 16));
    const MaterialPtr wax = materials::silicone(rgb(0xFFB820));
    for (int i = 0; i < blob_count; ++i) {
        // The blobs share one sphere of radius 1 and one material. Size and place are set on the
        // child object, and glow on its renderer.
        auto& blob = lamp.add_child("Wax").add<MeshRenderer>(ball, wax);
        // The wax moves only while it is warm.
        add_dimmer(light, [&blob, i, phase = 1.9f * static_cast<float>(i)](float level) mutable {
            // Each callback keeps its own phase between frames, hence `mutable`. At level 0 the
            // phase stands still, and the blob later goes on from the same height. Starting phases
            // are 1.9 apart, so that the blobs do not rise together.
            phase += level * game_time().delta() * (0.5f + 0.5f * hash01(i));
            // Height runs from 0 at phase 0 to 1 at phase pi and back. Blob 1 starts at phase 1.9,
            // a height of about 0.66, which puts it near y = 2.54 with a radius of 0.21. Blob 0 is
            // the pool that stays at the foot.
            const float height = i == 0 ? 0 : 0.5f - 0.5f * std::cos(phase);
            const float radius = i == 0 ? 0.5f : blend(0.3f, 0.16f, height);
            // The sine peaks halfway up, so a blob is longest, 1.35 times its width, where it
            // moves fastest, and round at both ends of its path.
            const float stretch = i == 0 ? 0.7f : 1 + 0.35f * std::abs(std::sin(phase));
            blob.object()
                .set_local_position({(hash01(i, 1) - 0.5f) * (i == 0 ? 0 : 0.5f * (1 - height / 2)),
                                     blend(1.35f, 3.15f, height), 0})
                .set_local_scale(Vec3{1, stretch, 1} * radius);
            blob.glow = 0.9f * level;
        });
    }
}

void add_fairy_lights(Object& root, Object& light) {
    FestoonDef swag{.sag = 0.9f,
                    .bulb_count = 6,
                    .bulb = make_mesh(room::fairy_bulb()),
                    .drop = 0.45f,
                    .material = materials::gloss(),
                    .halo_size = 2};
    // Both strings start from the same middle point and run out to x = -6.6 and x = 6.6.
    for (const float side : {-1.0f, 1.0f}) {
        swag.from = {0, 7.1f, -0.4f};
        swag.to = {side * 6.6f, 7.1f, -0.4f};
        add_festoon(root, light, swag);
        add_coloured_lamp(light, {side * 3.2f, 3.5f, -3.5f}, 11, 0.74f + side * 0.06f);
    }
    // After the loop `swag.from` still holds the shared middle point, so the hook covers the place
    // where the strings meet.
    add_model(root, "Hook", solids::sphere(0.16f, 14), materials::metal(rgb(0xFFCE7A)), swag.from);
    // After the first 26, nine stars a second with lives of 2.5 to 5 seconds keep about 34 in the
    // air.
    light.add_child("Stars", {0, 2, -0.05f})
        .add<Particles>({.sprites = {load_sprite("lightswitches/star")},
                         .colours = {rgb(0xFF7AB8), rgb(0x6BD8FF), rgb(0xFFD866), rgb(0x7AFFB0)},
                         .burst = 26,
                         .rate = 9,
                         .life = {2.5f, 5},
                         .size = {0.35f, 0.95f},
                         .speed = {0.3f, 0.6f},
                         .direction = {1, 0.5f, 0},
                         .spread = 8,
                         .flat = true,
                         .area = {13, 20, 0},
                         .spin = {10, 30},
                         .fade_in = 0.12f,
                         .fade_out = 0.4f,
                         .additive = true,
                         .order = -2});
    light.add<AudioSource>({.sound = sounds::calm_music(10, 7), .loops = true, .plays_on_enable = true});
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.pitch = 7, .distance = 40, .keeps_in_view = {9.8f, 14.6f}});
    Light& key = add_light(
        root,
        {.towards = {-0.3f, 0.36f, -0.88f}, .up = {0, 0.6f, -0.8f}, .reach = 10, .shadow_softness = 0.025f});
    add_room(root);
    const ButtonsScript& script =
        add_switches(root, root.add_child("Switches", {0, -5, -0.15f}), room::rocker_switch());
    // The two moods have the same type, so swapping them would compile and turn the change round.
    add_moods(*script.WhiteLight, key, moonlit, lamplit);
    add_table_lamp(root, *script.WhiteLight);
    add_lava_lamp(root, *script.AnimatedLight);
    add_fairy_lights(root, *script.AnimatedLight);
}

}  // namespace games::lightswitches
