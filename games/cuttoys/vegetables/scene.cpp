/*
 * Puts the chopping game together: it builds the view and the kitchen, fills in the fields of
 * `Chopveg`, and joins juice, sounds, salad and controls to its events. The templates and board
 * positions come from the same vegetable data, so the knife meets the joints between the slices.
 * The setup has to be finished before the game creates its first vegetable, because that step
 * reads the templates and raises an event that the effects listen to.
 */
#include "games/cuttoys/vegetables/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/vegetables/chopveg.hpp"
#include "games/cuttoys/vegetables/kitchen.hpp"
#include "games/cuttoys/vegetables/produce.hpp"
#include "games/cuttoys/vegetables/sounds.hpp"

namespace games::vegetables {
namespace {

/// Where every vegetable's tip lies on the board. The knife is at x = 0 of the world.
constexpr float tip_on_board = 0.65f;
constexpr float button_side = 250, button_height = 210;

void add_slices(Object& vegetable, int kind) {
    // The game shrinks a vegetable by `vegetable_scale`, so slices and their places are enlarged
    // by the inverse, about 7.47, and come out at their modelled size.
    constexpr float enlargement = 1 / Chopveg::vegetable_scale;
    const MaterialPtr material = vegetable_material(kind);
    for (MeshData& mesh : cut_into_slices(kind)) {
        const Vec3 middle = mesh.bounds().centre();
        // Moving changes the mesh itself, so the middle is taken first, and the hull and the model
        // then share an origin at the slice's middle. The hull must be made before the mesh is
        // handed over.
        const shape::Hull hull = shape::Hull::of(mesh.move(-middle));
        add_model(vegetable, "Slice", std::move(mesh), material, middle * enlargement)
            .set_local_scale(enlargement)
            .add<Collider>({.shape = hull, .friction = 0.35f, .bounce = 0.2f});
    }
}

void add_vegetables(Chopveg& game) {
    for (int kind = 0; const Vegetable& vegetable : produce()) {
        // `kind` is copied because the loop goes on counting; the vegetable may be held by
        // reference because its list outlives the templates.
        game.VegitablesObjs.push_back({vegetable.tag, [kind, &vegetable](Object& root) {
                                           root.tag = vegetable.tag;
                                           add_slices(root, kind);
                                       }});
        // Both names refer to the game's own fields, so writing to them fills in the game. A tag
        // that `placement_of` does not know makes `value()` throw.
        const auto [on_board, board_positions] = game.placement_of(vegetable.tag).value();
        on_board = {tip_on_board - vegetable.length, 0, 0};
        for (int k = 0; k < vegetable.slices; ++k) {
            const int next_slice = (k == 0 ? vegetable.slices : k) - 1;
            // This brings a joint to the knife at x = 0. The carrot lies at -1.55: position 0 is
            // 1.55 - 1.921 = -0.371 for slice 11, position 11 is -0.207 for slice 10, and position
            // 1 is 1.55 for slice 0.
            board_positions.emplace_back(-on_board.x - vegetable.cut_at(next_slice), 0, 0);
        }
        ++kind;
    }
}

/// The game plays only the second half, so that the knife falls the moment that it is asked to.
Animator& add_chopping_knife(Object& root) {
    const Vec3 raised{0, 0.92f, 0}, tilted{-13, 0, 0};
    Object& knife = add_knife(root).set_local_position(raised).set_local_euler(tilted);
    Clip chop(0.56f);
    // The second half starts at 0.28 s, right on the first key. The blade lands 0.05 s later,
    // rests until 0.37 s and then rises more slowly.
    chop.position(knife,
                  {{0.28f, raised}, {0.33f, {}, Ease::Linear}, {0.37f, {}}, {0.56f, raised, Ease::OutCubic}})
        .rotation(knife,
                  {{0.28f, tilted}, {0.33f, {}, Ease::InQuad}, {0.36f, {}}, {0.56f, tilted, Ease::OutBack}});
    auto& animator = knife.add<Animator>().add_state("KnifeAnimator", std::move(chop));
    // The animator stays off until the first cut switches it on.
    animator.set_enabled(false);
    return animator;
}

/// A new vegetable swells up slice by slice, as the last one leaves.
void grow_in(Object& vegetable) {
    for (Object* slice : vegetable.children()) {
        // The full size has to be read before the slice is shrunk, since it is the enlargement and
        // not 1.
        const Vec3 size = slice->local_scale();
        slice->set_local_scale(size * 0.02f);
        // The cucumber's last slice starts at 0.263 s and is full size at 0.483 s, just before the
        // button returns after 0.5 s.
        scale_to(*slice, size,
                 {.seconds = 0.22f,
                  .ease = Ease::OutBack,
                  .delay = 0.12f + 0.011f * static_cast<float>(slice->sibling_index())});
    }
}

void add_effects(Object& root, Chopveg& game) {
    auto& juice = root.add_child("Juice").add<Particles>({.sprites = {sprites::disc()},
                                                          .life = {0.25f, 0.45f},
                                                          .size = {0.025f, 0.07f},
                                                          .speed = {0.8f, 2.2f},
                                                          .direction = {0.5f, 1, 0},
                                                          .spread = 65,
                                                          .area = {0, 0.2f, 0.4f},
                                                          .gravity = {0, -9, 0}});
    game.slice_cut.subscribe(juice, [&game, &juice](Object& slice) {
        // The juice springs up in the knife's plane, at the slice's place along the blade. The
        // index still names the vegetable being cut, as it moves on only after the last slice.
        juice.emit_at({0, 0.4f, slice.position().z}, 12, produce().at(game.vegetableIndex).juice);
    });

    SaladBowl& bowl = add_salad_bowl(root);
    bowl.slice_landed.subscribe([patter = patter_sound()] { audio().play(patter); });
    game.vegetable_finished.subscribe(bowl, [&bowl](Object& vegetable) {
        // The top, with its leaves, is not for the salad.
        for (int i = 1; i < vegetable.child_count(); ++i)
            bowl.take(vegetable.child(i), 0.022f * static_cast<float>(i - 1));
    });
    game.vegetable_placed.subscribe(game, [&game](Object& vegetable) {
        // The index has already moved on when this event comes, so the pitch is that of the new
        // vegetable.
        game.SoundSource->pitch = produce().at(game.vegetableIndex).pitch;
        grow_in(vegetable);
    });
}

/// It cuts as the finger lands, since a chop that waits for the lift feels late.
class CutButton : public Button {
public:
    using Button::Button;

    void on_pointer_down(const PointerEvent& event) override {
        Button::on_pointer_down(event);
        clicked.raise();
    }
    // The press has already raised `clicked`, so the lift must not do anything more.
    void on_click(const PointerEvent&) override {}
};

void add_controls(Object& root, Chopveg& game) {
    Object& hud = add_hud(root);
    game.NoOfCutText = add_counter(hud, "Counter", load_sprite("vegetables/slice"));
    Object& holder = add_rect(hud, "Cut", {.anchor = anchor::bottom, .at = {0, button_height}});
    kit::pop_in_when_shown(holder, 0.5f);
    add_image(holder, "CutButton", {.size = Vec2{button_side * 1.2f}},
              {.sprite = load_sprite("vegetables/button")})
        .object()
        .add<CutButton>(action(game, &Chopveg::startCuttingFun));
    // The game hides and shows the holder, not the image inside it, and the pop-in is set on that
    // same object.
    game.buttoncut = holder;
    Object& hint = add_hint(hud, {.caption = "Tap to chop",
                                  .at = {0.55f, (button_height - 30) / screen().height()},
                                  .caption_height = 410,
                                  .hides_on_touch = false});
    // The hint stays through touches elsewhere and goes at the first slice.
    game.slice_cut.subscribe(hint, [&hint](Object&) { hint.set_active(false); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {-0.45f, 0.2f, 0.35f},
                      .pitch = 46,
                      .yaw = -66,
                      .distance = 13,
                      .keeps_in_view = {3.9f, 4.6f},
                      .bottom_margin = 260});
    add_light(root, {.towards = {0.5f, 0.76f, -0.42f}, .reach = 5, .shadow_softness = 0.025f},
              {-0.5f, 0, 0.4f});
    add_table(root);

    auto& game = root.add<Chopveg>();
    // `on_start` hands this value to the physics, so it must be set before then.
    game.VegitablesGravity = -7;
    game.loose_slice = {.mass = 0.8f, .angular_drag = 0.9f, .max_angular_speed = 14};
    game.Cuttingboard = add_board(root);
    // The knife hangs on the root and not on the board, so the board can slide along beneath it.
    game.knife = add_chopping_knife(root);
    game.SoundSource = root.add<AudioSource>();
    game.CuttingAudio = chop_sound();
    add_vegetables(game);
    add_effects(root, game);
    add_controls(root, game);
}

}  // namespace games::vegetables
