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

/// A candy is drawn a good deal fuller than its body, nearly a cell across, so that it reads among the
/// blocks; the blocks' faces hide where the two meet.
constexpr float candy_look_scale = 1.3f;
constexpr float candy_radius = 0.36f, block_depth = 0.86f, cell_gap = 0.05f, corner = 0.16f;
constexpr float panel_z = 0.62f, post_width = 0.62f, lid_height = 0.72f;
/// Candies pass what blocks stop: the ledge under the grid.
constexpr int candy_layer = 3, ledge_layer = 4;
/// The bowl reaches this far past the board on each side.
constexpr float bowl_top = -0.55f, bowl_bottom = -2.9f, bowl_overhang = 1.2f, drawn_bowl_radius = 4.7f;
constexpr float table_top = bowl_bottom - 0.25f;
/// Room round the board, from the gumdrops on its lid to the table under its bowl.
constexpr Vec2 view_margin{3.7f, 0.5f};

/// The boards differ in size; every one stands with its bottom edge on y = 0, centred on x = 0.
struct BoardSize {
    int width = 0, height = 0;
    auto operator<=>(const BoardSize&) const = default;
};

Vec3 centre_of(IVec2 cell, int width) {
    return {static_cast<float>(cell.x) - static_cast<float>(width - 1) / 2, static_cast<float>(cell.y) + 0.5f,
            0};
}

float bowl_radius(int width) {
    return static_cast<float>(width) / 2 + bowl_overhang;
}

/// What a block is made of: each kind of block is its own sweet.
enum class Sweet { Chocolate, Glazed, Jelly };
struct BlockLook {
    Sweet sweet;
    std::uint32_t colour;
};
/// In the order of `BlockKind`.
constexpr std::array<BlockLook, kind_count> block_looks{{{Sweet::Chocolate, 0xFF8FB0},
                                                         {Sweet::Chocolate, 0xB0693F},
                                                         {Sweet::Glazed, 0xFF9A3C},
                                                         {Sweet::Glazed, 0x45B0FF},
                                                         {Sweet::Jelly, 0xB07CFF},
                                                         {Sweet::Jelly, 0xFFCF2E},
                                                         {Sweet::Jelly, 0x33D6BE},
                                                         {Sweet::Jelly, 0xFF5674},
                                                         {Sweet::Jelly, 0x7FD84A}}};
constexpr std::array<std::uint32_t, 7> candy_colours{0xFF4D6D, 0xFF9430, 0xFFD530, 0x4FD672,
                                                     0x35B4F5, 0xA070F5, 0xFF7EC8};

/// The outline of a group of cells, anticlockwise: the cell edges that no other cell shares, end to end.
/// None when they do not make one loop: a group with a hole, or cells that meet only at a corner.
std::optional<Outline> cells_outline(const std::vector<IVec2>& cells) {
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
    const IVec2 start{next.begin()->first.first, next.begin()->first.second};
    IVec2 corner = start;
    do {
        outline.push_back(Vec2(corner) - Vec2{0.5f});
        corner = next.at({corner.x, corner.y});
    } while (corner != start && outline.size() <= next.size());
    if (corner != start || outline.size() != next.size()) return std::nullopt;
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

/// Cells as one rounded slab, with the centre of cell (0, 0) at the origin.
MeshData slab_mesh(const Outline& cells) {
    const Outline outline = round_corners(offset(cells, -cell_gap), corner);
    MeshData slab = solids::extrude(outline, {.depth = block_depth, .bevel = 0.2f, .bevel_steps = 6});
    const Bounds bounds = slab.bounds();
    return slab.move({0, 0, -(bounds.min.z + bounds.max.z) / 2});
}

MeshData block_mesh(const BlockShape& shape) {
    return slab_mesh(cells_outline(shape.cells).value());
}

/// The walls in groups of cells that touch side by side.
std::vector<std::vector<IVec2>> wall_groups(std::vector<IVec2> walls) {
    std::vector<std::vector<IVec2>> groups;
    while (!walls.empty()) {
        std::vector<IVec2> group{walls.back()};
        walls.pop_back();
        for (std::size_t i = 0; i < group.size(); ++i)
            for (const Direction direction : directions) {
                const auto found = std::ranges::find(walls, group[i] + step_of(direction));
                if (found == walls.end()) continue;
                group.push_back(*found);
                walls.erase(found);
            }
        groups.push_back(std::move(group));
    }
    return groups;
}

/// The level's wafers as one mesh: a slab a group of walls, or a slab a cell where the group's outline is
/// not one loop. None for a level without walls.
MeshPtr wafer_mesh(const std::vector<IVec2>& walls) {
    if (walls.empty()) return {};
    MeshData wafers;
    for (const std::vector<IVec2>& group : wall_groups(walls)) {
        if (const auto outline = cells_outline(group)) {
            wafers.append(slab_mesh(*outline));
            continue;
        }
        for (const IVec2 cell : group) wafers.append(slab_mesh(*cells_outline({cell})).move({Vec2(cell), 0}));
    }
    return make_mesh(std::move(wafers));
}

// A candy stripe that winds round the sweet.
constexpr std::string_view swirl = R"(
void paint(inout Surface s) {
    float turn = atan(v_local.y, v_local.x) * 3.0 + length(v_local.xy) * 9.0;
    s.colour = mix(s.colour, vec3(1.0), 0.85 * smoothstep(0.15, 0.35, sin(turn)));
})";

// A block's face, a cell at a time: each cell of a block is puffed up like one piece of a bar of
// sweets, with a groove where it meets the next. Chocolate has a raised square in every piece, a glazed
// sweet a ribbon of cream that winds across it, and jelly a coat of sugar that glints.
constexpr std::string_view sweet_face = R"(
float sparkle(vec3 at) {
    return fract(sin(dot(floor(at), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}
void paint(inout Surface s) {
    vec2 c = fract(v_local.xy + 0.5) - 0.5;
    float edge = max(abs(c.x), abs(c.y));
    float front = smoothstep(0.4, 0.9, -s.normal.z);
    float groove = smoothstep(0.41, 0.48, edge) * front;
    s.normal = normalize(s.normal + front * vec3(c * 2.2 * smoothstep(0.12, 0.48, edge), 0.0));
    s.colour *= (1.0 - 0.3 * groove) * (1.0 + 0.14 * front * (1.0 - smoothstep(0.05, 0.42, edge)));
    // The glint of the lamp on each puffed piece, high on its left.
    float glint = front * (1.0 - smoothstep(0.05, 0.24, length((c - vec2(-0.16, 0.18)) * vec2(1.0, 1.7))));
#ifdef CHOCOLATE
    float square = 1.0 - smoothstep(0.27, 0.31, edge);
    float bevel = smoothstep(0.26, 0.31, edge) * (1.0 - smoothstep(0.31, 0.36, edge));
    s.normal = normalize(s.normal - front * bevel * vec3(c * 2.4, 0.0));
    s.colour *= mix(0.92, 1.1, square * front);
    glint *= 0.5;
#endif
#ifdef GLAZED
    float ribbon = sin((v_local.x + v_local.y) * 8.5);
    s.colour = mix(s.colour, vec3(1.0, 0.97, 0.93), 0.75 * smoothstep(0.5, 0.72, ribbon));
#endif
#ifdef JELLY
    // Round grains of sugar, one in a few of the little squares of a grid, each somewhere in its square.
    vec3 grains = v_local * 15.0;
    vec3 square = floor(grains);
    vec2 off = (vec2(sparkle(square + 7.0), sparkle(square + 13.0)) - 0.5) * 0.5;
    float grain = step(0.72, sparkle(square)) * front;
    float speck = grain * (1.0 - smoothstep(0.1, 0.2, length(fract(grains.xy) - 0.5 - off)));
    s.colour = mix(s.colour, vec3(1.0), 0.55 * speck);
    s.roughness = mix(s.roughness, 0.04, speck);
#endif
    s.emission += vec3(0.7) * glint;
})";

// The posts are candy canes: white with a red twist running round them.
constexpr std::string_view cane = R"(
void paint(inout Surface s) {
    float twist = sin((v_local.y + v_local.x * 1.6) * 7.0);
    s.colour = mix(vec3(1.0, 0.97, 0.96), s.colour, smoothstep(-0.12, 0.12, twist));
})";

// A wafer: a raised lattice over a biscuit face.
constexpr std::string_view wafer = R"(
void paint(inout Surface s) {
    vec2 cell = abs(fract(v_local.xy * 4.0) - 0.5);
    float groove = smoothstep(0.36, 0.46, max(cell.x, cell.y));
    s.colour *= 1.0 - 0.28 * groove;
    s.roughness = mix(s.roughness, 0.8, groove);
})";

struct CandyLooks {
    MeshPtr ball = make_mesh(solids::sphere(candy_radius, 22));
    MeshPtr mint = make_mesh(solids::sphere(candy_radius, 22).scale({1, 1, 0.72f}));
    MeshPtr wrapped = make_mesh(wrapped_sweet());
    MaterialPtr gloss = make_material({.roughness = 0.08f, .softness = 0.3f});
    MaterialPtr striped = make_material({.roughness = 0.1f, .softness = 0.3f, .surface_code = swirl});

    static MeshData wrapped_sweet() {
        MeshData twist =
            solids::lathe(smooth_path<Vec2>({{0.04f, 0.2f}, {0.09f, 0.32f}, {0.2f, 0.5f}, {0, 0.52f}}, 3), 16)
                .turn(Vec3{0, 0, -90});
        MeshData sweet = solids::sphere(0.31f, 18).scale({1.15f, 1, 0.9f});
        return sweet.append(MeshData(twist)).append(twist.scale({-1, 1, 1}));
    }
};

/// The frame of one size of board, and the bowl beneath it.
struct FrameMeshes {
    MeshPtr panel, squares, posts, lid, gumdrops, bowl, rim;
};

/// What every level shares: made once, when the game opens.
struct Supplies {
    CandyLooks looks;
    std::array<MeshPtr, kind_count> blocks;
    std::map<BoardSize, FrameMeshes> frames;
    std::map<Sweet, MaterialPtr> sweets{
        {Sweet::Chocolate,
         make_material(
             {.roughness = 0.24f, .softness = 0.15f, .surface_code = sweet_face, .keywords = {"CHOCOLATE"}})},
        {Sweet::Glazed,
         make_material(
             {.roughness = 0.07f, .softness = 0.2f, .surface_code = sweet_face, .keywords = {"GLAZED"}})},
        {Sweet::Jelly,
         make_material(
             {.roughness = 0.18f, .softness = 0.5f, .surface_code = sweet_face, .keywords = {"JELLY"}})}};
    MaterialPtr satin = materials::satin();
    MaterialPtr gloss = materials::gloss();
    MaterialPtr glass = materials::glass(rgb(0xE4F4FF, 0.26f));
    MaterialPtr striped_post = make_material({.roughness = 0.16f, .softness = 0.35f, .surface_code = cane});
    MaterialPtr biscuit = make_material({.roughness = 0.55f, .softness = 0.5f, .surface_code = wafer});
};

void add_candy(Object& level, Vec3 at, const CandyLooks& looks) {
    Object& candy = level.add_child("Candy", at - Vec3{0, 0.5f - candy_radius - 0.01f, 0});
    candy.tag = BallinBowlManager::candy_tag;
    candy.layer = candy_layer;
    candy.add<Body>({.mass = 0.2f, .angular_drag = 0.4f, .free_axes = {1, 1, 0}, .is_continuous = true});
    candy.add<Collider>({.shape = shape::Sphere{candy_radius},
                         .friction = 0.3f,
                         .collides_with = all_layers & ~layer_bit(ledge_layer)});
    const Colour colour = rgb(decoration_rng().pick(candy_colours));
    auto& random_look = candy.add<RandomCandy>();
    const auto add_look = [&](const char* name, const MeshPtr& mesh, const MaterialPtr& material) {
        Object& look = candy.add_child(name).set_local_scale(Vec3{candy_look_scale});
        look.add<MeshRenderer>(mesh, material, colour);
        look.set_active(false);
        random_look.candy.emplace_back(look);
    };
    add_look("Gumball", looks.ball, looks.gloss);
    add_look("Mint", looks.mint, looks.striped);
    add_look("Bonbon", looks.wrapped, looks.gloss);
}

/// Points a finger can swipe to from the pivot, one each way; they travel with the block. Two cells
/// away, since a swipe is counted in pixels of the display: on a display a few hundred pixels wide one
/// cell may be too short a swipe.
void add_swipe_marks(Object& block) {
    constexpr float reach = 2;
    constexpr std::array<std::pair<const char*, Direction>, 4> marks{{{"SwipeUp", Direction::Up},
                                                                      {"SwipeDown", Direction::Down},
                                                                      {"SwipeLeft", Direction::Left},
                                                                      {"SwipeRight", Direction::Right}}};
    for (const auto& [name, direction] : marks)
        block.add_child(name, Vec3(Vec2(step_of(direction)), 0) * reach);
}

void add_block(Object& level, const PlacedBlock& placed, int width, const Supplies& supplies) {
    Object& block = level.add_child(fmt::format("Block{}", placed.letter), centre_of(placed.pivot, width));
    block.add<Body>({.is_kinematic = true});
    SlidingBlock& slider = add_block_behaviour(block, placed.kind);
    for (const IVec2 cell : slider.shape().cells) {
        Object& part =
            block.add_child("Cell", Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
        part.tag = SlidingBlock::block_tag;
        part.add<Collider>(
            {.shape = shape::Box{{1 - 2 * cell_gap, 1 - 2 * cell_gap, block_depth}}, .friction = 0});
    }
    const auto kind = static_cast<std::size_t>(placed.kind);
    const BlockLook& sweet = block_looks[kind];
    Object& look = add_model(block, "Look", supplies.blocks[kind], supplies.sweets.at(sweet.sweet));
    look.get<MeshRenderer>().tint = rgb(sweet.colour);
    slider.selected.subscribe(look, [&look] { punch_scale(look, {0.06f, 0.06f, -0.1f}, 0.25f); });
    add_swipe_marks(block);
}

/// The level's wafers: fixed walls that stop blocks. Their mesh has cell (0, 0) of the board at its origin.
void add_walls(Object& level, const std::vector<IVec2>& walls, const MeshPtr& mesh, int width,
               const Supplies& supplies) {
    if (!mesh) return;
    Object& wafers = add_model(level, "Wafers", mesh, supplies.biscuit, centre_of({0, 0}, width));
    wafers.get<MeshRenderer>().tint = rgb(0xF4BE7E);
    for (const IVec2 cell : walls)
        wafers.add_child("Wall", Vec3(Vec2(cell), 0))
            .add<Collider>(
                {.shape = shape::Box{{1 - 2 * cell_gap, 1 - 2 * cell_gap, block_depth}}, .friction = 0});
}

MeshData bowl_mesh() {
    // From the foot, up the outside, over the lip and down the inside.
    constexpr float r = drawn_bowl_radius;
    return solids::lathe(smooth_path<Vec2>({{0, bowl_bottom - 0.25f},
                                            {1.6f, bowl_bottom - 0.25f},
                                            {1.9f, bowl_bottom - 0.12f},
                                            {3.7f, bowl_bottom + 0.45f},
                                            {r + 0.08f, bowl_top},
                                            {r - 0.1f, bowl_top + 0.06f},
                                            {r - 0.22f, bowl_top - 0.05f},
                                            {3.55f, bowl_bottom + 0.55f},
                                            {1.8f, bowl_bottom + 0.05f},
                                            {0, bowl_bottom + 0.02f}},
                                           3),
                         56);
}

FrameMeshes frame_meshes(BoardSize size) {
    const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    // Faint squares where the blocks slide.
    MeshData squares;
    for (int x = 0; x < size.width; ++x)
        for (int y = 0; y < size.height; ++y)
            squares.append(
                solids::rounded_box({0.84f, 0.84f, 0.04f}, 0.03f, 2).move(centre_of({x, y}, size.width)));
    const float bowl_scale = bowl_radius(size.width) / drawn_bowl_radius;
    MeshData posts;
    for (const float side : {-1.0f, 1.0f})
        posts.append(solids::rounded_box({post_width, height + 1.1f, 1.3f}, 0.28f)
                         .move({side * (width / 2 + post_width / 2), height / 2 + 0.3f, 0.1f}));
    // A row of gumdrops along the lid, like the sweets on a shop's counter.
    constexpr std::array<std::uint32_t, 4> drop_colours{0xFFD530, 0x4FD672, 0x35B4F5, 0xA070F5};
    MeshData gumdrops;
    for (int i = 0; i <= size.width; ++i)
        gumdrops.append(solids::sphere(0.2f, 12)
                            .scale({1, 0.8f, 1})
                            .move({static_cast<float>(i) - width / 2, height + lid_height + 0.1f, -0.1f})
                            .paint(rgb(drop_colours[static_cast<std::size_t>(i) % drop_colours.size()])));
    return {
        .panel = make_mesh(solids::rounded_box({width + 0.3f, height + 0.3f, 0.24f}, 0.12f)),
        .squares = make_mesh(std::move(squares)),
        .posts = make_mesh(std::move(posts)),
        .lid = make_mesh(solids::rounded_box({width + 2 * post_width + 0.5f, lid_height, 1.5f}, 0.32f)),
        .gumdrops = make_mesh(std::move(gumdrops)),
        .bowl = make_mesh(bowl_mesh().scale({bowl_scale, 1, 0.3f * bowl_scale})),
        .rim = make_mesh(solids::torus(bowl_radius(size.width) - 0.05f, 0.14f, 64, 10).scale({1, 1, 0.3f}))};
}

/// The candy-cane frame that the blocks slide in. Its posts and lid stop them; the ledge under the
/// grid holds the blocks up and lets the candies through.
void add_frame(Object& level, BoardSize size, const Supplies& supplies) {
    const FrameMeshes& meshes = supplies.frames.at(size);
    const auto width = static_cast<float>(size.width), top = static_cast<float>(size.height);
    add_model(level, "Panel", meshes.panel, supplies.satin, {0, top / 2, panel_z}).get<MeshRenderer>().tint =
        rgb(0xFDEAF2);
    add_model(level, "Squares", meshes.squares, supplies.satin, {0, 0, panel_z - 0.13f})
        .get<MeshRenderer>()
        .tint = rgb(0xF8D2E2);
    Object& posts = add_model(level, "Posts", meshes.posts, supplies.striped_post);
    posts.get<MeshRenderer>().tint = rgb(0xFF4F72);
    for (const float side : {-1.0f, 1.0f})
        posts.add_child("Post", {side * (width / 2 + post_width / 2), top / 2 + 0.3f, 0.1f})
            .add<Collider>({.shape = shape::Box{{post_width, top + 1.1f, 1.3f}}});
    Object& lid = add_model(level, "Lid", meshes.lid, supplies.gloss, {0, top + lid_height / 2, 0.05f});
    lid.get<MeshRenderer>().tint = rgb(0xFF6F96);
    lid.add<Collider>({.shape = shape::Box{{width + 2 * post_width, lid_height, 1.5f}}});
    add_model(level, "Gumdrops", meshes.gumdrops, supplies.gloss);
    Object& ledge = level.add_child("Ledge", {0, -0.2f, 0});
    ledge.layer = ledge_layer;
    ledge.add<Collider>({.shape = shape::Box{{width + 1.0f, 0.3f, 1.2f}},
                         .collides_with = all_layers & ~layer_bit(candy_layer)});
}

void add_bowl(Object& level, BoardSize size, const Supplies& supplies) {
    const FrameMeshes& meshes = supplies.frames.at(size);
    const float radius = bowl_radius(size.width);
    Object& bowl = level.add_child("Bowl");
    add_model(bowl, "Glass", meshes.bowl, supplies.glass);
    add_model(bowl, "Rim", meshes.rim, supplies.gloss, {0, bowl_top + 0.02f, 0}).get<MeshRenderer>().tint =
        rgb(0xFF6F96);
    // Candies stay within its floor and walls; its inside counts them.
    bowl.add_child("Floor", {0, bowl_bottom - 0.2f, 0})
        .add<Collider>({.shape = shape::Box{{2 * radius + 1, 0.4f, 2}}});
    for (const float side : {-1.0f, 1.0f}) {
        bowl.add_child("Wall", {side * (radius - 0.1f), (bowl_top + bowl_bottom) / 2, 0})
            .set_local_euler({0, 0, side * 14})
            .add<Collider>({.shape = shape::Box{{0.2f, bowl_top - bowl_bottom + 0.6f, 2}}});
    }
    Object& inside = bowl.add_child("Inside", {0, (bowl_top + bowl_bottom) / 2 - 0.1f, 0});
    inside.add<Collider>(
        {.shape = shape::Box{{2 * radius - 0.8f, bowl_top - bowl_bottom - 0.2f, 1.6f}}, .is_trigger = true});
    inside.add<Collector>();
}

BoardSize size_of(const Layout& layout) {
    return {layout.width, layout.height};
}

Template level_template(const LevelPlan& plan, std::shared_ptr<const Supplies> supplies) {
    Layout layout = layout_of(plan);
    MeshPtr wafers = wafer_mesh(layout.walls);
    return {"Level", [layout = std::move(layout), wafers = std::move(wafers), supplies](Object& level) {
                const BoardSize size = size_of(layout);
                level.add<BlockClaims>();
                add_frame(level, size, *supplies);
                add_bowl(level, size, *supplies);
                add_walls(level, layout.walls, wafers, size.width, *supplies);
                for (const PlacedBlock& block : layout.blocks) add_block(level, block, size.width, *supplies);
                for (const IVec2 cell : layout.candies)
                    add_candy(level, centre_of(cell, size.width), supplies->looks);
            }};
}

/// The table that the bowl stands on, wide and tall enough to fill the screen beneath it. Its top is
/// shallow, since the camera looks at it almost edge on.
void add_table(Object& root) {
    constexpr float depth = 4.4f, height = 40, width = 80;
    // Nothing lies behind it to take its shadow.
    const MaterialPtr cloth = make_material({.roughness = 0.5f, .softness = 0.3f, .casts_shadow = false});
    add_model(root, "Table", solids::rounded_box({width, height, depth}, 0.5f, 3), cloth,
              {0, table_top - height / 2, 0})
        .get<MeshRenderer>()
        .tint = rgb(0xF6CFE0);
    // A cream cloth laid over it, hanging a little way down the front with a scalloped hem.
    // Matte, since the light grazes it: lit as the wall is, it would go grey.
    add_model(root, "Cloth", solids::rounded_box({width, 0.12f, depth + 0.1f}, 0.05f, 2), materials::matte(),
              {0, table_top - 0.04f, 0})
        .get<MeshRenderer>()
        .tint = rgb(0xFBE3EE);
    constexpr float drop = 0.9f, scallop = 0.34f;
    MeshData hem = solids::rounded_box({width, drop, 0.12f}, 0.05f, 2).move({0, -drop / 2, 0});
    for (float x = -width / 2; x <= width / 2; x += 2 * scallop)
        hem.append(solids::cylinder(scallop, 0.12f, 0, 20).turn(Vec3{90, 0, 0}).move({x, -drop, 0}));
    add_model(root, "Hem", std::move(hem), cloth, {0, table_top, -depth / 2 - 0.08f})
        .get<MeshRenderer>()
        .tint = rgb(0xFFF4F8);
    // A ribbon along the hem.
    add_model(root, "Ribbon", solids::rounded_box({width, 0.16f, 0.1f}, 0.05f, 2), materials::gloss(),
              {0, table_top - drop + 0.25f, -depth / 2 - 0.16f})
        .get<MeshRenderer>()
        .tint = rgb(0xFF8FB1);
}

struct Levels {
    std::vector<Template> templates;
    std::vector<BoardSize> sizes;
};

Levels make_levels() {
    const auto plans = parse_plans(read_resource("candybowl/levels.txt").value_or(""));
    auto supplies = std::make_shared<Supplies>();
    for (int kind = 0; kind < kind_count; ++kind)
        supplies->blocks[static_cast<std::size_t>(kind)] =
            make_mesh(block_mesh(shape_of(static_cast<BlockKind>(kind))));
    Levels levels;
    for (const LevelPlan& plan : plans) {
        const BoardSize size = size_of(layout_of(plan));
        if (!supplies->frames.contains(size)) supplies->frames.emplace(size, frame_meshes(size));
        levels.sizes.push_back(size);
    }
    for (const LevelPlan& plan : plans) levels.templates.push_back(level_template(plan, supplies));
    return levels;
}

/// Frames a board and its bowl, whatever their size. On a screen taller than the board needs, the
/// board stands a little lower, so that less of the table's bare front shows beneath it.
void look_at_board(Camera& camera, BoardSize size) {
    const float top = static_cast<float>(size.height) + lid_height + 0.35f, bottom = table_top;
    const Vec2 needed = Vec2{static_cast<float>(size.width), top - bottom} + view_margin;
    const Vec2 free = screen().size() - Vec2{0, kit::hub_bar_height};
    const float spare = std::max(0.0f, needed.x * free.y / free.x - needed.y);
    const float lower = spare * 0.22f;
    keep_in_view(camera, {0, (top + bottom) / 2 + lower, 0}, needed + Vec2{0, 2 * lower});
}

void add_controls(Object& root, BallinBowlManager& manager) {
    Object& hud = add_hud(root);
    manager.DText = add_counter(hud, "Candies", emoji("🍬"), top_centre, "0/0");
    manager.counter_card = hud.find("CandiesPill");
    manager.counter_card->set_active(false);
    manager.loading = add_loading_cover(hud, rgb(0xFFE6EE));
    manager.loading->set_active(false);
    add_hint(hud, {.caption = "Swipe a block to slide it", .at = {0.5f, 0.55f}, .to = Vec2{0.75f, 0.55f}});
    // The bowl's own win clip is the win's one sound.
    Object& confetti = add_confetti(hud, Fanfare::Silent);
    manager.won.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    Camera& camera = add_camera(
        root, {.target = {0, 3.3f, 0}, .pitch = 6, .distance = 46, .keeps_in_view = {10.4f, 13.6f}});
    add_backdrop(root, load_sprite("candybowl/parlour"));
    add_light(root, LightDef::facing_wall(18), {0, 3.8f, 0});
    add_table(root);

    auto& manager = root.add<BallinBowlManager>();
    Levels levels = make_levels();
    manager.Levels = std::move(levels.templates);
    manager.maingame = root.add_child("Levels");
    manager.asource = root.add<AudioSource>();
    manager.winclip = win_sound();
    manager.tickclip = clink_sound();
    add_controls(root, manager);

    // A block sounds only when it moves: a touch or a swipe whose way is blocked is silent.
    const Sound slide = slide_sound(), settle = settle_sound();
    manager.level_placed.subscribe(
        manager, [&manager, &camera, sizes = std::move(levels.sizes), slide, settle](int index) {
            look_at_board(camera, sizes.at(static_cast<std::size_t>(index)));
            for (SlidingBlock* block : manager.inslevel->find_below<SlidingBlock>()) {
                block->started.subscribe(*block, [slide] { audio().play(slide); });
                block->arrived.subscribe(*block, [settle] { audio().play(settle); });
            }
        });
}

}  // namespace games::candybowl
