/*
 * Builds a typewriter whose carriage, type bars and spools follow the typing. A pressed key edits
 * the Keyboard's text; the Page then lays it out in a late frame and raises the events that slide
 * the carriage and ring the bell. The bars and spools do not wait for the page but answer each
 * printing key's struck event directly. build_typewriter makes the carriage before the keys, and
 * with it the text that they edit.
 */
#include "games/common/view.hpp"
#include "games/presstoys/keyboard/desk.hpp"
#include "games/presstoys/keyboard/keys.hpp"
#include "games/presstoys/keyboard/page.hpp"
#include "games/presstoys/keyboard/scene.hpp"
#include "games/presstoys/keyboard/sounds.hpp"

namespace games::keyboard {
namespace {

constexpr Colour enamel = rgb(0x46CDB8), enamel_shade = rgb(0x17707E), ivory = rgb(0xFFF6E2),
                 brass = rgb(0xFFD488), rubber = rgb(0x3A3A6A);
// carriage_travel is the distance to either side of the middle, so a full line moves the carriage
// by 1.
constexpr float body_width = 8.7f, hood_top = 2.75f, carriage_travel = 0.5f;
constexpr int type_bar_count = 15;
constexpr Vec3 basket_centre{0, hood_top + 0.08f, 2.3f};

MeshData along_x(MeshData mesh) {
    return mesh.turn(Vec3{0, 0, 90});
}

/// A round button in a brass ring, on a stalk.
MeshData ringed_cap(float width) {
    constexpr float depth = 0.92f;
    // A key 1.1 wide gives 0.93 by 0.92, almost a circle, and the space bar's 2.75 gives a pill
    // 2.58 long. The corner radius is just under half the depth, which leaves a short straight
    // edge between the arcs.
    const Outline edge = rounded_outline({width - key_pitch.x + depth + 0.01f, depth}, depth / 2 - 0.005f, 7);
    MeshData cap = solids::sweep(edge, {{-0.06f, 0.03f},
                                        {-0.04f, -0.02f},
                                        {0.01f, -0.03f},
                                        {0.045f, 0.02f},
                                        {0.045f, 0.18f},
                                        {-0.05f, 0.24f}})
                       .paint(rgb(0xF0B860));
    // The button is left unpainted, so that it takes the key's colour while the ring keeps its
    // own.
    cap.append(solids::sweep(edge, {{-0.3f, 0.05f}, {-0.15f, 0.035f}, {-0.04f, 0}}));
    cap.append(solids::flat(offset(edge, -0.3f)).move({0, 0, 0.05f}));
    return cap.turn(Vec3{90, 0, 0})
        .append(solids::cylinder(0.08f, 0.8f, 0, 8).move({0, -0.55f, 0}).paint(rgb(0xF0B860)));
}

/// Returns the sloping deck that the keys stand on.
Object& add_body(Object& root, const MaterialPtr& paint, const MaterialPtr& metal) {
    // The box is 0.6 taller than hood_top and its middle is lowered by 0.3, so its top stays at
    // 2.75 while the bottom, with most of its rounding, is below the desk's surface.
    MeshData hood = solids::rounded_box({body_width, hood_top + 0.6f, 4.3f}, 0.7f, 6)
                        .move({0, hood_top / 2 - 0.3f, 1.8f})
                        .paint(enamel);
    hood.append(solids::cylinder(2.05f, 0.08f, 0.03f, 40)
                    .scale({1, 1, 0.9f})
                    .move(basket_centre - Vec3{0, 0.09f, 0.1f})
                    .paint(enamel_shade));
    MeshData trim =
        solids::torus(2.05f, 0.07f, 48, 8).scale({1, 1, 0.9f}).move(basket_centre - Vec3{0, 0.05f, 0.1f});
    trim.append(along_x(solids::capsule(0.06f, body_width - 1.6f, 8)).move({0, 2.15f, -0.36f}));
    add_model(root, "Hood", std::move(hood), paint);
    add_model(root, "Trim", std::move(trim), metal);

    Object& deck = root.add_child("Deck", {0, 1.35f, -1.15f}).set_local_euler({-9, 0, 0});
    const Outline well = rounded_outline({7.95f, 6.7f}, 0.5f);
    MeshData tray = solids::extrude(rounded_outline({body_width, 7.45f}, 0.85f),
                                    {.depth = 1.8f, .bevel = 0.18f, .holes = {well}});
    add_model(deck, "Tray", tray.turn(Vec3{90, 0, 0}).paint(enamel), paint, {0, -0.55f, -2.35f});
    add_model(deck, "Well", solids::ground({8.1f, 6.85f}), materials::matte(enamel_shade, textures::felt()),
              {0, -0.05f, -2.35f});
    return deck;
}

std::vector<Object*> add_spools(Object& root, const MaterialPtr& paint) {
    MeshData spool = solids::cylinder(0.66f, 0.26f, 0.04f, 24).move({0, 0.13f, 0}).paint(palette::coral);
    std::vector<Outline> windows;
    // The five holes, 72 degrees apart, make the turning visible; a plain disc would look still.
    for (int i = 0; i < 5; ++i)
        windows.push_back(transformed(circle_outline(0.16f, 12), Vec2{1},
                                      direction_at(72.0f * static_cast<float>(i)) * 0.42f));
    spool.append(solids::extrude(circle_outline(0.72f, 28),
                                 {.depth = 0.08f, .bevel = 0.03f, .bevel_steps = 1, .holes = windows})
                     .turn(Vec3{90, 0, 0})
                     .move({0, 0.3f, 0})
                     .paint(ivory));
    spool.append(solids::sphere(0.13f, 10).move({0, 0.36f, 0}).paint(brass));
    const MeshPtr mesh = make_mesh(std::move(spool));
    return {&add_model(root, "Spool", mesh, paint, {-3.05f, hood_top, 1.2f}),
            &add_model(root, "Spool", mesh, paint, {3.05f, hood_top, 1.2f})};
}

/// A fan of bars, each of which flies up to the paper when its animator plays "Strike".
std::vector<Animator*> add_type_bars(Object& root, const MaterialPtr& metal) {
    // The bar lies along -z from its own origin, so that turning it lifts the far end.
    const MeshPtr mesh =
        make_mesh(solids::rounded_box({0.06f, 0.1f, 1.3f}, 0.025f, 1)
                      .move({0, 0, -0.65f})
                      .append(solids::rounded_box({0.17f, 0.16f, 0.3f}, 0.05f, 2).move({0, 0.03f, -1.25f})));
    std::vector<Animator*> bars;
    for (int i = 0; i < type_bar_count; ++i) {
        // Fifteen bars span 156 degrees, a step of about 11.1. Bar 7 is at 0, and bar 0 lies on
        // the side of the leftmost keys, which matches how build_typewriter picks one.
        const float angle = blend(78.0f, -78.0f, static_cast<float>(i) / (type_bar_count - 1));
        // The pivot holds the bar's place in the fan and the clip turns only its child, so a
        // strike, which starts and ends at no rotation, does not undo the fan.
        Object& pivot = root.add_child("TypeBar", basket_centre).set_local_euler({0, angle, 0});
        Object& bar = add_model(pivot, "Bar", mesh, metal, {0, 0, -0.38f});
        // At 90 degrees the bar would stand upright; 106 takes it past that, towards the paper. It
        // is there after 0.06 s and back down at 0.3 s.
        const Clip strike = Clip(0.3f).rotation(bar, {{0, Vec3{}},
                                                      {0.06f, {106, 0, 0}, Ease::OutQuad},
                                                      {0.1f, {104, 0, 0}},
                                                      {0.3f, Vec3{}, Ease::InQuad}});
        bars.push_back(&pivot.add<Animator>().add_state("Rest", Clip()).add_state("Strike", strike));
    }
    return bars;
}

void add_carriage(Object& root, Keyboard& keyboard, const MaterialPtr& paint, const MaterialPtr& metal) {
    constexpr Vec2 paper_size{5.9f, 4};
    Object& carriage = root.add_child("Carriage", {carriage_travel, hood_top + 0.5f, 3.3f});
    MeshData roller = along_x(solids::cylinder(0.5f, 6.6f, 0.1f)).paint(rubber);
    MeshData bright = along_x(solids::capsule(0.07f, 6.9f, 10)).move({0, 0.22f, -0.62f});
    for (const float side : {-1.0f, 1.0f}) {
        roller.append(
            solids::rounded_box({0.3f, 1.3f, 1.5f}, 0.14f).move({side * 3.45f, -0.05f, 0}).paint(enamel));
        roller.append(
            along_x(solids::cylinder(0.46f, 0.5f, 0.16f, 24)).move({side * 3.9f, 0, 0}).paint(ivory));
        roller.append(along_x(solids::cylinder(0.15f, 0.5f, 0.05f, 14))
                          .move({side * 1.8f, 0.22f, -0.62f})
                          .paint(palette::coral));
    }
    bright.append(solids::tube(
        smooth_path<Vec3>(
            {{-3.45f, 0.55f, 0}, {-3.55f, 0.95f, -0.5f}, {-3.85f, 0.9f, -1.4f}, {-3.7f, 0.85f, -2}}, 5),
        [](float along) { return blend(0.07f, 0.16f, along * along); }));
    carriage.add<MeshRenderer>(make_mesh(std::move(roller)), paint);
    carriage.add<MeshRenderer>(make_mesh(std::move(bright)), metal);

    Object& sheet = carriage.add_child("Sheet", {0, 0.2f, -0.48f}).set_local_euler({26, 0, 0});
    const MaterialPtr paper = materials::unlit({}, load_texture("keyboard/paper"));
    paper->casts_shadow = true;
    add_model(sheet, "Paper", solids::wall(paper_size), paper, {0, paper_size.y / 2 - 0.05f, 0});
    // The text is aligned to the bottom, so the newest line stays at the same height and older
    // ones move up.
    Page& page = add_page(sheet, {-2.4f, 0.5f, -0.02f}, keyboard,
                          {.first_text = "DEAR FRIEND,\n",
                           .style = {.size = 0.48f, .colour = rgb(0x4A3558), .alignment = align::bottom_left},
                           .width = 4.7f,
                           .line_count = 4});
    page.caret_moved.subscribe(carriage, [&carriage](float along) {
        // The carriage moves against the typing: a caret at 0 puts it at x = 0.5, one in the
        // middle of the line at 0 and one at the end at -0.5.
        const Vec3 from = carriage.local_position(),
                   to{blend(carriage_travel, -carriage_travel, along), from.y, from.z};
        // An earlier slide that is still under way would otherwise go on pulling towards its old
        // target.
        cancel_tweens(carriage);
        // The time grows with the distance: a small step takes just over 0.1 s, a return across
        // the full travel 0.4 s.
        move_local_to(carriage, to,
                      {.seconds = 0.1f + 0.3f * std::abs(to.x - from.x), .ease = Ease::OutBack});
    });
    page.line_added.subscribe(sheet, [&sheet, bell = carriage_return_sound()] {
        audio().play(bell);
        punch_scale(sheet, {0, 0.04f, 0});
    });
}

void add_clutter(Object& root, const MaterialPtr& paint) {
    MeshData things = sealed_letter().turn(Vec3{0, -12, 0}).move({-2.3f, 0, -10.4f});
    things.append(solids::lathe({{0, 0}, {0.8f, 0}, {1.25f, 0.16f}, {1.22f, 0.22f}, {0.75f, 0.1f}, {0, 0.1f}})
                      .move({2.7f, 0, -10.6f})
                      .paint(ivory));
    // Raised by 0.1 to stand on the saucer, whose inner floor is at that height.
    things.append(latte(ivory, rgb(0xC9793C))
                      .scale({0.95f, 0.8f, 0.95f})
                      .turn(Vec3{0, 25, 0})
                      .move({2.7f, 0.1f, -10.6f}));
    things.append(pencil_mesh(palette::coral).scale(3.0f).turn(Vec3{0, 3, 0}).move({0.9f, 0, -7.85f}));
    add_model(root, "Clutter", std::move(things), paint);
}

}  // namespace

void build_typewriter(Object& root) {
    add_camera(root,
               {.target = {0, 0.6f, 0.3f}, .pitch = 52, .distance = 50, .keeps_in_view = {9.7f, 15.6f}});
    add_light(root, {.towards = {-0.45f, 0.86f, -0.1f}, .reach = 12, .shadow_softness = 0.025f}, {0, 0, -2});
    add_desk(root, materials::matte(rgb(0xEBAA70), textures::wood()), {12, 7});
    const MaterialPtr paint = materials::gloss(), metal = materials::metal(brass);
    auto& keyboard = root.add<Keyboard>();
    add_carriage(root, keyboard, paint, metal);
    add_clutter(root, paint);

    // The last row adds up to 7 keys, as wide as the first. The keys wider than one print nothing,
    // so wide_click is the sound without a blow. Ink is chosen by comparing with ivory, so a cap
    // of any other colour gets white letters.
    const auto keys =
        add_keys(add_body(root, paint, metal), keyboard,
                 {.rows = {key_row("ABCDEFG"),
                           key_row("HIJKLM"),
                           key_row("NOPQRST"),
                           key_row("UVWXYZ"),
                           {{"delete", 1.25f}, {","}, {" ", 2.5f}, {"."}, {"return", 1.25f}}},
                  .cap = ringed_cap,
                  .height = 0.75f,
                  .colour = [](const KeySpec& key,
                               std::size_t) { return key.alphabet.size() > 1 ? rgb(0xFF7088) : ivory; },
                  .ink = [](Colour cap) { return cap == ivory ? palette::ink : palette::white; },
                  .click = type_bar_sound(),
                  .wide_click = escapement_sound()});
    const auto bars = add_type_bars(root, metal);
    const auto spools = add_spools(root, paint);
    for (KeyboardButton* key : keys) {
        // Delete, return and the space have no bar; the comma and the full stop do.
        if (key->alphabet.size() > 1 || key->alphabet == " ") continue;
        // A at x = -3.3 gives 0.015 and bar 0, D at 0 gives 0.5 and bar 7, and G at 3.3 gives bar
        // 14. Keys at about the same x share a bar. The outermost printing keys are at 3.3 either
        // way, within the range of 3.4.
        const float across = fraction_between(-3.4f, 3.4f, key->object().position().x);
        Animator& bar = *bars[static_cast<std::size_t>(round_to_int(across * (type_bar_count - 1)))];
        // `spools` is copied into the handler, since the local vector ends with this function.
        key->struck.subscribe(bar, [&bar, spools] {
            bar.play("Strike");
            for (Object* spool : spools)
                rotate_local_to(*spool, spool->local_rotation() * euler(0, 20, 0), {.seconds = 0.15f});
        });
    }
}

}  // namespace games::keyboard
