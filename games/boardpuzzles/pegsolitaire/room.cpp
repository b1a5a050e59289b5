#include "games/boardpuzzles/pegsolitaire/room.hpp"

#include "games/boardpuzzles/pegsolitaire/tabletop.hpp"
#include "games/common/desk_props.hpp"
#include "games/common/view.hpp"

namespace games::pegsolitaire {
namespace {

constexpr Colour tea = rgb(0xB8672E), cup_glaze = rgb(0xFFF8F0);

/// What lies about the table stands beyond the reach of the lamp's shadows, and is grounded by its
/// contact shadow alone.
MaterialPtr unshadowed(Material def) {
    def.casts_shadow = false;
    return make_material(def);
}

/// The table's top, which what lies on it darkens.
struct Ground {
    float table;

    void under(Object& thing, float radius) const {
        thing.add<ContactShadow>(radius, Plane{axis::up, {0, table, 0}}).colour = rgb(0x2E5A66, 0.55f);
    }
};

/// A cup of tea on its saucer, with a coral band and a coral handle.
void add_teacup(Object& place, const Ground& ground) {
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
        add_model(place, "Teacup", std::move(china), unshadowed({.roughness = 0.14f, .softness = 0.3f}))
            .set_local_euler({0, -35, 0});
    ground.under(cup, 1.8f);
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

void add_pouch(Object& place, const Ground& ground, const MeshPtr& marble, const MaterialPtr& glass) {
    Object& bag = add_model(place, "Pouch", pouch(), unshadowed({.roughness = 0.7f, .softness = 1}))
                      .set_local_euler({0, -30, 0});
    ground.under(bag, 1.9f);
    // One peeps out of its mouth, and a few have rolled out.
    add_marble(bag, {0.1f, 2.02f, -0.05f}, marble, glass, 4);
    for (int i = 1; const Vec3 spot : {Vec3{1.9f, 0, -0.6f}, Vec3{2.6f, 0, 0.4f}, Vec3{1.3f, 0, -1.4f}}) {
        ground.under(add_marble(place, spot + Vec3{0, marble->bounds().max.y, 0}, marble, glass, i), 0.7f);
        i += 2;
    }
}

/// A turned wooden dish heaped with marbles.
void add_dish(Object& place, const Ground& ground, const MeshPtr& marble, const MaterialPtr& glass) {
    Object& dish = add_model(
        place, "Dish",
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
            {.colour = rgb(0xE39A5A), .roughness = 0.5f, .softness = 0.3f, .texture = textures::wood()}));
    for (int i = 0;
         const Vec3 spot :
         {Vec3{0, 0.62f, 0}, Vec3{0.72f, 0.56f, 0.1f}, Vec3{-0.62f, 0.58f, 0.35f}, Vec3{0.15f, 0.6f, -0.75f},
          Vec3{-0.3f, 0.55f, 0.8f}, Vec3{0.4f, 1.05f, 0.3f}, Vec3{-0.25f, 1.02f, -0.25f}})
        add_marble(dish, spot, marble, glass, i++);
    ground.under(dish, 1.8f);
}

/// Two clothbound books, one askew on the other.
void add_books(Object& place, const Ground& ground) {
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
        add_model(place, "Books", std::move(pile), unshadowed({.roughness = 0.5f, .softness = 0.3f}))
            .set_local_euler({0, 12, 0});
    ground.under(books, 2.7f);
}

/// A pencil left lying at a slant, grounded along its length.
void add_pencil(Object& place, const Ground& ground) {
    constexpr float length = 3.4f, slant = -14;
    Object& pencil =
        add_model(place, "Pencil", pencil_mesh(palette::sky).scale(length).move({-length / 2, 0, 0}),
                  unshadowed({.roughness = 0.35f, .softness = 0.3f}))
            .set_local_euler({0, slant, 0});
    for (const float along : {-0.4f, -0.15f, 0.1f, 0.35f})
        ground.under(pencil.add_child("Rest", {along * length, 0.1f, 0}), 0.45f);
}

/// Where a thing may lie on the table: its middle as a share of the screen's width, and as a share of
/// the way from the board's edge to the screen's top (under the hub's bar) or bottom; the smallest
/// size that it may take; and the box it fills at full size, from its middle on the table.
struct Spot {
    float across;
    float out;
    bool beyond;
    float smallest = 0.6f;
    Bounds reach{};
};

/// A place on the table for one thing, and the size that it takes there.
struct Place {
    Vec3 at;
    float scale;
};

/// Finds each thing a place where it lies wholly in view, clear of the board and of the hub's bar: the
/// nearest to its spot at the largest size that fits, smaller where a squat screen leaves less room,
/// and none where even the smallest fails. Nor does anything lie on what was laid before it.
class Placer {
public:
    Placer(const Camera& camera, float height, float board_radius)
        : camera_(camera), table_{axis::up, {0, height, 0}}, board_radius_(board_radius) {}

    /// Marks the room that a thing now takes.
    void take(const Place& place, const Bounds& reach) {
        taken_.push_back(seen_from_above(place.at, {reach.min * place.scale, reach.max * place.scale}));
    }

    std::optional<Place> place(const Spot& wanted) const {
        for (float scale = 1; scale >= wanted.smallest - 0.01f; scale -= 0.1f) {
            const Bounds reach{wanted.reach.min * scale, wanted.reach.max * scale};
            std::optional<Place> nearest;
            float nearest_distance = 0;
            for (int step_across = -3; step_across <= 3; ++step_across) {
                for (int step_out = -6; step_out <= 6; ++step_out) {
                    Spot spot = wanted;
                    spot.across += 0.03f * static_cast<float>(step_across);
                    spot.out = std::clamp(spot.out + 0.06f * static_cast<float>(step_out), 0.0f, 1.0f);
                    const std::optional<Vec3> at = middle(spot);
                    const float distance = std::hypot(spot.across - wanted.across, spot.out - wanted.out);
                    if (at && fits(*at, reach) && (!nearest || distance < nearest_distance)) {
                        nearest = Place{*at, scale};
                        nearest_distance = distance;
                    }
                }
            }
            if (nearest) return nearest;
        }
        return {};
    }

private:
    static constexpr float margin = 14, clearance = 0.2f;

    std::optional<Vec3> middle(const Spot& spot) const {
        const Vec3 edge = table_.point + Vec3{0, 0, spot.beyond ? board_radius_ : -board_radius_};
        const float edge_row = camera_.world_to_screen(edge).y;
        const float row = blend(edge_row, spot.beyond ? top() : 0.0f, spot.out);
        const std::optional<Vec3> hit =
            table_.intersect(camera_.ray_through({spot.across * screen().width(), row}));
        if (!hit) return {};
        return Vec3{hit->x, 0, hit->z};
    }

    bool fits(Vec3 at, const Bounds& reach) const {
        const Vec2 nearest = glm::clamp(Vec2{0}, Vec2{at.x + reach.min.x, at.z + reach.min.z},
                                        Vec2{at.x + reach.max.x, at.z + reach.max.z});
        if (glm::length(nearest) < board_radius_ + clearance) return false;
        const Bounds seen = seen_from_above(at, reach);
        for (const Bounds& other : taken_)
            if (seen.min.x < other.max.x + clearance && other.min.x < seen.max.x + clearance &&
                seen.min.z < other.max.z + clearance && other.min.z < seen.max.z + clearance)
                return false;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? reach.max.x : reach.min.x, corner & 2 ? reach.max.y : reach.min.y,
                             corner & 4 ? reach.max.z : reach.min.z};
            const Vec3 seen = camera_.world_to_screen(table_.point + at + point);
            if (seen.x < margin || seen.x > screen().width() - margin || seen.y < margin || seen.y > top())
                return false;
        }
        return true;
    }

    /// The room on the table that a thing hides from the camera, which looks down at it from before:
    /// its footprint, and beyond that as far as its height reaches.
    static Bounds seen_from_above(Vec3 at, const Bounds& reach) {
        constexpr float reach_of_height = 0.75f;
        return {at + reach.min, at + reach.max + Vec3{0, 0, reach.max.y * reach_of_height}};
    }

    static float top() { return screen().height() - kit::hub_bar_height - margin; }

    const Camera& camera_;
    Plane table_;
    float board_radius_;
    std::vector<Bounds> taken_;
};

}  // namespace

void add_room(Object& root, const Camera& camera, float height, float board_radius,
              const MaterialPtr& marble_glass) {
    Object& table = root.add_child("Table", {0, height, 0});
    add_tabletop(table, board_radius);
    // Beyond the board, below the hub's bar, and before it, in its corners, which a round board leaves free.
    Placer placer(camera, height, board_radius);
    const MeshPtr marble = make_mesh(solids::sphere(0.41f, 14));
    const Ground ground{height};
    // Each thing is made at full size in the table's middle, then measured, and moved to its place.
    const auto lay = [&](const char* name, Spot spot, const std::function<void(Object&)>& make) {
        Object& thing = table.add_child(name);
        make(thing);
        for (const MeshRenderer* part : thing.find_below<MeshRenderer>()) spot.reach.include(part->bounds());
        spot.reach = {spot.reach.min - table.position(), spot.reach.max - table.position()};
        const std::optional<Place> place = placer.place(spot);
        if (!place) return destroy(thing);
        placer.take(*place, spot.reach);
        thing.set_local_position(place->at).set_local_scale(place->scale);
        for (ContactShadow* shadow : thing.find_below<ContactShadow>()) shadow->radius *= place->scale;
    };
    lay("TeaPlace", {0.79f, 0.42f, true}, [&](Object& place) { add_teacup(place, ground); });
    lay("BookPlace", {0.2f, 0.55f, true}, [&](Object& place) { add_books(place, ground); });
    lay("PouchPlace", {0.12f, 0.5f, false},
        [&](Object& place) { add_pouch(place, ground, marble, marble_glass); });
    lay("DishPlace", {0.87f, 0.45f, false},
        [&](Object& place) { add_dish(place, ground, marble, marble_glass); });
    lay("PencilPlace", {0.5f, 0.85f, true, 0.9f}, [&](Object& place) { add_pencil(place, ground); });
}

}  // namespace games::pegsolitaire
