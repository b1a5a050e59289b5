/*
 * Turns the text layouts into levels: each gets a template that, when instantiated, adds the cans
 * with their bodies and one joined mesh for the shelves. Meshes, materials and sounds are made
 * once in `level_templates` and handed down to the helpers as `Parts`. The same can meshes also
 * serve for the pictures of the designs.
 */
#include "games/ballgames/cans/stacks.hpp"

#include "games/ballgames/cans/levels.hpp"
#include "games/ballgames/cans/pieces.hpp"
#include "games/ballgames/cans/sounds.hpp"
#include "games/common/throwing.hpp"

namespace games::cans {
namespace {

// Neighbours stand two characters, or 1.08, apart, which leaves 0.08 between cans 1.0 wide. A can
// one character aside therefore rests on both cans below it.
constexpr float can_radius = 0.5f, can_height = 1.3f, half_spacing = 0.54f;
// The overhang is counted from the centre of the outermost column, so 0.18 of shelf shows beyond a
// can there.
constexpr float shelf_thickness = 0.26f, shelf_depth = 1.15f, shelf_overhang = 0.68f;
/// Shelves above this hang from the roof; the others stand on posts.
constexpr float hanging_height = 3.5f;

struct Parts {
    MeshPtr sleeve, tin;
    MaterialPtr label, bomb_label, metal, paintwork;
    Sound clatter;
    Template blast;
};

MeshData sleeve_mesh() {
    // The sleeve ends at 0.54, a little past the 0.535 where the tin begins, so that no gap shows
    // between them.
    constexpr float half = can_height / 2 - 0.11f;
    return solids::lathe({{can_radius - 0.012f, -half}, {can_radius - 0.012f, half}}, 28);
}

/// The rolled rims and the ridged lids.
MeshData tin_mesh() {
    constexpr float r = can_radius, top = can_height / 2;
    MeshData end = solids::lathe({{r - 0.012f, top - 0.115f},
                                  {r - 0.03f, top - 0.085f},
                                  {r, top - 0.06f},
                                  {r + 0.004f, top - 0.025f},
                                  {r - 0.02f, top},
                                  {r - 0.05f, top - 0.01f},
                                  {r - 0.07f, top - 0.06f},
                                  {0.32f, top - 0.06f},
                                  {0.28f, top - 0.035f},
                                  {0.24f, top - 0.06f},
                                  {0, top - 0.06f}},
                                 28);
    // The bottom is the top end turned upside down, so one profile serves both.
    return MeshData(end).append(end.turn(Vec3{180, 0, 0}));
}

Template blast_template() {
    return {"Blast", [glow = sprites::glow(), disc = sprites::disc(),
                      star = kit::icon(kit::Icon::Star)](Object& blast) {
                blast.add<Particles>({.sprites = {disc},
                                      .colours = {palette::sun, palette::orange, rgb(0xFFF3C4)},
                                      .end_colour = rgb(0xFFD9EC),
                                      .burst = 22,
                                      .life = {0.35f, 0.7f},
                                      .size = {0.9f, 1.9f},
                                      .speed = {4, 14},
                                      .drag = 5,
                                      .end_size = 0.15f});
                blast.add<Particles>({.sprites = {star},
                                      .colours = {palette::sun, palette::white},
                                      .burst = 24,
                                      .life = {0.5f, 1},
                                      .size = {0.3f, 0.7f},
                                      .speed = {8, 20},
                                      .gravity = {0, -8, 0},
                                      .drag = 3,
                                      .spin = {100, 400},
                                      .order = 2});
                blast.add_child("Flash", {0, 0, -1.5f})
                    .add<Particles>({.sprites = {glow},
                                     .colours = {rgb(0xFFE9A8)},
                                     .burst = 1,
                                     .life = 0.3f,
                                     .size = 6,
                                     .speed = 0,
                                     .end_size = 1.8f,
                                     .fade_out = 0.9f,
                                     .additive = true,
                                     .order = 1});
                // The longest particles live 1 s, so the object goes after they have faded.
                destroy_after(blast, 1.2f);
            }};
}

// Adds one can with its centre at `place`. The collider has its full size at once, so the stack
// can stand from the first moment, while the `Look` child grows in and carries the random turn.
void add_can(Object& level, const Parts& parts, Vec2 place, bool is_bomb) {
    constexpr float stagger = 0.018f;
    Object& can = level.add_child(is_bomb ? "BombCan" : "Can", {place, 0});
    can.tag = "can";
    can.add<Body>({.angular_drag = 0.3f, .max_angular_speed = 16});
    can.add<Collider>({.shape = shape::Cylinder{can_radius, can_height}, .friction = 0.45f});
    can.add<throwing::KnockSound>(parts.clatter, 22);
    auto& script = can.add<CanScript>();
    script.isBombCan = is_bomb;
    if (is_bomb) script.blastFX = parts.blast;

    Object& look = add_model(can, "Look", parts.sleeve, is_bomb ? parts.bomb_label : parts.label);
    look.add<MeshRenderer>(parts.tin, parts.metal, is_bomb ? rgb(0xFFCE6A) : rgb(0xEEF2FF));
    look.set_local_euler({0, decoration_rng().between(-14, 14), 0}).set_local_scale(0.01f);
    // The count includes this can, so the first waits 0.018 s and the tenth 0.18 s, and a stack
    // appears from the bottom up.
    scale_to(look, Vec3{1},
             {.ease = Ease::OutBack, .delay = stagger * static_cast<float>(level.child_count())});
}

// The origin is the middle of the shelf's top, so `height` is taken off the roof and pit levels.
// At height 1 a post ends at -5 - 1 = -6, and the move in `add_stack` brings that to -5.
MeshData shelf_mesh(float width, float height) {
    constexpr float roof = 11, pit = -5;
    MeshData shelf = solids::rounded_box({width, shelf_thickness, shelf_depth}, 0.1f)
                         .move({0, -shelf_thickness / 2, 0})
                         .paint(palette::sun);
    // A width of 3.52 gives 8 scallops at a pitch of 3.4 / 8 = 0.425, with centres from -1.4875 to
    // 1.4875. A shelf for a single can, 1.36 wide, still gets 3, so the pitch never divides by
    // zero.
    const int scallops = round_to_int(width / 0.42f);
    const float pitch = (width - 0.12f) / static_cast<float>(scallops);
    for (int i = 0; i < scallops; ++i) {
        shelf.append(solids::sphere(pitch / 2, 12)
                         .scale({1, 1.25f, 0.25f})
                         .move({(static_cast<float>(2 * i + 1 - scallops)) * pitch / 2, -shelf_thickness,
                                0.08f - shelf_depth / 2})
                         .paint(i % 2 == 0 ? palette::coral : rgb(0xFFF6EA)));
    }
    const bool hangs = height > hanging_height;
    // A standing shelf for one column is 1.36 wide and gets a single post in the middle, while one
    // for "o o" is 2.44 wide and gets two. A hanging shelf has a support near each end at any
    // width.
    const std::vector<float> sides = hangs || width > 2 ? std::vector{-0.5f, 0.5f} : std::vector{0.0f};
    for (const float side : sides) {
        const float x = side * (width - (hangs ? 0.16f : 1.2f));
        shelf.append(
            solids::tube({{x, -0.15f, 0}, {x, (hangs ? roof : pit) - height, 0}}, hangs ? 0.035f : 0.13f, 10)
                .paint(hangs ? rgb(0xFFE7B8) : palette::orange));
    }
    return shelf;
}

/// The shelf is part of the level's own object, since its children must all be cans.
MeshData add_stack(Object& level, const Parts& parts, const Stack& stack) {
    // There must be a first row and it must not be empty, as 1 is taken from an unsigned size. Its
    // length counts for the other rows too.
    const auto last_column = static_cast<float>(stack.rows.front().size() - 1);
    float y = stack.place.y + can_height / 2;
    // Rows are listed from the top, so they are read backwards: on a shelf at 1.0 the centres of
    // the cans are at 1.65, then 2.95.
    for (auto row = stack.rows.rbegin(); row != stack.rows.rend(); ++row, y += can_height) {
        for (float column = 0; const char cell : *row) {
            const float x = stack.place.x + (column++ - last_column / 2) * half_spacing;
            if (cell != ' ') add_can(level, parts, {x, y}, cell == '*');
        }
    }
    const float width = last_column * half_spacing + 2 * shelf_overhang;
    // The centre lies half a thickness down, which puts the top of the box exactly where the
    // lowest cans stand.
    level.add<Collider>({.shape = shape::Box{{width, shelf_thickness, shelf_depth}},
                         .centre = {stack.place.x, stack.place.y - shelf_thickness / 2, 0},
                         .friction = 0.3f});
    return shelf_mesh(width, stack.place.y).move({stack.place, 0});
}

}  // namespace

std::vector<Template> level_templates(const MaterialPtr& label) {
    // Bombs get a copy, so that a change of design, which sets the texture of `label`, does not
    // reach them.
    const MaterialPtr bomb_label = make_material(*label);
    bomb_label->texture = load_texture("cans/bomb", {.repeats = true});
    bomb_label->texture_offset = {0.25f, 0};
    const Parts parts{.sleeve = make_mesh(sleeve_mesh()),
                      .tin = make_mesh(tin_mesh()),
                      .label = label,
                      .bomb_label = bomb_label,
                      .metal = make_material({.roughness = 0.3f, .softness = 0.5f, .metal = 0.6f}),
                      .paintwork = materials::silicone(),
                      .clatter = clatter_sound(),
                      .blast = blast_template()};
    std::vector<Template> templates;
    for (const Level& stacks : levels()) {
        // `stacks` is held by reference, which works because the list from `levels()` lasts as
        // long as the program.
        templates.push_back({"Level", [parts, &stacks](Object& level) {
                                 MeshData shelves;
                                 for (const Stack& stack : stacks)
                                     shelves.append(add_stack(level, parts, stack));
                                 level.add<MeshRenderer>(make_mesh(std::move(shelves)), parts.paintwork);
                             }});
    }
    return templates;
}

Sprite can_picture(const TexturePtr& label) {
    const auto whole_can = [] {
        MeshData tin = tin_mesh();
        // The picture takes one texture for the whole mesh, so the tin is mapped to a single point
        // of the label and gets its shade from the paint.
        for (Vertex& vertex : tin.vertices) vertex.uv = {0.5f, 0.99f};  // the label's pale edge
        return sleeve_mesh().turn(Vec3{0, 90, 0}).append(tin.paint(rgb(0xDDE4F5)));
    };
    return portrait(whole_can, {.turn = {-16, 0, 0}, .texture = label});
}

}  // namespace games::cans
