/*
 * Builds what surrounds the dice in both games: the cloths, the soft shadow round the tray, and
 * the props beside it. The two dress functions take the tray's outline, find its near corners and
 * hang props there, adding one more beyond the far end on a tall screen. Props are modelled in
 * their own units, standing on y = 0, and lying_on_table shrinks them and lifts them to the table.
 * Textures are painted from formulas that must repeat at the tile's edge, and the scatter comes
 * from hashes of fixed numbers, so the tables look the same each time.
 */
#include "games/ballgames/dice/dressing.hpp"

#include "games/common/view.hpp"

namespace games::dice {
namespace {

/// The floor is fitted to the view, which makes it about this wide whatever the screen's shape.
constexpr float floor_width = 52;
/// A tall screen shows the table beyond the tray's far end, where more can lie.
constexpr float tall_screen = 2.05f;

/// Noise over a texture's square that repeats with it.
float tiled(Vec2 uv, IVec2 features, int octaves = 1) {
    // Scaling by `features` puts that many cells of noise across the tile, and passing it again as
    // the period makes the last cell meet the first. It has to be whole numbers, hence the IVec2.
    return fractal_noise(uv * Vec2(features), octaves, features);
}

/// 1 across the first half of each of `count` stripes over 0..1, softly edged, 0 across the second.
float stripes(float t, float count) {
    constexpr float edge = 0.04f;
    const float along = glm::fract(t * count);
    // The first step rises from 0 to 0.04, and the second, with its edges reversed, falls from 0.5
    // to 0.54. With a count of 8, t = 0.3 gives 2.4, so `along` is 0.4 and the result 1; t = 0.35
    // gives 0.8 and the result 0.
    return smooth_step(0.0f, edge, along) * smooth_step(0.5f + edge, 0.5f, along);
}

MaterialPtr cloth(TexturePtr texture, float tile_size) {
    MaterialPtr material = materials::matte({}, std::move(texture));
    // `tile_size` is in world units: a tile of 4.2 repeats about 12.4 times over a floor 52 wide.
    material->texture_scale = Vec2{floor_width / tile_size};
    return material;
}

/// The things on the table are smaller than the dice, which are many times life size.
constexpr float prop_scale = 0.68f;

Object& lying_on_table(Object& root, const char* name, Vec3 at, float yaw) {
    // The scale acts on what hangs below the object and not on `at`, so places are given in world
    // units and models in the prop's own.
    return root.add_child(name, at + Vec3{0, table_height, 0})
        .set_local_euler({0, yaw, 0})
        .set_local_scale(prop_scale);
}

void ground_it(Object& thing, float radius) {
    // The radius comes in the prop's own units, like its models, and is shrunk here to match them.
    // The shadow goes on the upright outer object, not on a tilted child.
    thing.add<ContactShadow>(radius * prop_scale, Plane{axis::up, {0, table_height, 0}});
}

/// The outermost reach of the tray's outline.
Vec2 half_size(const Outline& tray) {
    // The callers use plus and minus these halves as the tray's edges, which holds for an outline
    // centred on the origin.
    return area_of(tray).size() / 2.0f;
}

/// Where the things at the tray's near corners lie: below it, clear of the hint and the roll button
/// between them.
struct NearCorners {
    Vec3 left, right;
};

NearCorners near_corners(Vec2 half) {
    // The near side is towards -z. A tray with halves of 5 and 8 puts the left corner at (-5.7,
    // -10.1) and the right one at (5.5, -10).
    return {{-half.x - 0.7f, 0, -half.y - 2.1f}, {half.x + 0.5f, 0, -half.y - 2.0f}};
}

// --- Game night ---

/// A leather cup for shaking dice, lying on its side with its mouth towards +x.
void add_dice_cup(Object& root, Vec3 at, float yaw) {
    Object& cup = lying_on_table(root, "DiceCup", at, yaw);
    // Each point is a radius and a height. The line climbs the outside, turns over the lip and
    // comes down inside to the axis, so the wall has a thickness and the cup a floor.
    const std::vector<Vec2> profile = smooth_path<Vec2>({{0, 0},
                                                         {0.95f, 0},
                                                         {1.08f, 0.12f},
                                                         {1.4f, 2.5f},
                                                         {1.5f, 2.62f},
                                                         {1.46f, 2.72f},
                                                         {1.33f, 2.66f},
                                                         {1.0f, 0.4f},
                                                         {0, 0.34f}},
                                                        3);
    constexpr Colour leather = rgb(0xB5474B), lining = rgb(0x4A1C2A);
    MeshData body = solids::lathe(profile, 32).paint([&](const Vertex& vertex) {
        // A normal that points back towards the axis belongs to the inner wall. On the outside the
        // normal and the position lean the same way, and the product is positive.
        const bool is_inside =
            glm::dot(Vec2{vertex.normal.x, vertex.normal.z}, Vec2{vertex.position.x, vertex.position.z}) < 0;
        return is_inside ? lining : leather;
    });
    // Lying down, it rests on the flank of its widening side.
    const float lean = to_degrees(std::atan2(1.5f - 1.08f, 2.5f));
    // A turn of -90 about z takes the mouth from +y to +x. The flank widens by 0.42 over 2.5,
    // about 9.5 degrees, and giving that much back, for -80.5 in all, lays the lower flank level.
    const Quat lying = euler(0, 0, -90 + lean);
    // The pivot is the middle of the cup's base, so it is raised by a little more than the radius
    // there. It has to follow any change to the profile.
    const float centre_height = 1.18f;
    Object& shape = cup.add_child("Body", {0, centre_height, 0}).set_local_rotation(lying);
    add_model(shape, "Leather", std::move(body.occlude_base(0.3f)),
              make_material({.roughness = 0.42f, .softness = 0.2f, .texture = textures::felt()}));
    // The leather's radius is about 1.37 at this height, which is where the inside of the ring
    // falls (1.44 - 0.07), so the band hugs the cup. As a child of the tilted body, it is placed
    // along the cup's own axis.
    add_model(shape, "Band", solids::torus(1.44f, 0.07f, 48, 8).move({0, 2.3f, 0}),
              materials::metal(rgb(0xF1C163), 0.25f));
    add_model(shape, "Stitches", solids::torus(1.1f, 0.035f, 48, 6).move({0, 0.3f, 0}),
              materials::satin(rgb(0xFFE6C8)));
    ground_it(cup, 2.6f);
}

/// A stack of clay chips, each with a striped edge and a pale inlay.
MeshData chip_stack(int count, Colour colour, int seed) {
    constexpr float radius = 0.85f, thickness = 0.2f;
    MeshData stack;
    for (int i = 0; i < count; ++i) {
        // Hashing the seed with the chip's index gives each chip its own turn and a drift of up to
        // 0.06 either way, the same on each run.
        const float turn = 360 * hash01(seed, i);
        const Vec2 drift = Vec2{hash01(seed + 1, i), hash01(seed + 2, i)} * 0.12f - 0.06f;
        MeshData chip = solids::cylinder(radius, thickness, 0.04f, 32).paint([&](const Vertex& vertex) {
            // The side's normals are level and those of the two faces point up or down, so a limit
            // of 0.6 on y tells them apart, with the bevel divided between them.
            const bool is_edge = std::abs(vertex.normal.y) < 0.6f;
            // Brings the angle from -pi..pi to 0..1, so that eight stripes go once round the chip
            // and meet at the seam.
            const float around = std::atan2(vertex.position.z, vertex.position.x) / (2 * pi) + 0.5f;
            return is_edge && stripes(around, 8) > 0.5f ? palette::white : colour;
        });
        // Only the top of the stack shows its inlay, and the spots round it in line with the edge's
        // stripes.
        if (i == count - 1) {
            chip.append(solids::cylinder(radius * 0.62f, 0.02f, 0, 24)
                            .move({0, thickness / 2, 0})
                            .paint(blend(colour, palette::white, 0.75f)));
            for (int spot = 0; spot < 8; ++spot) {
                chip.append(solids::rounded_box({0.2f, 0.02f, 0.11f}, 0)
                                .move({radius * 0.82f, thickness / 2, 0})
                                .turn(Vec3{0, 45.0f * static_cast<float>(spot) + 22.5f, 0})
                                .paint(palette::white));
            }
        }
        // A chip is centred on its own origin, so the lowest is raised by half its thickness, to
        // 0.1, and the next goes to 0.2 * 1.5 + 0.004 = 0.304. The extra 0.004 keeps touching
        // faces from coinciding. Turning comes before moving, so that each chip spins about its
        // own middle.
        stack.append(chip.turn(Vec3{0, turn, 0})
                         .move({drift.x, thickness * (static_cast<float>(i) + 0.5f) + 0.004f * i, drift.y}));
    }
    return stack;
}

void add_chips(Object& root, Vec3 at) {
    Object& chips = lying_on_table(root, "Chips", at, 0);
    // chip_stack also uses the two numbers after its seed, so seeds at least three apart keep the
    // stacks from sharing a pattern.
    MeshData all = chip_stack(5, palette::coral, 3);
    all.append(chip_stack(3, palette::sky, 11).move({1.75f, 0, -0.35f}));
    all.append(chip_stack(1, palette::sun, 17).move({0.9f, 0, 1.45f}));
    add_model(chips, "Stacks", std::move(all.occlude_base(0.1f)), materials::gloss());
    ground_it(chips, 2.4f);
}

void add_score_pad(Object& root, Vec3 at, float yaw) {
    Object& pad = lying_on_table(root, "ScorePad", at, yaw);
    // Raised by half its thickness, so that the underside rests on the table.
    add_model(pad, "Sheets", solids::rounded_box({3.4f, 0.14f, 4.4f}, 0.05f, 2).move({0, 0.07f, 0}),
              materials::satin(rgb(0xFFFDF7), load_texture("dice/score_pad")));
    ground_it(pad, 2.8f);
}

// --- The fortune teller's table ---

/// A drawstring pouch of velvet, lying on its side with its mouth towards +x.
void add_pouch(Object& root, Vec3 at, float yaw) {
    Object& pouch = lying_on_table(root, "Pouch", at, yaw);
    // Radius and height again: out to the belly at 1.2, in to the neck at 0.4, out to the frill at
    // 0.7, then back inside to the axis to close the mouth.
    const std::vector<Vec2> profile = smooth_path<Vec2>({{0, 0},
                                                         {0.7f, 0.05f},
                                                         {1.12f, 0.55f},
                                                         {1.2f, 1.4f},
                                                         {1.0f, 2.3f},
                                                         {0.45f, 2.8f},
                                                         {0.4f, 2.95f},
                                                         {0.62f, 3.2f},
                                                         {0.7f, 3.42f},
                                                         {0.52f, 3.38f},
                                                         {0.3f, 3.05f},
                                                         {0, 3.0f}},
                                                        3);
    MeshData bag = solids::lathe(profile, 36).deform([](Vec3 point) {
        // Gathered cloth: the neck and the frill above it crumple in folds.
        const float around = std::atan2(point.z, point.x);
        // The folds start at a height of 2 and deepen upwards: 0.08 at the neck, and 0.08 + 0.28 =
        // 0.36 at the top of the frill, where the radius swings between 0.64 and 1.36 of its own.
        const float gathered =
            smooth_step(2.0f, 2.9f, point.y) * 0.08f + smooth_step(3.0f, 3.4f, point.y) * 0.28f;
        // The 9 must stay a whole number, or the folds would not meet where the angle jumps from
        // pi to -pi.
        const float folds = 1 + gathered * std::sin(around * 9);
        return Vec3{point.x * folds, point.y, point.z * folds};
    });
    // The pivot is the bag's base, so a bag about 3.4 long is set back by 1.5 to lie roughly over
    // the middle of its shadow. Stopping at -86 leaves the mouth slightly raised.
    Object& shape = pouch.add_child("Bag", {-1.5f, 1.0f, 0}).set_local_euler({0, 0, -86});
    // The normals are smoothed after the deforming, so that the light follows the folds and not
    // the plain round shape.
    add_model(
        shape, "Velvet", std::move(bag.smooth_normals()),
        make_material(
            {.colour = rgb(0xE0517C), .roughness = 0.6f, .softness = 0.5f, .texture = textures::felt()}));
    // The neck is about 0.42 wide here and the cord reaches in to 0.36, so it bites into the cloth
    // and leaves no gap.
    add_model(shape, "Cord", solids::torus(0.44f, 0.08f, 32, 8).move({0, 2.9f, 0}),
              materials::metal(rgb(0xF4C55C), 0.3f));
    ground_it(pouch, 2.5f);
}

/// Little cut stones spilt on the cloth.
void add_loose_stones(Object& root, Vec3 at) {
    constexpr Colour colours[] = {rgb(0xFFB43D), rgb(0x4FE0D0), rgb(0xC67BFF), rgb(0xFF6F91), rgb(0x8CE26A)};
    constexpr Vec3 spots[] = {
        {0, 0, 0}, {1.1f, 0, 0.6f}, {0.5f, 0, -0.95f}, {2.0f, 0, -0.3f}, {1.5f, 0, 1.5f}};
    MeshData stones;
    // Spots and colours are read by the same index, so a new spot needs a colour as well.
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        const float size = 0.5f + 0.15f * hash01(static_cast<int>(i), 5);
        // Each stone is scaled and turned about its own point before it is moved; in the other
        // order its place would be scaled and swung round too.
        stones.append(solids::lathe({{0, 0}, {0.62f, 0.55f}, {0.66f, 0.64f}, {0.42f, 0.9f}, {0, 0.9f}}, 8)
                          .facet()
                          .scale(size)
                          .turn(Vec3{0, 70.0f * static_cast<float>(i), 0})
                          .move(spots[i])
                          .paint(colours[i]));
    }
    Object& spill = lying_on_table(root, "Stones", at, 0);
    add_model(spill, "Cut", std::move(stones),
              make_material({.roughness = 0.08f, .softness = 0.5f, .emission = rgb(0x1A1030)}));
    ground_it(spill, 1.8f);
}

/// A reading glass with a brass ring and a turned handle, its handle towards -x.
void add_reading_glass(Object& root, Vec3 at, float yaw) {
    constexpr float lens_radius = 1.25f, lift = 0.16f;
    Object& glass = lying_on_table(root, "ReadingGlass", at, yaw);
    // The tube's radius is 0.13 and the lift 0.16, so the ring clears the table by 0.03.
    add_model(glass, "Ring", solids::torus(lens_radius, 0.13f, 56, 10).move({0, lift, 0}),
              materials::metal(rgb(0xF1C163), 0.2f));
    add_model(glass, "Lens", solids::cylinder(lens_radius, 0.08f, 0.04f, 48).move({0, lift, 0}),
              materials::glass(rgb(0xDDEBFF, 0.22f)));
    // The turn of 90 about z lays the handle from +y towards -x. It then starts at -1.35, just
    // inside the ring's outer edge at -1.38, so the two join without a gap.
    const MeshData handle =
        solids::lathe(smooth_path<Vec2>(
                          {{0, 0}, {0.2f, 0.05f}, {0.25f, 1.2f}, {0.2f, 2.3f}, {0.12f, 2.5f}, {0, 2.52f}}, 3),
                      20)
            .turn(Vec3{0, 0, 90})
            .move({-lens_radius - 0.1f, lift, 0});
    add_model(glass, "Handle", handle, materials::gloss(rgb(0x6B3A2E)));
    ground_it(glass, 2.2f);
}

/// A string of pearls, loosely coiled.
void add_pearls(Object& root, Vec3 at, float yaw) {
    constexpr float radius = 0.3f;
    std::vector<Vec3> path;
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        // 400 degrees is a little more than one turn. By the time the string comes round, at t =
        // 0.9, its reach has shrunk from 2.3 to 1.49, so the end lies inside the start.
        const float angle = 400 * t;
        const float reach = 2.3f - 0.9f * t;
        path.emplace_back(std::cos(to_radians(angle)) * reach * 1.3f, radius,
                          std::sin(to_radians(angle)) * reach * 0.8f);
    }
    MeshData pearls;
    // Starting nearly a full spacing along puts the first pearl at the first step.
    float since_last = 2 * radius;
    for (std::size_t i = 1; i < path.size(); ++i) {
        since_last += glm::length(path[i] - path[i - 1]);
        // Pearls are 0.6 across and at least 0.615 apart along the path, so they barely part. The
        // count restarts from 0 without carrying the excess, so a gap can be wider by up to one
        // step of the path.
        if (since_last < 2.05f * radius) continue;
        since_last = 0;
        pearls.append(solids::sphere(radius, 14).move(path[i]));
    }
    Object& string = lying_on_table(root, "Pearls", at, yaw);
    add_model(string, "Beads", std::move(pearls),
              make_material({.colour = rgb(0xFFE9EE), .roughness = 0.14f, .softness = 0.5f}));
    ground_it(string, 3.2f);
}

}  // namespace

MeshData lamplit_cloth(Colour dusk_tint) {
    // In the floor's own units, which the fitting stretches twice as far along z as along x, to
    // a square `floor_width` wide.
    constexpr Vec2 size{4, 2};
    // The light's pool is an oval the shape of a tall screen, in world units.
    constexpr Vec2 pool_radii{6.5f, 11};
    constexpr float pool = 0.5f, dusk = 1.35f;
    // The colour is held at the corners of the mesh and blended between them, so the ground is cut
    // into 32 by 32 cells, each about 1.6 wide in the world, for the oval to look smooth.
    return solids::ground(size, {32, 32}).paint([&](const Vertex& vertex) {
        // The corners span -2..2 by -1..1, which this takes to -26..26 both ways. A corner at (1,
        // 0.5) stands at (13, 13), a distance of about 2.3 once divided by the radii, and so is
        // fully dusk. The light is full out to 3.25 across and 5.5 along.
        const Vec2 world = Vec2{vertex.position.x, vertex.position.z} / (size / 2.0f) * (floor_width / 2);
        const Vec2 at = world / pool_radii;
        return blend(palette::white, dusk_tint, smooth_step(pool, dusk, glm::length(at)));
    });
}

void add_tray_shadow(Object& root, const Outline& tray, float spread) {
    // It starts beneath the rim, and shows only beyond it.
    const Outline inner = resample(offset(tray, spread * 0.15f), 0.4f);
    MeshData skirt;
    constexpr Colour shade = rgb(0x3A2A62);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const Vec2 out = outward_at(inner, i);
        // Each point of the outline gives three corners in a row, from dark to clear, and the
        // indexing below relies on that order.
        for (const auto [reach, depth] :
             {std::pair{0.0f, 0.42f}, {spread * 0.2f, 0.2f}, {spread * 0.7f, 0.0f}}) {
            const Vec2 at = inner[i] + out * reach;
            skirt.add_vertex({.position = {at.x, 0, at.y}, .colour = shade.with_alpha(depth)});
        }
    }
    const auto ring = static_cast<std::uint32_t>(inner.size());
    for (std::uint32_t i = 0; i < ring; ++i) {
        // Wraps round, so that the last point joins the first and the skirt has no gap.
        const std::uint32_t next = (i + 1) % ring;
        for (std::uint32_t band = 0; band < 2; ++band)
            skirt.add_quad(i * 3 + band, i * 3 + band + 1, next * 3 + band + 1, next * 3 + band);
    }
    MaterialPtr material = materials::unlit({}, {}, Blending::Transparent);
    // Drawn from both sides, so that it shows whichever way round the outline runs.
    material->double_sided = true;
    material->takes_shadow = false;
    // The height of 0.01 keeps the skirt from flickering against the table it lies on.
    add_model(root, "TrayShadow", std::move(skirt), material, {0, table_height + 0.01f, 0});
}

MaterialPtr plaid_blanket() {
    constexpr int size = 256;
    // The stripes of the weave, the same across as along: where each ends, as a share of the tile.
    struct Stripe {
        float until;
        Colour colour;
    };
    // The ends must rise, and the last must be 1, since thread_at takes the first stripe that ends
    // beyond t. The first and last share a colour, so they join into one stripe across the tile's
    // edge.
    static constexpr std::array<Stripe, 8> sett{{{0.26f, rgb(0x6A86D6)},
                                                 {0.3f, rgb(0xFFF4E2)},
                                                 {0.47f, rgb(0xA9CBF2)},
                                                 {0.49f, rgb(0xFF7D8E)},
                                                 {0.66f, rgb(0xA9CBF2)},
                                                 {0.7f, rgb(0xFFF4E2)},
                                                 {0.96f, rgb(0x93B6EE)},
                                                 {1.0f, rgb(0x6A86D6)}}};
    const auto thread_at = [](float t) {
        // At 0.28 this passes the end at 0.26 and picks the cream that runs to 0.3. t must be
        // below 1, or there would be no stripe to read.
        return std::ranges::find_if(sett, [t](const Stripe& stripe) { return t < stripe.until; })->colour;
    };
    return cloth(shared_texture("dice plaid blanket", IVec2{size},
                                [thread_at] {
                                    return Bitmap::painted(IVec2{size}, [&](Vec2 uv) {
                                        // Warp and weft show in turn along the twill's diagonals.
                                        const Colour warp = thread_at(uv.x), weft = thread_at(uv.y);
                                        // With a size of 256 this is 64 times the sum, a whole
                                        // number of diagonals, so the twill repeats with the tile.
                                        // Each diagonal is four pixels along either axis, and the
                                        // share of weft switches between 0.65 and 0.35 halfway.
                                        const float twill = glm::fract((uv.x + uv.y) * size / 4);
                                        const Colour woven = blend(warp, weft, 0.35f + 0.3f * (twill < 0.5f));
                                        return woven;
                                    });
                                },
                                {.repeats = true}),
                 4.2f);
}

void dress_game_night(Object& root, const Outline& tray) {
    const Vec2 half = half_size(tray);
    const NearCorners corners = near_corners(half);
    // The corners are shared by both tables, and the offsets here fit them to the size and lie of
    // each prop.
    add_dice_cup(root, corners.left + Vec3{0.5f, 0, 0}, -12);
    add_chips(root, corners.right - Vec3{1.6f, 0, 0});
    // A screen of 540 by 1260 has a ratio of 2.33 and gets the pad; one of 540 by 960 has 1.78 and
    // doesn't.
    if (screen().height() / screen().width() > tall_screen)
        add_score_pad(root, {-half.x + 2.2f, 0, half.y + 2.9f}, -76);
}

MaterialPtr starry_velvet() {
    constexpr int size = 256, cells = 5;
    return cloth(
        shared_texture(
            "dice starry velvet", IVec2{size},
            [] {
                return Bitmap::painted(IVec2{size}, [](Vec2 uv) {
                    const float pile = 0.5f + 0.5f * tiled(uv, {24, 24});
                    Colour colour = blend(rgb(0x2C2A78), rgb(0x4A3C9E), pile * 0.6f);
                    // One star or speck to each cell, somewhere within it.
                    const Vec2 cell = glm::floor(uv * static_cast<float>(cells));
                    const IVec2 index{cell};
                    // The centre keeps to the middle half of its cell. Cells are 51.2 pixels wide,
                    // which leaves 12.8 to the edge, while a star with its soft rim reaches about
                    // 9.5. This matters because a pixel looks at its own cell's star alone, and a
                    // longer one would be cut off. The 9 keeps the two hashes apart where both
                    // indices are equal.
                    const Vec2 centre =
                        (cell + 0.25f + 0.5f * Vec2{hash01(index.x, index.y), hash01(index.y + 9, index.x)}) /
                        static_cast<float>(cells);
                    const Vec2 d = glm::abs(uv - centre) * static_cast<float>(size);
                    const bool is_star = hash01(index.x * 7 + index.y, 3) > 0.45f;
                    const float reach = is_star ? 7.5f : 2.2f;
                    // Adding the roots pulls the sides in to make four points: with a reach of 7.5
                    // the star goes 7.5 pixels along an axis but under 2 each way on the diagonal.
                    // A speck uses plain distance, and comes out round with a radius of about 2.1.
                    const float shape =
                        is_star ? std::sqrt(d.x) + std::sqrt(d.y) : std::sqrt(glm::dot(d, d) * 0.5f) * 1.0f;
                    const float gold = smooth_step(std::sqrt(reach) + 0.35f, std::sqrt(reach) - 0.35f, shape);
                    colour = blend(colour, rgb(0xF6CF6A), gold);
                    return colour;
                });
            },
            {.repeats = true}),
        7.0f);
}

MaterialPtr tufted_velvet(Colour colour) {
    constexpr int size = 128, tufts = 4;
    MaterialPtr material = materials::matte(
        {},
        shared_texture("dice tufted velvet", IVec2{size},
                       [colour] {
                           return Bitmap::painted(IVec2{size}, [colour](Vec2 uv) {
                               const Vec2 p = uv * static_cast<float>(tufts);
                               // Diagonal pillows, sewn down at their corners.
                               const Vec2 diamond{glm::fract(p.x + p.y) - 0.5f, glm::fract(p.x - p.y) - 0.5f};
                               // Falls from 1 in the middle of a pillow to 0.25 at its corners,
                               // where both parts are a half.
                               const float puff = 1 - 1.5f * glm::dot(diamond, diamond);
                               // Taken away below, so the side of each pillow towards smaller u is
                               // the brighter one.
                               const float lit = 0.1f * (diamond.x + diamond.y);
                               // Measures from the nearest corner, where the button is sewn: the
                               // gold is solid to 0.055 and gone by 0.075, and the dimple round it
                               // fades out at 0.22.
                               const Vec2 corner = 0.5f - glm::abs(diamond);
                               const float to_button = glm::length(corner);
                               const float button = smooth_step(0.075f, 0.055f, to_button);
                               const float dimple = smooth_step(0.22f, 0.07f, to_button) * 0.22f;
                               const float fuzz = 0.05f * tiled(uv, {32, 32});
                               // The lit side and the fuzz can take the sum above 1 near the
                               // middle, so it is held to the range of a colour.
                               const float shade = std::clamp(puff - lit - dimple + fuzz, 0.0f, 1.0f);
                               const Colour velvet{colour.r * shade, colour.g * shade, colour.b * shade, 1};
                               return blend(velvet, rgb(0xFFD98A), button);
                           });
                       },
                       {.repeats = true}));
    material->texture_scale = Vec2{0.44f};
    return material;
}

void dress_fortune_table(Object& root, const Outline& tray) {
    const Vec2 half = half_size(tray);
    const NearCorners corners = near_corners(half);
    // The pouch and the stones share the left corner, the stones lying nearer the player and
    // further in, so moving one calls for a look at the other.
    add_pouch(root, corners.left + Vec3{1.3f, 0, 0.3f}, -20);
    add_loose_stones(root, corners.left + Vec3{2.0f, 0, -0.7f});
    add_reading_glass(root, corners.right - Vec3{1.3f, 0, -0.1f}, 235);
    if (screen().height() / screen().width() > tall_screen) add_pearls(root, {-1.4f, 0, half.y + 2.7f}, 10);
}

}  // namespace games::dice
