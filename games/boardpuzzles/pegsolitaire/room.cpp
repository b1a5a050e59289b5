#include "games/boardpuzzles/pegsolitaire/room.hpp"

#include "games/common/view.hpp"

namespace games::pegsolitaire {
namespace {

/// The table runs well past what a tall screen shows; its planks lie across the view.
constexpr Vec2 table_size{40, 48};
constexpr float plank_width = 2.3f;
/// The lamp's pool of light: full inside `pool_radius`, dimmest at `dusk_radius`.
constexpr float pool_radius = 6, dusk_radius = 16, dusk_depth = 0.4f;
constexpr Colour wash = rgb(0xCDE9EA), lamp = rgb(0xFFF3DE), tea = rgb(0xB8672E), cup_glaze = rgb(0xFFF8F0);

/// One plank along x, with narrow rows at its long edges so that the seams can be shaded darker.
MeshData plank(float z) {
    static constexpr std::array<float, 6> across{0, 0.04f, 0.35f, 0.65f, 0.96f, 1};
    return solids::surface({6, 5}, [z](Vec2 uv) {
        const float v = across[static_cast<std::size_t>(std::lround(uv.y * 5))];
        return Vec3{(uv.x - 0.5f) * table_size.x, 0, z + (v - 0.5f) * plank_width};
    });
}

/// Whitewashed planks, each a shade of its own, brightest under the lamp.
MeshData planks() {
    MeshData table;
    const int count = static_cast<int>(table_size.y / plank_width);
    for (int i = 0; i < count; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * plank_width - table_size.y / 2 + 4;
        const float shade = hash01(i, 11) - 0.5f;
        const Colour tint =
            blend(wash, shade > 0 ? wash.lighter(0.6f) : wash.deeper(0.4f), std::abs(shade) * 0.9f);
        MeshData board = plank(z);
        // The grain runs long along each plank, which starts somewhere else in it.
        for (Vertex& vertex : board.vertices)
            vertex.uv = {vertex.position.x / 30 + hash01(i, 5), (vertex.position.z - z) / 12 + hash01(i, 9)};
        board.paint([=](const Vertex& vertex) {
            const Vec2 at{vertex.position.x * 1.2f, vertex.position.z - 1};
            const float dusk = smooth_step(pool_radius, dusk_radius, glm::length(at));
            const bool at_seam = std::abs(std::abs(vertex.position.z - z) - plank_width / 2) < 0.01f;
            const Colour colour = at_seam ? wash.deeper(0.55f) : tint;
            // The lamp is warm; away from it the paint deepens, never grey.
            return blend(blend(colour, lamp, 0.3f), colour.deeper(dusk_depth), dusk);
        });
        table.append(board);
    }
    return table;
}

/// What lies about the table stands beyond the reach of the lamp's shadows, and is grounded by its
/// contact shadow alone.
MaterialPtr unshadowed(Material def) {
    def.casts_shadow = false;
    return make_material(def);
}

void ground(Object& thing, float radius, float table) {
    thing.add<ContactShadow>(radius, Plane{axis::up, {0, table, 0}}).colour = rgb(0x2E5A66, 0.55f);
}

/// A cup of tea on its saucer, with a coral band and a coral handle.
void add_teacup(Object& table, Vec3 at, float height) {
    MeshData china = solids::lathe(smooth_path<Vec2>({{0, 0.02f},
                                                      {0.7f, 0},
                                                      {1.25f, 0.06f},
                                                      {1.55f, 0.2f},
                                                      {1.5f, 0.24f},
                                                      {1.2f, 0.14f},
                                                      {0.7f, 0.1f},
                                                      {0, 0.12f}},
                                                     2),
                                   24)
                         .occlude_base(0.15f)
                         .paint(cup_glaze);
    china.append(solids::lathe(smooth_path<Vec2>({{0, 0.12f},
                                                  {0.42f, 0.12f},
                                                  {0.5f, 0.2f},
                                                  {0.78f, 0.55f},
                                                  {0.98f, 1.05f},
                                                  {1.04f, 1.22f},
                                                  {0.97f, 1.24f},
                                                  {0.92f, 1.08f},
                                                  {0.72f, 0.6f},
                                                  {0, 0.3f}},
                                                 2),
                               24)
                     .paint([](const Vertex& vertex) {
                         const float y = vertex.position.y;
                         const bool band = y > 0.86f && y < 0.98f &&
                                           glm::length(Vec2{vertex.position.x, vertex.position.z}) > 0.9f;
                         return band ? palette::coral : cup_glaze;
                     })
                     .occlude_base(0.3f));
    china.append(solids::torus(0.3f, 0.075f, 24, 10)
                     .scale({1, 1.2f, 1})
                     .turn(Vec3{90, 0, 0})
                     .move({1.05f, 0.78f, 0})
                     .paint(palette::coral));
    china.append(solids::cylinder(0.94f, 0.04f, 0.02f, 36).move({0, 1.04f, 0}).paint(tea));
    Object& cup =
        add_model(table, "Teacup", std::move(china), unshadowed({.roughness = 0.14f, .softness = 0.3f}), at)
            .set_local_euler({0, -35, 0});
    ground(cup, 1.8f, height);
}

/// A velvet pouch standing with its mouth open, gathered in by a cord, its frill in deep folds.
MeshData pouch() {
    const Colour velvet = palette::violet.lighter(0.05f);
    return solids::lathe(smooth_path<Vec2>({{0, 0},
                                            {0.75f, 0.04f},
                                            {1.1f, 0.45f},
                                            {1.15f, 0.95f},
                                            {0.9f, 1.45f},
                                            {0.46f, 1.75f},
                                            {0.44f, 1.85f},
                                            {0.7f, 2.15f},
                                            {0.86f, 2.4f},
                                            {0.78f, 2.44f},
                                            {0.56f, 2.2f},
                                            {0.36f, 1.98f},
                                            {0, 1.92f}},
                                           2),
                         28)
        // The folds run down from the cord, deepest in the frill.
        .deform([](Vec3 p) {
            const float depth = 0.05f + 0.12f * smooth_step(1.8f, 2.4f, p.y);
            const float fold = 1 + depth * std::sin(std::atan2(p.z, p.x) * 11) * smooth_step(0.8f, 1.9f, p.y);
            return Vec3{p.x * fold, p.y, p.z * fold};
        })
        .smooth_normals()
        .occlude_base(0.5f)
        .paint([velvet](const Vertex& vertex) {
            return blend(velvet.deeper(0.3f), velvet.lighter(0.15f),
                         smooth_step(0.2f, 2.3f, vertex.position.y));
        })
        .append(solids::torus(0.47f, 0.07f, 28, 8).move({0, 1.8f, 0}).paint(palette::sun))
        .append(
            solids::capsule(0.08f, 0.9f, 10).turn(Vec3{0, 0, 25}).move({0.66f, 1.45f, 0}).paint(palette::sun))
        .append(solids::sphere(0.1f, 10).move({0.86f, 1.02f, 0}).paint(palette::sun));
}

Object& add_marble(Object& parent, Vec3 at, const MeshPtr& mesh, const MaterialPtr& glass, int colour) {
    Object& marble = parent.add_child("Marble", at);
    marble.add<MeshRenderer>(mesh, glass, palette::rainbow[static_cast<std::size_t>(colour) % 6]);
    return marble.set_local_euler(
        {47.0f * static_cast<float>(colour), 71.0f * static_cast<float>(colour), 0});
}

void add_pouch(Object& table, Vec3 at, float height, const MeshPtr& marble, const MaterialPtr& glass) {
    Object& bag = add_model(table, "Pouch", pouch(), unshadowed({.roughness = 0.7f, .softness = 1}), at)
                      .set_local_euler({0, -30, 0});
    ground(bag, 1.9f, height);
    // One peeps out of its mouth, and a few have rolled out.
    add_marble(bag, {0.1f, 2.02f, -0.05f}, marble, glass, 4);
    for (int i = 1; const Vec3 spot : {Vec3{1.9f, 0, -0.6f}, Vec3{2.6f, 0, 0.4f}, Vec3{1.3f, 0, -1.4f}}) {
        ground(add_marble(table, at + spot + Vec3{0, marble->bounds().max.y, 0}, marble, glass, i), 0.7f,
               height);
        i += 2;
    }
}

/// A turned wooden dish heaped with marbles.
void add_dish(Object& table, Vec3 at, float height, const MeshPtr& marble, const MaterialPtr& glass) {
    Object& dish = add_model(
        table, "Dish",
        solids::lathe(smooth_path<Vec2>({{0, 0},
                                         {0.9f, 0},
                                         {1.0f, 0.08f},
                                         {1.45f, 0.5f},
                                         {1.6f, 0.62f},
                                         {1.52f, 0.68f},
                                         {1.35f, 0.55f},
                                         {0.9f, 0.26f},
                                         {0, 0.22f}},
                                        2),
                      24)
            .occlude_base(0.2f),
        unshadowed(
            {.colour = rgb(0xE39A5A), .roughness = 0.5f, .softness = 0.3f, .texture = textures::wood()}),
        at);
    for (int i = 0;
         const Vec3 spot :
         {Vec3{0, 0.62f, 0}, Vec3{0.72f, 0.56f, 0.1f}, Vec3{-0.62f, 0.58f, 0.35f}, Vec3{0.15f, 0.6f, -0.75f},
          Vec3{-0.3f, 0.55f, 0.8f}, Vec3{0.4f, 1.05f, 0.3f}, Vec3{-0.25f, 1.02f, -0.25f}})
        add_marble(dish, spot, marble, glass, i++);
    ground(dish, 1.8f, height);
}

/// Two clothbound books, one askew on the other.
void add_books(Object& table, Vec3 at, float height) {
    struct Book {
        Colour cloth;
        float y, yaw;
    };
    MeshData pile;
    for (const Book book :
         {Book{palette::sky.deeper(0.1f), 0, 0}, Book{palette::coral.lighter(0.1f), 0.62f, -14}}) {
        MeshData volume =
            solids::rounded_box({2.7f, 0.42f, 3.6f}, 0.06f, 2).move({0.08f, 0.31f, 0}).paint(rgb(0xFFF6E6));
        for (const float y : {0.05f, 0.57f})
            volume.append(
                solids::rounded_box({2.9f, 0.1f, 3.8f}, 0.05f, 2).move({0, y, 0}).paint(book.cloth));
        volume
            .append(
                solids::rounded_box({0.16f, 0.62f, 3.8f}, 0.07f, 2).move({-1.4f, 0.31f, 0}).paint(book.cloth))
            .append(solids::rounded_box({2.2f, 0.02f, 0.16f}, 0.01f, 1)
                        .move({0.1f, 0.63f, 1.2f})
                        .paint(palette::sun));
        // A label on the cover, with a ring of marbles printed on it.
        volume.append(solids::rounded_box({1.7f, 0.02f, 1.5f}, 0.01f, 1)
                          .move({0.1f, 0.63f, -0.2f})
                          .paint(rgb(0xFFF6E6)));
        for (int dot = 0; dot < 6; ++dot) {
            const float angle = static_cast<float>(dot) * tau / 6;
            volume.append(solids::cylinder(0.11f, 0.02f, 0, 12)
                              .move({0.1f + 0.4f * std::cos(angle), 0.645f, -0.2f + 0.4f * std::sin(angle)})
                              .paint(palette::rainbow[static_cast<std::size_t>(dot)]));
        }
        pile.append(volume.turn(Vec3{0, book.yaw, 0}).move({0, book.y, 0}));
    }
    Object& books =
        add_model(table, "Books", std::move(pile), unshadowed({.roughness = 0.5f, .softness = 0.3f}), at)
            .set_local_euler({0, 12, 0});
    ground(books, 2.7f, height);
}

/// Where a thing lies on the table: its middle as a share of the screen's width, as a share of the
/// way from the board's edge to the screen's top (under the hub's bar) or bottom, and its radius.
struct Spot {
    float across;
    float out;
    bool beyond;
    float radius;
};

class Placer {
public:
    Placer(const Camera& camera, float height, float board_radius)
        : camera_(camera), table_{axis::up, {0, height, 0}}, board_radius_(board_radius) {}

    /// The spot on the table, or nothing where the thing would lie on the board or out of sight.
    std::optional<Vec3> place(const Spot& spot) const {
        const Vec3 edge = table_.point + Vec3{0, 0, spot.beyond ? board_radius_ : -board_radius_};
        const float edge_row = camera_.world_to_screen(edge).y;
        const float row =
            blend(edge_row, spot.beyond ? screen().height() - kit::hub_bar_height : 0.0f, spot.out);
        const std::optional<Vec3> hit =
            table_.intersect(camera_.ray_through({spot.across * screen().width(), row}));
        if (!hit) return {};
        const Vec3 at{hit->x, 0, hit->z};
        if (glm::length(Vec2{at.x, at.z}) < board_radius_ + spot.radius) return {};
        // Nor under the hub's bar, nor much beyond the screen's bottom edge.
        const float reach_row =
            camera_
                .world_to_screen(table_.point + at + Vec3{0, 0, spot.beyond ? spot.radius : -spot.radius / 2})
                .y;
        if (spot.beyond ? reach_row > screen().height() - kit::hub_bar_height : reach_row < 0) return {};
        return at;
    }

private:
    const Camera& camera_;
    Plane table_;
    float board_radius_;
};

}  // namespace

void add_room(Object& root, const Camera& camera, float height, float board_radius,
              const MaterialPtr& marble_glass) {
    Object& table = root.add_child("Table", {0, height, 0});
    add_model(table, "Planks", planks(), materials::matte({}, textures::paper()));
    // Beyond the board, below the hub's bar, and before it, in its corners, which a round board leaves free.
    const Placer placer(camera, height, board_radius);
    const MeshPtr marble = make_mesh(solids::sphere(0.41f, 14));
    if (const auto at = placer.place({0.79f, 0.42f, true, 2.1f})) add_teacup(table, *at, height);
    if (const auto at = placer.place({0.2f, 0.55f, true, 2.2f})) add_books(table, *at, height);
    if (const auto at = placer.place({0.12f, 0.5f, false, 1.2f}))
        add_pouch(table, *at, height, marble, marble_glass);
    if (const auto at = placer.place({0.87f, 0.45f, false, 1.4f}))
        add_dish(table, *at, height, marble, marble_glass);
}

}  // namespace games::pegsolitaire
