#include "games/gridpuzzles/candybowl/scene.hpp"

#include "engine/storage/files.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/gridpuzzles/candybowl/blocks.hpp"
#include "games/gridpuzzles/candybowl/bowl_manager.hpp"
#include "games/gridpuzzles/candybowl/plan.hpp"
#include "games/gridpuzzles/candybowl/sounds.hpp"

namespace games::candybowl {
namespace {

constexpr int board_width = 7, board_height = 9;
constexpr float candy_radius = 0.36f, block_depth = 0.86f, cell_gap = 0.05f, corner = 0.16f;
constexpr float panel_z = 0.62f, frame_thickness = 0.5f;
/// Candies pass what blocks stop: the ledge under the grid.
constexpr int candy_layer = 3, ledge_layer = 4;
constexpr float bowl_top = -0.55f, bowl_bottom = -2.9f, bowl_radius = 4.7f;

Vec3 centre_of(IVec2 cell) {
    return {static_cast<float>(cell.x) - (board_width - 1) / 2.0f, static_cast<float>(cell.y) + 0.5f, 0};
}

/// Toy colours, one a kind of block.
constexpr std::array<std::uint32_t, kind_count> block_colours{
    0xFF7A93, 0xFFA34D, 0x4FD672, 0x35B4F5, 0xA070F5, 0xFFD530, 0x38D4C8, 0xFF6FC2, 0x7E8CF7};
constexpr std::array<std::uint32_t, 7> candy_colours{0xFF4D6D, 0xFF9430, 0xFFD530, 0x4FD672,
                                                     0x35B4F5, 0xA070F5, 0xFF7EC8};

/// The outline of a block's cells, anticlockwise: the cell edges that no other cell shares, end to end.
Outline cells_outline(const std::vector<IVec2>& cells) {
    std::map<std::pair<int, int>, IVec2> next;  // corner -> the corner after it
    const auto has = [&cells](IVec2 cell) { return std::ranges::find(cells, cell) != cells.end(); };
    for (const IVec2 cell : cells) {
        const IVec2 corners[] = {cell, cell + IVec2{1, 0}, cell + IVec2{1, 1}, cell + IVec2{0, 1}};
        const IVec2 beyond[] = {cell - IVec2{0, 1}, cell + IVec2{1, 0}, cell + IVec2{0, 1},
                                cell - IVec2{1, 0}};
        for (int side = 0; side < 4; ++side)
            if (!has(beyond[side])) next[{corners[side].x, corners[side].y}] = corners[(side + 1) % 4];
    }
    Outline outline;
    IVec2 corner{next.begin()->first.first, next.begin()->first.second};
    for (std::size_t i = 0; i < next.size(); ++i) {
        const IVec2 after = next.at({corner.x, corner.y});
        outline.push_back(Vec2(corner) - Vec2{0.5f});
        corner = after;
    }
    // Keep only the corners where it turns.
    Outline turns;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()],
                   after = outline[(i + 1) % outline.size()];
        const Vec2 in = outline[i] - before, out = after - outline[i];
        if (std::abs(in.x * out.y - in.y * out.x) > 1e-4f) turns.push_back(outline[i]);
    }
    return turns;
}

/// The cells of a block as one rounded slab, with its pivot at the origin.
MeshData block_mesh(const BlockShape& shape) {
    const Outline outline = round_corners(offset(cells_outline(shape.cells), -cell_gap), corner);
    MeshData slab = solids::extrude(outline, {.depth = block_depth, .bevel = 0.14f, .bevel_steps = 5});
    const Bounds bounds = slab.bounds();
    return slab.move({0, 0, -(bounds.min.z + bounds.max.z) / 2});
}

// A candy stripe that winds round the sweet.
constexpr std::string_view swirl = R"(
void paint(inout Surface s) {
    float turn = atan(v_local.y, v_local.x) * 3.0 + length(v_local.xy) * 9.0;
    s.colour = mix(s.colour, vec3(1.0), 0.85 * smoothstep(0.15, 0.35, sin(turn)));
})";

struct CandyLooks {
    MeshPtr ball = make_mesh(solids::sphere(candy_radius, 20));
    MeshPtr mint = make_mesh(solids::sphere(candy_radius, 20).scale({1, 1, 0.72f}));
    MeshPtr wrapped = make_mesh(wrapped_sweet());
    MaterialPtr gloss = make_material({.roughness = 0.12f, .softness = 0.3f});
    MaterialPtr striped = make_material({.roughness = 0.14f, .softness = 0.3f, .surface_code = swirl});

    static MeshData wrapped_sweet() {
        MeshData twist =
            solids::lathe(smooth_path<Vec2>({{0.04f, 0.2f}, {0.09f, 0.32f}, {0.2f, 0.5f}, {0, 0.52f}}, 3), 16)
                .turn(Vec3{0, 0, -90});
        MeshData sweet = solids::sphere(0.3f, 18).scale({1.15f, 1, 0.9f});
        return sweet.append(MeshData(twist)).append(twist.scale({-1, 1, 1}));
    }
};

void add_candy(Object& level, IVec2 cell, const CandyLooks& looks) {
    Object& candy = level.add_child("Candy", centre_of(cell) - Vec3{0, 0.5f - candy_radius - 0.01f, 0});
    candy.tag = BallinBowlManager::candy_tag;
    candy.layer = candy_layer;
    candy.add<Body>({.mass = 0.2f, .angular_drag = 0.4f, .free_axes = {1, 1, 0}, .is_continuous = true});
    candy.add<Collider>({.shape = shape::Sphere{candy_radius},
                         .friction = 0.3f,
                         .collides_with = all_layers & ~layer_bit(ledge_layer)});
    const Colour colour = rgb(decoration_rng().pick(candy_colours));
    auto& random_look = candy.add<RandomCandy>();
    const auto add_look = [&](const char* name, const MeshPtr& mesh, const MaterialPtr& material) {
        Object& look = candy.add_child(name);
        look.add<MeshRenderer>(mesh, material, colour);
        look.set_active(false);
        random_look.candy.emplace_back(look);
    };
    add_look("Gumball", looks.ball, looks.gloss);
    add_look("Mint", looks.mint, looks.striped);
    add_look("Bonbon", looks.wrapped, looks.gloss);
}

void add_block(Object& level, const PlacedBlock& placed, const MaterialPtr& plastic, const MeshPtr& mesh) {
    Object& block = level.add_child(fmt::format("Block{}", placed.letter), centre_of(placed.pivot));
    block.add<Body>({.is_kinematic = true});
    SlidingBlock& slider = add_block_behaviour(block, placed.kind);
    for (const IVec2 cell : slider.shape().cells) {
        Object& part =
            block.add_child("Cell", Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
        part.tag = SlidingBlock::block_tag;
        part.add<Collider>(
            {.shape = shape::Box{{1 - 2 * cell_gap, 1 - 2 * cell_gap, block_depth}}, .friction = 0});
    }
    Object& look = add_model(block, "Look", mesh, plastic);
    look.get<MeshRenderer>().tint = rgb(block_colours[static_cast<std::size_t>(placed.kind)]);
    slider.selected.subscribe(look, [&look] { punch_scale(look, {0.06f, 0.06f, -0.1f}, 0.25f); });
}

Template level_template(const LevelPlan& plan, std::shared_ptr<CandyLooks> looks,
                        std::shared_ptr<std::array<MeshPtr, kind_count>> meshes, MaterialPtr plastic) {
    return {"Level", [layout = layout_of(plan), looks, meshes, plastic](Object& level) {
                level.add<BlockClaims>();
                for (const PlacedBlock& block : layout.blocks)
                    add_block(level, block, plastic, (*meshes)[static_cast<std::size_t>(block.kind)]);
                for (const IVec2 cell : layout.candies) add_candy(level, cell, *looks);
            }};
}

void add_frame(Object& root) {
    const float half_width = board_width / 2.0f, top = board_height;
    const MaterialPtr satin = materials::satin();
    add_model(root, "Panel", solids::rounded_box({board_width + 0.2f, board_height + 0.2f, 0.24f}, 0.1f),
              satin, {0, top / 2, panel_z})
        .get<MeshRenderer>()
        .tint = rgb(0xFFF4F7);
    // Faint squares where the blocks slide.
    MeshData squares;
    for (int x = 0; x < board_width; ++x)
        for (int y = 0; y < board_height; ++y)
            squares.append(solids::rounded_box({0.84f, 0.84f, 0.04f}, 0.02f, 2).move(centre_of({x, y})));
    add_model(root, "Squares", std::move(squares), satin, {0, 0, panel_z - 0.13f}).get<MeshRenderer>().tint =
        rgb(0xFFE3EC);
    const Colour frame = rgb(0xFF8FB1);
    for (const float side : {-1.0f, 1.0f}) {
        Object& post =
            add_model(root, "Post", solids::rounded_box({frame_thickness, top + 0.9f, 1.3f}, 0.22f), satin,
                      {side * (half_width + frame_thickness / 2), top / 2 + 0.2f, 0.1f});
        post.get<MeshRenderer>().tint = frame;
        post.add<Collider>({.shape = shape::Box{{frame_thickness, top + 0.9f, 1.3f}}});
    }
    Object& lid = add_model(
        root, "Lid", solids::rounded_box({board_width + 2 * frame_thickness + 0.3f, 0.6f, 1.5f}, 0.26f),
        materials::gloss(), {0, top + 0.3f, 0.05f});
    lid.get<MeshRenderer>().tint = rgb(0xFF5D84);
    lid.add<Collider>({.shape = shape::Box{{board_width + 2 * frame_thickness, 0.6f, 1.5f}}});
    // Blocks rest on this; candies fall through it.
    Object& ledge = root.add_child("Ledge", {0, -0.2f, 0});
    ledge.layer = ledge_layer;
    ledge.add<Collider>({.shape = shape::Box{{board_width + 1.0f, 0.3f, 1.2f}},
                         .collides_with = all_layers & ~layer_bit(candy_layer)});
}

MeshData bowl_mesh() {
    // From the foot, up the outside, over the lip and down the inside.
    return solids::lathe(smooth_path<Vec2>({{0, bowl_bottom - 0.25f},
                                            {1.6f, bowl_bottom - 0.25f},
                                            {1.9f, bowl_bottom - 0.12f},
                                            {3.7f, bowl_bottom + 0.45f},
                                            {bowl_radius + 0.08f, bowl_top},
                                            {bowl_radius - 0.1f, bowl_top + 0.06f},
                                            {bowl_radius - 0.22f, bowl_top - 0.05f},
                                            {3.55f, bowl_bottom + 0.55f},
                                            {1.8f, bowl_bottom + 0.05f},
                                            {0, bowl_bottom + 0.02f}},
                                           3),
                         56);
}

void add_bowl(Object& root) {
    Object& bowl = root.add_child("Bowl");
    add_model(bowl, "Glass", bowl_mesh().scale({1, 1, 0.3f}), materials::glass(rgb(0xDDF2FF, 0.28f)));
    add_model(bowl, "Rim", solids::torus(bowl_radius - 0.05f, 0.13f, 64, 10).scale({1, 1, 0.3f}),
              materials::gloss(), {0, bowl_top + 0.02f, 0})
        .get<MeshRenderer>()
        .tint = rgb(0xFF6F96);
    // Candies stay within its floor and walls; its inside counts them.
    bowl.add_child("Floor", {0, bowl_bottom - 0.2f, 0}).add<Collider>({.shape = shape::Box{{10, 0.4f, 2}}});
    for (const float side : {-1.0f, 1.0f}) {
        bowl.add_child("Wall", {side * (bowl_radius - 0.1f), (bowl_top + bowl_bottom) / 2, 0})
            .set_local_euler({0, 0, side * 14})
            .add<Collider>({.shape = shape::Box{{0.2f, bowl_top - bowl_bottom + 0.6f, 2}}});
    }
    Object& inside = bowl.add_child("Inside", {0, (bowl_top + bowl_bottom) / 2 - 0.1f, 0});
    inside.add<Collider>({.shape = shape::Box{{2 * bowl_radius - 0.8f, bowl_top - bowl_bottom - 0.2f, 1.6f}},
                          .is_trigger = true});
    inside.add<Collector>();
}

std::vector<Template> level_templates() {
    const auto plans = parse_plans(read_resource("candybowl/levels.txt").value_or(""));
    const auto looks = std::make_shared<CandyLooks>();
    const auto meshes = std::make_shared<std::array<MeshPtr, kind_count>>();
    for (int kind = 0; kind < kind_count; ++kind)
        (*meshes)[static_cast<std::size_t>(kind)] =
            make_mesh(block_mesh(shape_of(static_cast<BlockKind>(kind))));
    const MaterialPtr plastic = make_material({.roughness = 0.26f, .softness = 0.45f});
    std::vector<Template> templates;
    for (const LevelPlan& plan : plans) templates.push_back(level_template(plan, looks, meshes, plastic));
    return templates;
}

void add_controls(Object& root, BallinBowlManager& manager) {
    Object& hud = add_hud(root);
    manager.DText = add_counter(hud, "Candies", emoji("🍬"), top_centre, "0/0");
    manager.counter_card = hud.find("CandiesPill");
    manager.counter_card->set_active(false);
    manager.loading = add_loading_cover(hud, rgb(0xFFE6EE));
    manager.loading->set_active(false);
    add_hint(hud, {.caption = "Swipe a block to slide it", .at = {0.5f, 0.55f}, .to = Vec2{0.75f, 0.55f}});
    Object& confetti = add_confetti(hud);
    manager.won.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {0, 3.3f, 0}, .pitch = 6, .distance = 46, .keeps_in_view = {10.4f, 13.6f}});
    add_backdrop(root, load_sprite("candybowl/shop"));
    add_light(root, LightDef::facing_wall(16), {0, 3.3f, 0});
    add_frame(root);
    add_bowl(root);

    auto& manager = root.add<BallinBowlManager>();
    manager.Levels = level_templates();
    manager.maingame = root.add_child("Levels");
    manager.asource = root.add<AudioSource>();
    manager.winclip = win_sound();
    manager.tickclip = clink_sound();
    add_controls(root, manager);

    const Sound pick = pick_sound(), slide = slide_sound(), settle = settle_sound();
    manager.level_placed.subscribe(manager, [&manager, pick, slide, settle](int) {
        for (SlidingBlock* block : manager.inslevel->find_below<SlidingBlock>()) {
            block->selected.subscribe(*block, [pick] { audio().play(pick); });
            block->started.subscribe(*block, [slide] { audio().play(slide); });
            block->arrived.subscribe(*block, [settle] { audio().play(settle); });
        }
    });
}

}  // namespace games::candybowl
