/*
 * Builds a keyboard in a case with a hinged screen, on a desk with a few things in front. build
 * makes the Keyboard first, because add_page gives it the text to edit and add_keys gives each key
 * a reference to it. Key presses also feed one shared particle emitter. The rows, the well and the
 * case are placed by hand around the same middle, z = -3.45, and have to move together.
 */
#include "games/presstoys/keyboard/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/keyboard/desk.hpp"
#include "games/presstoys/keyboard/keys.hpp"
#include "games/presstoys/keyboard/page.hpp"
#include "games/presstoys/keyboard/sounds.hpp"

namespace games::keyboard {
namespace {

constexpr float case_width = 8.6f, deck_height = 0.4f, lid_height = 5.8f;
constexpr Colour shell_colour = rgb(0xFFD6E4);

/// A tapering cap with a dished top.
MeshData dished_cap(float width) {
    constexpr float dish_inset = 0.29f, dish_depth = 0.045f, cap_height = 0.62f;
    // The gap to the next cap is 0.07 across and 0.08 between rows: a key 1.1 wide gets a foot of
    // 1.03 by 1.16.
    const Outline foot = rounded_outline({width - 0.07f, key_pitch.y - 0.08f}, 0.33f, 5);
    // The pairs are an offset from the foot's outline and a depth, from the middle outwards. The
    // turn makes depth point down, so the rim at depth 0 becomes the top at y = 0 that KeysDef
    // asks for, and the flat piece closes the dish 0.045 below it.
    return solids::sweep(foot, {{-dish_inset, dish_depth},
                                {-0.22f, 0.028f},
                                {-0.155f, 0},
                                {-0.11f, 0.008f},
                                {-0.07f, 0.06f},
                                {-0.035f, 0.22f},
                                {0, cap_height}})
        .append(solids::flat(offset(foot, -dish_inset)).move({0, 0, dish_depth}))
        .turn(Vec3{90, 0, 0})
        .smooth_normals()
        .occlude_base(0.5f);
}

Colour cap_colour(const KeySpec& key, std::size_t row) {
    constexpr Colour row_colours[] = {palette::coral, palette::orange, rgb(0xFFC928), palette::mint,
                                      palette::sky};
    if (key.alphabet == "delete" || key.alphabet == "return") return palette::violet;
    // The row must stay below five, the number of colours.
    return row_colours[row].lighter(0.06f);
}

void add_base(Object& root, const MaterialPtr& shell) {
    const Outline well = rounded_outline({7.95f, 6.45f}, 0.42f);
    MeshData base = solids::extrude(rounded_outline({case_width, 7.15f}, 0.75f),
                                    {.depth = 0.66f, .bevel = 0.15f, .holes = {well}});
    base.paint(shell_colour).turn(Vec3{90, 0, 0}).move({0, 0.33f, 0}).occlude_base(0.4f);
    add_model(root, "Base", std::move(base), shell, {0, 0, -3.45f});
    add_model(root, "Well", solids::ground({8.1f, 6.6f}), materials::matte(rgb(0x8F78D8)),
              {0, deck_height - 0.15f, -3.45f});
    add_model(root, "Hinge", solids::capsule(0.3f, 6.4f).turn(Vec3{0, 0, 90}).paint(rgb(0xBBA0F8)), shell,
              {0, 0.55f, 0.25f});
}

/// Returns the screen.
Object& add_lid(Object& root, const MaterialPtr& shell) {
    const Vec2 screen_size{case_width - 0.7f, lid_height - 0.8f};
    const Outline edge = rounded_outline({case_width, lid_height}, 0.75f);
    MeshData frame = solids::extrude(
        edge, {.depth = 0.44f, .bevel = 0.15f, .holes = {rounded_outline(screen_size, 0.42f)}});
    // The frame is raised by half its height, so its lower edge lies on the hinge and the tilt
    // turns it about that edge.
    Object& hinge = root.add_child("Lid", {0, 0.65f, 0.4f}).set_local_euler({38, 0, 0});
    Object& lid = add_model(hinge, "Frame", frame.paint(shell_colour), shell, {0, lid_height / 2, 0});
    const MaterialPtr display = materials::unlit({}, load_texture("keyboard/screen"));
    display->casts_shadow = true;
    return add_model(lid, "Screen", solids::wall(screen_size + 0.1f), display);
}

void add_clutter(Object& root, const MaterialPtr& shell) {
    // Each thing is turned about its own origin before it is moved; the other way round it would
    // swing about the scene's. Their places are in front of the case, which ends at z = -7.025.
    MeshData things = latte(palette::coral.lighter(0.2f), rgb(0xB5744A))
                          .turn(Vec3{0, 20, 0})
                          .scale(0.9f)
                          .move({2.7f, 0, -8.55f});
    things.append(potted_succulent_mesh().scale(0.95f).move({-3.1f, 0, -8.55f}));
    things.append(macaron(rgb(0xB894FA)).move({0.95f, 0, -8.1f}));
    things.append(macaron(rgb(0xFFD866)).move({0, 0, -8.65f}));
    things.append(macaron(rgb(0x7FE0B8)).move({-1.05f, 0, -8.2f}));
    things.append(pencil_mesh(palette::sun).scale(3.0f).turn(Vec3{0, 12, 0}).move({-0.9f, 0, -10.8f}));
    add_model(root, "Clutter", std::move(things), shell);
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {0, 0, -1.45f}, .pitch = 58, .distance = 50, .keeps_in_view = {9.5f, 14.8f}});
    add_light(root, {.towards = {-0.45f, 0.86f, -0.05f}, .reach = 11, .shadow_softness = 0.025f},
              {0, 0, -2.5f});
    add_desk(root, materials::matte({}, load_texture("keyboard/mat", {.repeats = true})), Vec2{2.4f});
    const MaterialPtr shell =
        make_material({.roughness = 0.18f, .softness = 0.8f, .emission = rgb(0x342434)});
    add_base(root, shell);
    add_clutter(root, shell);

    auto& keyboard = root.add<Keyboard>();
    add_page(add_lid(root, shell), {-3.05f, 1.29f, -0.03f}, keyboard,
             {.first_text = "HELLO ",
              .style = {.size = 0.62f, .colour = rgb(0x4A3C96), .alignment = align::top_left},
              .width = 6,
              .line_count = 4});
    // The first row is at z = -0.97 and the fifth 4 * 1.24 further on at -5.93, so the middle one
    // lies at -3.45, the middle of the base.
    const auto keys = add_keys(
        root.add_child("Keys", {0, deck_height, -0.97f}), keyboard,
        {.rows = {key_row("ABCDEFG"), key_row("HIJKLMN"), key_row("OPQRSTU"),
                  key_row("VWXYZ", {{"delete", 2}}), key_row("!?", {{" ", 3}, {"return", 2}})},
         .cap = dished_cap,
         .height = 0.65f,
         .colour = cap_colour,
         .ink = [](Colour cap) { return cap.r > 0.9f && cap.g > 0.75f ? rgb(0xB85A14) : palette::white; },
         .click = thock_sound(1),
         .wide_click = thock_sound(0.72f)});

    auto& sparkle = root.add_child("Sparkle").add<Particles>(twinkles(0.42f));
    // The handler copies the pointer, since `keys` ends with this function while the buttons live
    // on.
    for (KeyboardButton* key : keys)
        key->struck.subscribe(
            sparkle, [&sparkle, key] { sparkle.emit_at(key->object().position() + axis::up * 0.4f, 5); });
}

}  // namespace games::keyboard
