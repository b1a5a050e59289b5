/*
 * Builds the whole carving scene under one root: camera, light, table, cookie, needle, effects and
 * controls. It hands the game component references to the objects that it drives. Each outline
 * from shape_outlines() is turned once into piece polygons, piece meshes and a base mesh. One set
 * of piece objects serves all cookies: when the game raises cookie_set_up, the layout behaviour
 * swaps the outlines and meshes in. The shapes, by contrast, are separate objects that the game
 * switches on and off.
 */
#include "games/cuttoys/cookieneedle/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/polish.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/cookieneedle/cookies.hpp"
#include "games/cuttoys/cookieneedle/sounds.hpp"
#include "games/cuttoys/cookieneedle/touch_needle.hpp"

namespace games::cookieneedle {
namespace {

/// The cookie lies on a tray at z = 0; the camera looks at it along +z.
constexpr float tray_back = 0.5f;
// About 4.3 units from the middle, past the rim at 3, so a resting needle touches no piece. The
// negative z keeps it on the camera's side of the cookie's face.
constexpr Vec3 needle_rest{2.3f, -3.6f, -0.2f};

/// Gives each piece the outline that it has round the cookie's shape.
class PieceLayout : public Behaviour {
public:
    // The outer index of all three lists is the shape, in the order of shape_outlines(); the inner
    // index is the piece.
    PieceLayout(TouchNeedle& game, std::vector<std::vector<MeshPtr>> meshes,
                std::vector<std::vector<Outline>> outlines, std::vector<MeshPtr> bases)
        : meshes_(std::move(meshes)), outlines_(std::move(outlines)), bases_(std::move(bases)) {
        game.cookie_set_up.subscribe(game, [this](int shape) { lay_out(shape); });
    }

    // lay_out() writes through this, so it must be set before the first cookie_set_up. build()
    // sets it as soon as the component is added.
    Ref<MeshRenderer> base;

private:
    // Relies on the order in which build() adds children: child k of this object is piece k, and
    // child 0 of a piece is its picture.
    void lay_out(int shape) {
        const auto s = static_cast<std::size_t>(shape);
        // at() throws on a shape number out of range, before the unchecked [s] below can be
        // reached.
        base->mesh = bases_.at(s);
        for (std::size_t k = 0; k < static_cast<std::size_t>(piece_count); ++k) {
            Object& piece = object().child(static_cast<int>(k));
            // The needle then meets the same edges that are drawn. The crumbs are placed from this
            // polygon too.
            piece.get<Collider2D>().set_shape(shape::Polygon{outlines_[s][k]});
            piece.child(0).get<MeshRenderer>().mesh = meshes_[s][k];
        }
    }

    std::vector<std::vector<MeshPtr>> meshes_;
    std::vector<std::vector<Outline>> outlines_;
    std::vector<MeshPtr> bases_;
};

void add_table(Object& root) {
    MeshData cloth = solids::wall({40, 40});
    // Taking uv from the position fixes the size of the pattern at 1.6 units, whatever the size of
    // the cloth: x = 16 gives u = 10. Values past 1 need the texture to repeat.
    for (Vertex& vertex : cloth.vertices) vertex.uv = Vec2(vertex.position) / 1.6f;
    add_model(root, "Cloth", std::move(cloth),
              materials::matte(rgb(0x8FD8E8), load_texture("cookieneedle/cloth", {.repeats = true})),
              {0, 0, tray_back + 0.3f});
    MeshData tray =
        solids::extrude(circle_outline(3.7f, 96), {.depth = 0.3f, .bevel = 0.12f, .bevel_steps = 3})
            .move({0, 0, 0.15f})
            .paint(rgb(0xFF8FA6));
    // Swept along the same circle as the disc, so a change to one radius of 3.7 must be made to
    // the other.
    tray.append(solids::sweep(circle_outline(3.7f, 96),
                              {{-0.02f, 0}, {0.12f, -0.06f}, {0.2f, -0.16f}, {0.12f, -0.22f}})
                    .paint(rgb(0xFFB0C0)));
    add_model(root, "Tray", std::move(tray), materials::gloss(), {0, 0, tray_back});
}

// The needle's origin is its tip: the steel starts at y = 0, the head sits at 2.2, and the small
// collider lies at the origin, so only the tip carves.
Object& add_needle(Object& root) {
    Object& needle = root.add_child("Needle", needle_rest);
    // Only the pin is tilted. The parent stays straight, so the position that the game sets is the
    // place of the tip.
    Object& pin = needle.add_child("Pin").set_local_euler({-35, 0, -28});
    MeshData steel = solids::lathe({{0, 0}, {0.025f, 0.15f}, {0.04f, 0.5f}, {0.04f, 2.1f}, {0, 2.12f}}, 12);
    add_model(pin, "Steel", std::move(steel), polished_metal(rgb(0xE8EEFF)));
    add_model(pin, "Head", solids::sphere(0.2f, 20).paint(palette::coral), materials::gloss(), {0, 2.2f, 0});
    // Kinematic, because the game sets the position itself; forces and gravity must not move it.
    needle.add<Body2D>({.is_kinematic = true});
    needle.add<Collider2D>({.shape = shape::Circle{0.07f}, .is_trigger = true});
    return needle;
}

// MaskCollision switches these two bursts on through pts and pts2; the subscriptions here add the
// sound and, for the crumbs, the place.
void add_effects(Object& root, TouchNeedle& game, MaskCollision& contacts) {
    const ParticlesDef crumbs{.mesh = make_mesh(solids::rounded_box({1, 1, 0.6f}, 0.2f, 1)),
                              .material = materials::satin(),
                              .colours = {rgb(0xF7BE62), rgb(0xE39A48), rgb(0xFFD987)},
                              .burst = 8,
                              .life = {0.4f, 0.8f},
                              .size = {0.06f, 0.14f},
                              .speed = {1.5f, 3.5f},
                              .direction = {0, 0, -1},
                              .spread = 75,
                              .gravity = {0, -9, 0},
                              .spin = {200, 600}};
    Object& carved = root.add_child("Carved");
    carved.add<Particles>(crumbs);
    Object& broken = root.add_child("Broken");
    ParticlesDef shards = crumbs;
    shards.burst = 60;
    shards.size = {0.15f, 0.4f};
    shards.area = {3, 3, 0};
    broken.add<Particles>(shards);
    // They play each time that they are switched on.
    carved.set_active(false);
    broken.set_active(false);
    contacts.pts = carved;
    contacts.pts2 = broken;
    // Raised inside carve(), before the burst is restarted, so the crumbs start at the piece just
    // cut and not at the one before.
    game.piece_carved.subscribe(carved, [&carved, snap = snap_sound()](Object& piece) {
        // The middle of the piece's bounding box, in the piece's own space: x from 1 to 2 and y
        // from 0 to 1 give (1.5, 0.5). std::get throws for another kind of collider, so pieces
        // must keep polygons.
        const Rect area = area_of(std::get<shape::Polygon>(piece.get<Collider2D>().shape()).points);
        carved.set_position(piece.to_world(Vec3((area.min + area.max) / 2.0f, -0.3f)));
        audio().play(snap);
    });
    // The place of the break is not used: the shards start over a wide area, wherever the needle
    // was.
    game.cookie_broken.subscribe(broken, [crack = crack_sound()](Vec3) { audio().play(crack); });
}

void add_controls(Object& root, TouchNeedle& game) {
    Object& hud = add_hud(root);
    ItemRowDef row{.name = "Cookie",
                   .locks = TouchNeedle::locks,
                   .on_pick = with_item(game, &TouchNeedle::CookieButtons),
                   .on_lock = with_item(game, &TouchNeedle::cookierewardedbutton)};
    for (const Outline& shape : shape_outlines()) {
        // The lambda keeps its own copy of the outline, so it does not depend on the loop
        // variable.
        row.pictures.push_back(portrait([shape] { return shape_mesh(shape).append(base_mesh(shape)); },
                                        {.turn = {-10, 0, 0}, .gloss = 0.4f}));
    }
    // Made before the row, which needs the counter's picture, and while row.pictures is still
    // filled: the row is moved from below.
    game.Countertext = add_counter(hud, "Counter", row.pictures.front());
    row.chosen_picture = counter_picture(*game.Countertext);
    game.selectors = add_item_row(hud, std::move(row));
    // Both hiding flags are off because on_frame() hides the hint itself, once a touch lands on a
    // cookie that can be carved.
    game.handobj = add_hint(hud, {.caption = "Carve round the shape, without touching it",
                                  .at = {0.5f, 0.69f},
                                  .to = Vec2{0.24f, 0.55f},
                                  .caption_height = ItemRow::height + 110,
                                  .hides_on_touch = false,
                                  .hand_hides_on_touch = false});
    game.victorypts = add_confetti(hud);
}

}  // namespace

// The game component comes before the layout and the effects, which subscribe to its events.
void build(Object& root) {
    add_camera(root, {.target = {0, -0.3f, 0},
                      .distance = 40,
                      .orthographic = true,
                      .keeps_in_view = {8.2f, 8.8f},
                      .bottom_margin = ItemRow::height});
    add_light(root, LightDef::facing_wall(8));
    add_table(root);

    auto& game = root.add<TouchNeedle>();
    Object& cookie = root.add_child("Cookie");
    game.completecookie = cookie;
    // The collider that the touch rays hit, under the cookie.
    Object& touch_cube = root.add_child("TouchCube", {0, 0, 0.6f});
    // 3 * 2.6 = 7.8 is more than the cookie's width of 6, so a touch a little outside the rim
    // still steers the needle.
    touch_cube.add<Collider>({.shape = shape::Box{{cookie_radius * 2.6f, cookie_radius * 2.6f, 0.2f}}});
    game.TouchCube = touch_cube;

    const MaterialPtr sugar = make_material({.roughness = 0.3f, .softness = 0.5f});
    std::vector<std::vector<MeshPtr>> piece_meshes;
    std::vector<std::vector<Outline>> piece_shapes;
    std::vector<MeshPtr> bases;
    // Not under Cookie, so hiding the cookie leaves the shape shown; break_on() hides both.
    Object& shapes = root.add_child("Shapes");
    for (int n = 0; const Outline& outline : shape_outlines()) {
        Object& shape = add_model(shapes, fmt::format("Shape{}", n++), shape_mesh(outline), sugar);
        // MaskCollision tells a break from a cut by the tags "shape" and "mask" alone.
        shape.tag = "shape";
        shape.add<Collider2D>({.shape = shape::Polygon{outline}, .is_trigger = true});
        // The place in this list is the cookie's number throughout the game, so it must keep the
        // order of the outlines.
        game.shapes.emplace_back(shape);
        piece_shapes.push_back(piece_outlines(outline));
        std::vector<MeshPtr> meshes;
        for (const Outline& piece : piece_shapes.back()) meshes.push_back(make_mesh(piece_mesh(piece)));
        piece_meshes.push_back(std::move(meshes));
        bases.push_back(make_mesh(base_mesh(outline)));
    }
    Object& base = add_model(cookie, "Base", bases.front(), sugar);
    Object& pieces = cookie.add_child("Pieces");
    game.maskobj = pieces;
    // The pieces start with shape 0 and take the right outline at the first cookie_set_up.
    for (int k = 0; k < piece_count; ++k) {
        Object& piece = pieces.add_child(fmt::format("Piece{}", k));
        piece.tag = "mask";
        piece.add<Collider2D>(
            {.shape = shape::Polygon{piece_shapes[0][static_cast<std::size_t>(k)]}, .is_trigger = true});
        Object& picture = add_model(piece, "Picture", piece_meshes[0][static_cast<std::size_t>(k)], sugar);
        // Off until carve() switches it on, which plays the cut.
        piece.add<CutOut>(picture).set_enabled(false);
    }
    // The lists are moved away here, so this must follow the loop that reads their first entries.
    pieces.add<PieceLayout>(game, std::move(piece_meshes), std::move(piece_shapes), std::move(bases)).base =
        base.get<MeshRenderer>();

    Object& needle = add_needle(root);
    game.Needle = needle;
    game.needlepos = root.add_child("NeedleRest", needle_rest);
    add_effects(root, game, needle.add<MaskCollision>());
    // A child of the needle, so it follows the tip without code of its own.
    Object& glow =
        add_model(needle, "TouchGlow", solids::flat(circle_outline(0.32f, 32)),
                  materials::unlit(rgb(0xFFF4C0, 0.55f), {}, Blending::Transparent), {0, 0, -0.05f});
    glow.set_active(false);
    game.touchpts = glow;
    add_controls(root, game);
}

}  // namespace games::cookieneedle
