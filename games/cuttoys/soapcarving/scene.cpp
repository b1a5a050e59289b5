/*
 * Builds the playable scene around the manager: worktop, dish, knife, triggers, effects and
 * controls. The knife is a chain of three objects: the manager lowers the carrier, move slides the
 * knife within it, and the blade below carries the colliders and triggerscript. Effects and sounds
 * hang on the manager's events, so the rules in the manager need not know of them. build() adds
 * the manager before the parts that fill in its fields or subscribe to it.
 */
#include "games/cuttoys/soapcarving/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/polish.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/soapcarving/manager.hpp"
#include "games/cuttoys/soapcarving/soaps.hpp"
#include "games/cuttoys/soapcarving/sounds.hpp"

namespace games::soapcarving {
namespace {

/// The soap stands on the dish, whose top is at this height.
constexpr float dish_top = 0.12f;
// With six layers of 0.15 on a dish of 0.12 this is 1.02.
constexpr float soap_top = dish_top + layer_count * layer_height;
// The knife rests at z = 3, beyond this point, so a knife that has cut crosses it on its way back
// to rest, which is when the manager lowers it.
constexpr float start_point_z = 2.55f;
/// Loose pieces fly clear of the bar onto the dish, and pass through one another and through the
/// bar: contacts between a whole layer of loose pieces and the next cost more than they show.
constexpr int loose_layer = 12;

void add_counter_top(Object& root) {
    MeshData top = solids::rounded_box({14, 0.6f, 14}, 0.1f).move({0, -0.3f, 0});
    top.map_box(3);
    add_model(root, "Worktop", std::move(top), materials::satin(rgb(0xF6EEFF), textures::stone()));
    // Tiles on the wall behind.
    MeshData tiles;
    for (int x = -6; x <= 6; ++x)
        for (int y = 0; y < 6; ++y)
            tiles.append(solids::rounded_box({0.95f, 0.95f, 0.1f}, 0.05f, 2)
                             .move({static_cast<float>(x), 0.5f + static_cast<float>(y), 0})
                             .paint((x + y) % 2 == 0 ? rgb(0xDDF3FF) : rgb(0xF3FBFF)));
    add_model(root, "Tiles", std::move(tiles), materials::gloss(), {0, 0, 5.2f});

    MeshData dish =
        solids::rounded_box({2.3f, dish_top, 3.9f}, 0.05f, 3).move({0, dish_top / 2, 0}).paint(rgb(0xFFFFFF));
    dish.append(solids::sweep(rounded_outline({2.3f, 3.9f}, 0.4f),
                              {{0, 0}, {0.1f, 0.0f}, {0.12f, 0.1f}, {0.06f, 0.16f}})
                    .turn(Vec3{90, 0, 0})
                    .move({0, 0.01f, 0})
                    .paint(rgb(0xF4F0FF)));
    add_model(root, "Dish", std::move(dish).occlude_base(0.05f), materials::gloss());

    // A bottle and a sponge, for the bathroom shelf.
    MeshData bottle =
        solids::lathe({{0, 0},
                       {0.42f, 0.02f},
                       {0.45f, 0.2f},
                       {0.45f, 1.1f},
                       {0.3f, 1.35f},
                       {0.14f, 1.45f},
                       {0.14f, 1.6f},
                       {0, 1.62f}},
                      28)
            .paint([](const Vertex& v) { return v.position.y > 1.42f ? palette::white : rgb(0x9EDCFF); });
    add_model(root, "Bottle", std::move(bottle).occlude_base(0.2f), materials::gloss(), {-2.4f, 0, 2.4f});
    add_model(root, "Sponge",
              solids::rounded_box({0.9f, 0.45f, 1.3f}, 0.18f).paint(rgb(0xFFE27A)).occlude_base(0.2f),
              materials::silicone(), {2.45f, 0.22f, -1.6f})
        .set_local_euler({0, 22, 0});
}

Object& add_knife(Object& root, manager& game) {
    // The middle of the top layer: 1.02 - 0.075 = 0.945, the same height as that layer's pieces
    // once the bar is on the dish. The sweep in triggerscript relies on this to tell one layer
    // from the next.
    const Vec3 start{0, soap_top - layer_height / 2, 0};
    Object& carrier = root.add_child("KnifeCarrier", start);
    game.knifeparent = carrier;
    game.knifeparenttransform = {start, no_rotation};
    Object& knife = carrier.add_child("Knife", move::rest);
    auto& mover = knife.add<move>();
    mover.speedModifier = 0.0055f;

    // The offset cancels the x of move::rest, so the blade is centred over the bar while the knife
    // is at rest.
    Object& blade = knife.add_child("Blade", {-move::rest.x, 0, 0});
    mover.blade = blade.add<Body>({.mass = 100, .uses_gravity = false, .is_kinematic = true});
    blade.add<Collider>(
        {.shape = shape::Box{{1.9f, 0.5f, 0.04f}}, .centre = {0, 0.25f, 0}, .friction = 0.2f});
    // This second box reports what the blade meets. Being 0.1 deep, it reaches 0.05 either way
    // along z, the same margin that the sweep allows.
    blade.add<Collider>(
        {.shape = shape::Box{{1.9f, 0.4f, 0.1f}}, .centre = {0, 0.2f, 0}, .is_trigger = true});
    auto& edge = blade.add<triggerscript>();
    // Replaces the default in triggerscript, so that its sweep and the StartPoint trigger agree on
    // one place.
    edge.start_point_z = start_point_z;

    // The steel, from its tip on the left to the bolster, its edge on y = 0.
    const Outline steel =
        svg_outline("M-1.15 0.02C-1.1 0.2-0.9 0.42-0.6 0.5H1.0V0.0H-0.95C-1.05 0-1.12 0-1.15 0.02Z");
    MeshData metal = solids::extrude(steel, {.depth = 0.035f, .bevel = 0.012f, .bevel_steps = 2});
    // Thins the steel to a quarter of its depth at y = 0, the cutting edge, and leaves it full
    // from y = 0.3 upwards.
    metal.deform([](Vec3 p) { return Vec3{p.x, p.y, p.z * blend(0.25f, 1.0f, clamp01(p.y / 0.3f))}; });
    add_model(blade, "Steel", std::move(metal), polished_metal(rgb(0xE8EEFF)));
    MeshData handle =
        solids::capsule(0.13f, 1.2f, 18).turn(Vec3{0, 0, 90}).scale({1, 1, 0.75f}).move({1.6f, 0.25f, 0});
    // Painted before the rivets and the bolster are appended, so that they keep their own colours.
    handle.paint(palette::violet);
    for (const float x : {1.3f, 1.65f, 2.0f})
        handle.append(solids::cylinder(0.035f, 0.2f, 0, 10)
                          .turn(Vec3{90, 0, 0})
                          .move({x, 0.25f, 0})
                          .paint(rgb(0xE8EEFF)));
    handle.append(
        solids::rounded_box({0.1f, 0.34f, 0.16f}, 0.04f).move({1.02f, 0.25f, 0}).paint(rgb(0xDDE2F4)));
    add_model(blade, "Handle", std::move(handle), materials::gloss());
    return knife;
}

void add_triggers(Object& root) {
    // The box is 3 tall, from about -0.48 to 2.52, so the blade still meets it when it has sunk to
    // the lowest layer, at 0.195.
    Object& start = root.add_child("StartPoint", {0, soap_top, start_point_z});
    start.tag = "startpoint";
    start.add<Collider>({.shape = shape::Box{{3, 3, 0.1f}}, .is_trigger = true});
    // Lies below the worktop. Pieces that the blade has cut no longer have the "soap" tag, so they
    // do not count a second time here.
    Object& catcher = root.add_child("Catcher", {0, -2, 0});
    catcher.add<Collider>({.shape = shape::Box{{14, 1, 14}}, .is_trigger = true});
    catcher.add<destroysoap>();
}

void add_effects(Object& root, manager& game) {
    auto& flakes =
        root.add_child("Flakes").add<Particles>({.mesh = make_mesh(solids::rounded_box({1, 0.3f, 1}, 0)),
                                                 .material = materials::silicone(),
                                                 .life = {0.4f, 0.8f},
                                                 .size = {0.025f, 0.06f},
                                                 .speed = {0.8f, 2},
                                                 .spread = 70,
                                                 .gravity = {0, -8, 0},
                                                 .spin = {300, 800}});
    const Sound slide = slide_sound();
    game.piece_cut.subscribe(flakes, [&flakes, slide, last = -1.0f](Object& piece) mutable {
        piece.layer = loose_layer;
        piece.get<Collider>().set_collides_with(all_layers & ~layer_bit(loose_layer) & ~layer_bit(bar_layer));
        // It flies off with a little of the blade's push, far enough to clear the bar.
        Body& body = piece.get<Body>();
        Random& random = decoration_rng();
        // Away from the bar's middle line; a piece exactly on it goes to the right.
        const float side = piece.position().x < 0 ? -1.0f : 1.0f;
        body.velocity = {side * random.between(1.8f, 2.8f), random.between(2.0f, 2.8f),
                         random.between(-0.8f, 0.8f)};
        body.angular_velocity = Vec3{random.between(-9, 9), random.between(-6, 6), random.between(-9, 9)};
        // It shrinks away before it goes, falling free, since a collider that shrinks is rebuilt each frame.
        flakes.call_after(1.5f, [loose = Ref<Object>(piece)] {
            // The piece may be gone by now: the soap is destroyed half a second after its last
            // cut, and its loose pieces are still its children. Otherwise it shrinks from 1.5 to
            // 1.9 s, well before the manager removes it at 3 s.
            if (!loose) return;
            loose->get<Collider>().set_enabled(false);
            scale_to(*loose, Vec3{0.05f}, {.seconds = 0.4f, .ease = Ease::InBack});
        });
        flakes.emit_at(piece.position() + Vec3{0, 0.08f, 0}, 3, piece.get<MeshRenderer>().tint);
        // Many pieces come loose in one stroke, so the slide starts at most once in 0.18 s. last
        // begins at -1 so that the first cut is heard.
        if (game_time().now() - last > 0.18f) {
            last = game_time().now();
            audio().play(slide, 0.6f);
        }
    });
    auto& sparkles = root.add_child("Twinkles").add<Particles>(twinkles(0.4f));
    game.layer_started.subscribe(sparkles, [&sparkles, &game, chime = layer_sound()](int layer) {
        // Layer 0 begins with each bar placed, which is no progress to reward.
        if (layer == 0) return;
        audio().play(chime, 0.7f, 1 + 0.06f * static_cast<float>(layer));
        // Just above what is left of the bar: for layer 2 that is 1.02 - 0.3 + 0.1 = 0.82.
        sparkles.emit_at(Vec3{0, soap_top - layer * layer_height + 0.1f, 0}, 10);
        (void)game;
    });
    // A fresh bar drops onto the dish. Moving it, not scaling it, keeps its pieces' colliders as they are.
    game.soap_placed.subscribe(game, [](Object& soap) {
        // Relative to the Soaps object, which stands at dish_top, so that the move to zero ends on
        // the dish.
        soap.set_local_position({0, 0.8f, 0});
        move_local_to(soap, {}, {.seconds = 0.3f, .ease = Ease::OutBounce});
    });
}

void add_controls(Object& root, manager& game) {
    Object& hud = add_hud(root);
    ItemRowDef row{.name = "Soap",
                   .locks = manager::locks,
                   .on_pick = with_item(game, &manager::soapgeneration),
                   .on_lock = with_item(game, &manager::soaprewardedbutton)};
    // The pictures follow the order of soap_kinds(), as the manager's soaps do, so an item's
    // number is also its soap's index. Three plain layers are enough for a portrait from above.
    for (const SoapKind& kind : soap_kinds())
        row.pictures.push_back(
            portrait([&kind] { return soap_mesh(kind, 0, 2, true); }, {.turn = {-40, 20, 0}, .gloss = 0.4f}));
    game.countertext = add_counter(hud, "Counter", row.pictures.front());
    // counter_picture() needs the counter made just before it, and both lines must come before row
    // is moved from.
    row.chosen_picture = counter_picture(*game.countertext);
    game.selectors = add_item_row(hud, std::move(row));
    Object& confetti = add_confetti(hud);
    game.soap_finished.subscribe(confetti, [&confetti] { celebrate(confetti); });
    Object& hint = add_hint(hud, {.caption = "Swipe up and down to carve",
                                  .at = {0.55f, 0.62f},
                                  .to = Vec2{0.55f, 0.38f},
                                  .caption_height = ItemRow::height + 120,
                                  .hides_on_touch = false});
    // The hint stays through touches that cut nothing and goes with the first piece.
    game.piece_cut.subscribe(hint, [&hint](Object&) { hint.set_active(false); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {0.35f, 0.6f, 0.3f},
                      .pitch = 52,
                      .yaw = -12,
                      .distance = 22,
                      .keeps_in_view = {4.6f, 5.4f},
                      .bottom_margin = ItemRow::height,
                      .backdrop_top = rgb(0xD8F0FF),
                      .backdrop_bottom = rgb(0xFFE8EE)});
    add_light(root, {.towards = {-0.35f, 0.85f, -0.4f}, .reach = 6, .shadow_softness = 0.03f}, {0, 0, 0.5f});
    add_counter_top(root);

    auto& game = root.add<manager>();
    // Placed soaps become children of this, so their own y = 0 is the top of the dish.
    game.MainParent = root.add_child("Soaps", {0, dish_top, 0});
    const MaterialPtr soap = make_material({.roughness = 0.42f, .softness = 0.8f});
    const Sound carve = carve_sound();
    // The templates keep references to the kinds, which last because soap_kinds() returns a static
    // list.
    for (const SoapKind& kind : soap_kinds()) game.soaps.push_back(soap_template(kind, soap, carve));
    add_knife(root, game);
    add_triggers(root);
    add_effects(root, game);
    add_controls(root, game);
}

}  // namespace games::soapcarving
