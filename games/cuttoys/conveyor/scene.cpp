/*
 * Assembles the slicing scene and connects its parts by events. Two hidden sliders carry the
 * motion: touches lower the knife's slider, whose change moves the knife, and the feed slider
 * moves the block. What is seen trails behind: a load glides after its block and turns the upper
 * belt, and the blade follows the knife. build() makes the machine first because later steps need
 * its parts, and the manager before the functions that fill in its fields and subscribe to its
 * events.
 */
#include "games/cuttoys/conveyor/scene.hpp"

#include "engine/physics/sliceable.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/conveyor/blocks.hpp"
#include "games/cuttoys/conveyor/game_manager_cut.hpp"
#include "games/cuttoys/conveyor/machine.hpp"
#include "games/cuttoys/conveyor/motion.hpp"
#include "games/cuttoys/conveyor/sounds.hpp"
#include "games/cuttoys/conveyor/swipe_detector.hpp"

namespace games::conveyor {
namespace {

// The blade cuts at x = 0. Two steps from first_position, a front at block_front lies at x = step,
// which is one slice past the blade.
constexpr float step = GameManagercut::feed_step, first_position = GameManagercut::first_feed_position;
/// A block's first feed moves it two steps, and must leave one slice beyond the cutting plane.
constexpr float block_front = -first_position - step;
constexpr float arrival_x = -2.8f;
constexpr float feed_seconds = 0.08f;
/// How far the knife sinks between two sounds of cutting.
constexpr float sound_spacing = 0.08f;

/// The sliders are never shown: they only hold their values in range.
Slider& add_hidden_slider(Object& hud, const char* name, const SliderDef& def) {
    Object& holder = add_rect(hud, name, {});
    // Inactive holders keep the sliders out of sight, while their values and change events are
    // still used from code.
    holder.set_active(false);
    return holder.add<Slider>(def);
}

void add_blocks(Object& root, GameManagercut& manager, const Machine& machine) {
    manager.parentransform = root.add_child("Blocks");
    manager.Prefabtransform = root.add_child("BlockStart", {first_position, belt_height, 0});
    for (const BlockKind& kind : block_kinds()) {
        manager.totalpieces.push_back(kind.slices);
        // Two steps for the first feed and one for each slice after it make slices + 1, so a kind
        // with 6 slices gets first_position + 7 * step.
        manager.slidervalues.push_back(first_position + step * static_cast<float>(kind.slices + 1));
        // The factory runs later, so it copies run_belt out of the machine, which is a local of
        // build(). The kind is held by reference, so block_kinds() must return storage that
        // outlives the manager.
        manager.CubePrefab.push_back(
            {kind.name, [&kind, run_belt = machine.run_belt](Object& block) {
                 // The offset cancels the block's own start: with the block at first_position the
                 // load stands at arrival_x in the world, the same x its Glide starts from.
                 Object& load = block.add_child("Load", {arrival_x - first_position, 0, 0});
                 load.add<Glide>(arrival_x).moved.subscribe(run_belt);
                 add_block(load, kind, block_front);
             }});
    }
    // The load may still be gliding when the knife comes down. It must reach its block's true
    // position before the cut, or the plane would pass through the wrong place. The jump raises
    // `moved` as well, so the belt stays in step.
    manager.about_to_cut.subscribe([](Object& rest) { rest.parent()->get<Glide>().catch_up(); });
    manager.slice_cut.subscribe(prepare_to_curl);
}

void add_knife(Object& root, Object& hud, GameManagercut& manager, const Machine& machine) {
    const Vec3 raised{0, SwipeDetector::raised_height, 0};
    Object& katana = root.add_child("Katana", raised);
    katana.add<Collider>(
        {.shape = shape::Box{{0.04f, 0.4f, 1.4f}}, .centre = {0, 0.2f, 0}, .is_trigger = true});
    katana.add<Katana>();
    // This knife carries the trigger and the rules; the blade that is seen is a separate object
    // that follows it.
    manager._katana = katana;
    machine.blade.set_local_position(raised).add<BladeFollower>(katana).started_down.subscribe(
        [slide = slide_sound()] { audio().play(slide); });

    auto& detector = root.add<SwipeDetector>();
    // The detector uses the knife, its rest and the slider without checking them, so all three
    // must be set before its first step or frame.
    detector.knife = katana;
    detector.knifeIdletransform = root.add_child("KnifeRest", raised);
    detector.minDistanceForSwipe = 12;
    detector.slider =
        add_hidden_slider(hud, "KnifeSlider", {.min = belt_height, .max = raised.y, .value = raised.y});
    // The height reaches the knife by way of the manager, so the detector needs to know nothing of
    // the cutting rules.
    detector.slider->changed.subscribe(manager, [&manager](float y) { manager.MoveKatana(y); });
}

/// Before each step of the belt, the machine's lamp blinks and its ratchet winds up.
void add_feed(Object& hud, GameManagercut& manager, Object& lamp) {
    manager.boxslider = add_hidden_slider(hud, "BoxSlider", {.min = first_position, .value = first_position});
    manager.boxslider->changed.subscribe(manager, [&manager](float x) { manager.MoveBox(x); });
    // The lamp swells to 1.3 at 0.04 s and is back to 1 at 0.08 s. The ratchet sounds at the
    // start, and the event at the end reports that the blink is over.
    Clip blink(feed_seconds);
    blink.scale(lamp, {{0, Vec3{1}}, {feed_seconds / 2, Vec3{1.3f}}, {feed_seconds, Vec3{1}}})
        .event(0, [ratchet = feed_sound()] { audio().play(ratchet); })
        .event(feed_seconds, action(lamp.add<CustomEvent>(), &CustomEvent::Afteranimation));
    manager.convoyeranimator = lamp.add<Animator>(std::move(blink));
    // Off until a feed is wanted, or the lamp would blink as soon as the scene opens.
    manager.convoyeranimator->set_enabled(false);
}

/// What drops leaves its block, so that it can ride off after the next block has come in.
void add_offcuts(Object& root, GameManagercut& manager, const Machine& machine) {
    Object& offcuts = root.add_child("Offcuts");
    // Shared by slices and rests. It overwrites the piece's velocity and takes its Sliceable away,
    // so the piece must have both a Body and a Sliceable when it arrives here.
    const auto send_off = [&offcuts](Object& piece, Vec3 velocity, float spin) {
        piece.set_parent(&offcuts);
        remove_component(piece.get<Sliceable>());
        piece.get<Body>().velocity = velocity;
        piece.get<Body>().angular_velocity = {0, decoration_rng().between(-0.6f, 0.6f), -spin};
    };
    manager.slice_dropped.subscribe(offcuts, [send_off, chop = chop_sound()](Object& slice) {
        // The collider takes the curled shape before the slice is thrown, so that it lands as it
        // looks.
        fit_collider_to_curl(slice);
        send_off(slice, {1.0f, 0.3f, 0}, 3.5f);
        audio().play(chop);
    });
    manager.rest_dropped.subscribe(offcuts, [send_off](Object& rest) { send_off(rest, {2, 1.2f, 0}, 3.5f); });

    machine.lower_belt.add<RunningBelt>().hit.subscribe([plop = plop_sound()](float speed) {
        // Impacts of speed 1 or less stay silent. Above that the level grows with speed: 2 gives
        // 0.5, and 4 or more gives 1.
        if (speed > 1) audio().play(plop, clamp01(speed / 4));
    });
    // A wide slab below the machine meets what falls past the belts or rides off their ends.
    Object& catcher = root.add_child("Catcher", {0, -2.5f, 0});
    catcher.add<Collider>({.shape = shape::Box{{40, 1, 40}}});
    catcher.add<Destroyer>();
}

void add_cutting_effects(Object& root, GameManagercut& manager) {
    auto& crumbs = root.add_child("Crumbs").add<Particles>({.sprites = {sprites::disc()},
                                                            .life = {0.35f, 0.6f},
                                                            .size = {0.02f, 0.05f},
                                                            .speed = {0.4f, 1.3f},
                                                            .direction = {0.3f, 1, -0.5f},
                                                            .spread = 55,
                                                            .area = {0, 0, 1.1f},
                                                            .gravity = {0, -6, 0}});
    // In the order of block_kinds(), so that PrefabCounter picks the sound and the crumbs of the
    // same kind.
    std::vector<Sound> sounds;
    for (const BlockKind& kind : block_kinds()) sounds.push_back(cutting_sound(kind.crispness));
    // Shared by the two subscriptions below. Infinity lets the first deepening of a cut sound at
    // once, and it is restored after each slice.
    const auto last_heard = std::make_shared<float>(infinity);
    manager.slice_cut.subscribe([last_heard](Object&) { *last_heard = infinity; });
    manager.cut_deepened.subscribe(crumbs, [&manager, &crumbs, sounds, last_heard](float y) {
        // The height falls as the knife sinks: after a sound at 1.0 the next one waits for 0.92 or
        // lower.
        if (y > *last_heard - sound_spacing) return;
        *last_heard = y;
        // The last factor drops with the knife, from 1.05 at height 1 to about 0.86 at the belt.
        audio().play(sounds.at(manager.PrefabCounter), 1, 0.75f + 0.3f * y);
        crumbs.emit_at({0.03f, y + 0.05f, 0}, 5, block_kinds().at(manager.PrefabCounter).crumbs);
    });

    auto& sparkles = root.add_child("Twinkles").add<Particles>(twinkles(0.3f));
    manager.block_counted.subscribe(sparkles, [&sparkles, chime = finished_sound()] {
        sparkles.emit_at({0, 1.1f, 0}, 24);
        audio().play(chime);
    });
}

void add_controls(Object& hud, GameManagercut& manager) {
    ItemRowDef row{.name = "Kind",
                   .locks = GameManagercut::locks,
                   .on_pick = with_item(manager, &GameManagercut::selectmeshofchoice),
                   .on_lock = with_item(manager, &GameManagercut::meshslicerewardedbutton)};
    for (const BlockKind& kind : block_kinds()) row.pictures.push_back(block_picture(kind));
    manager.PieceCountertext = add_counter(hud, "Counter", row.pictures.front());
    // Both uses of `row` for the counter come before the row is moved into add_item_row.
    row.chosen_picture = counter_picture(*manager.PieceCountertext);
    manager.kind_buttons = add_item_row(hud, std::move(row));
    Object& hint = add_hint(hud, {.caption = "Slide down slowly to slice",
                                  .at = {0.78f, 0.62f},
                                  .to = Vec2{0.78f, 0.32f},
                                  .hides_on_touch = false});
    // The hint outlasts mere touches and goes when the first slice has been cut.
    manager.slice_cut.subscribe(hint, [&hint](Object&) { hint.set_active(false); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {-0.5f, 0.5f, -0.12f},
                      .pitch = 31,
                      .yaw = -54,
                      .distance = 12,
                      .keeps_in_view = {3.6f, 4.1f},
                      .bottom_margin = ItemRow::height});
    add_light(root, {.towards = {0.3f, 0.8f, -0.52f}, .reach = 5}, {-0.6f, 0, 0});
    const Machine machine = add_machine(root);
    add_factory(root);  // after the belts, so that the floor beneath them is never shaded

    auto& manager = root.add<GameManagercut>();
    Object& hud = add_hud(root);
    add_blocks(root, manager, machine);
    add_knife(root, hud, manager, machine);
    add_feed(hud, manager, machine.lamp);
    add_offcuts(root, manager, machine);
    add_cutting_effects(root, manager);
    add_controls(hud, manager);
}

}  // namespace games::conveyor
