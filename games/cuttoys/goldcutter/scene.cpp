/*
 * Builds the workshop and wires the saw, the bars and the effects together. The saw carries a
 * small trigger plate past invisible markers, whose names and heights decide when it bites, cuts,
 * turns round and starts again. The events of GoldCutter and GoldCutManager drive sparks, sounds
 * and the hint, so the game classes know nothing of these effects. The manager sits on the root
 * and is made first, since the helpers after it fill in its markers, places, templates and sound.
 */
#include "games/cuttoys/goldcutter/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/goldcutter/gold_cut_manager.hpp"
#include "games/cuttoys/goldcutter/gold_cutter.hpp"
#include "games/cuttoys/goldcutter/sounds.hpp"
#include "games/cuttoys/goldcutter/workshop.hpp"

namespace games::goldcutter {
namespace {

// Heights of the saw's centre: its two ends, and how far below a bar it meets it and is through it.
constexpr float low_point = 0.05f, top_point = 4.1f;
constexpr float meets_bar = 1.24f, parts_bar = 0.2f;
/// The saw's trigger and the markers meet only each other.
constexpr int marker_layer = 8;
// feed_seconds must stay below ready_delay in gold_cutter.cpp, which is 0.6 s, or the saw would
// set off while the bars are still moving.
constexpr float kerf = 0.03f, feed_seconds = 0.45f;
constexpr float button_side = 310, button_height = 190;

/// Spins the disc, and makes sparks and noise while it is in a bar.
class SawEffects : public Behaviour {
public:
    Ref<Object> disc;
    Ref<Particles> sparks;
    Ref<AudioSource> grinding;
    /// Of the bar that it is in.
    std::optional<float> bar_height;

    // The disc reaches full spin in 1150 / 5000 = 0.23 s and takes about 1.44 s to run down, so it
    // coasts on after the button is let go.
    void on_late_frame() override {
        constexpr float full_spin = 1150, spin_up = 5000, spin_down = 800;
        const auto& cutter = object().get<GoldCutter>();
        // The motor's sound tells whether the saw runs: the button starts and stops it, the top of
        // the path stops it, and the bottom starts it again if the button is still held.
        const bool runs = cutter.Cuttingsound->is_playing();
        spin_ = move_towards(spin_, runs ? full_spin : 0, (runs ? spin_up : spin_down) * game_time().delta());
        if (spin_ > 0) disc->rotate_by({-spin_ * game_time().delta(), 0, 0});

        const bool bites = runs && bar_height;
        // Acts on a change alone, so the grinding loop is not started afresh in each frame.
        if (bites != grinding->is_playing()) bites ? grinding->play() : grinding->stop();
        if (bites) sparks->emit_at(biting_point(), 4);
    }

private:
    /// Where the rim leaves the bar, on the side of the viewer.
    Vec3 biting_point() const {
        const float underside = *bar_height - bar_thickness / 2, centre = object().position().y;
        // Pythagoras on the rim: an offset from the centre along one axis gives the offset along
        // the other. With a radius of 1, 0.6 gives 0.8. An offset beyond the radius gives 0, where
        // the bare square root would be NaN.
        const auto other_side = [](float side) {
            return std::sqrt(std::max(saw_radius * saw_radius - side * side, 0.0f));
        };
        // Takes the depth where the rim crosses the bar's underside on the near side, but no
        // nearer than the bar's front face. The height returned is that of the rim at this depth,
        // so once the disc sticks out past the front, the sparks climb that face with it.
        const float z = std::max(saw_z - other_side(underside - centre), -bar_width / 2);
        return {0, centre + other_side(saw_z - z), z - 0.03f};
    }

    float spin_ = 0;
};

/// A trigger that the saw's centre is in between two heights.
Object& add_marker(Object& parent, std::string name, float from, float to) {
    Object& marker = parent.add_child(std::move(name), {0, (from + to) / 2, saw_z});
    marker.layer = marker_layer;
    marker.add<Collider>({.shape = shape::Box{{1, to - from, 1}},
                          .is_trigger = true,
                          .collides_with = layer_bit(marker_layer)});
    return marker;
}

void add_markers(Object& root, GoldCutManager& manager, GoldCutter& cutter) {
    Object& path = root.add_child("Markers");
    cutter.cutterposdown = path.add_child("Low", {0, low_point, saw_z});
    cutter.cutterposup = path.add_child("Top", {0, top_point, saw_z});
    // These reach from -0.95 to 0.1, so the saw starts inside them and the first feed comes
    // without a touch. On the way back they are met just above the low point.
    for (const char* name : {"Ready", "triggeron"}) add_marker(path, name, low_point - 1, low_point + 0.05f);
    // These begin 0.03 below the top, so the saw has nearly arrived when it is turned round. Its
    // return is measured from the top point itself, and the small gap keeps the jump there slight.
    for (const char* name : {"goback", "triggeroff"})
        add_marker(path, name, top_point - 0.03f, top_point + 1);
    // The names "1" to "3" are the ones GoldCutterPlate looks for. For a bar at height y,
    // "cutsound" covers y - 1.24 to y - 0.2 and the numbered marker carries on up to y, so the bar
    // is swapped just as the bite ends.
    for (int number = 1; const float y : bar_heights) {
        manager.triggers.emplace_back(add_marker(path, std::to_string(number++), y - parts_bar, y));
        cutter.soundtriggers.emplace_back(add_marker(path, "cutsound", y - meets_bar, y - parts_bar));
    }
}

GoldCutter& add_cutter(Object& root) {
    Object& saw = root.add_child("Cutter", {0, low_point, saw_z});
    saw.add<Body>({.is_kinematic = true});
    auto& cutter = saw.add<GoldCutter>();
    cutter.Cuttingsound =
        saw.add<AudioSource>({.sound = motor_sound(), .pitch = GoldCutter::free_pitch, .loops = true});

    Object& plate = saw.add_child("Plate");
    plate.layer = marker_layer;
    // Only 0.02 high, so it stands for the saw's centre and meets a marker within 0.01 of its
    // edge.
    plate.add<Collider>({.shape = shape::Box{{0.2f, 0.02f, 0.2f}},
                         .is_trigger = true,
                         .collides_with = layer_bit(marker_layer)});
    plate.add<GoldCutterPlate>();

    auto& effects = saw.add<SawEffects>();
    effects.disc = add_saw(saw);
    effects.grinding = saw.add<AudioSource>({.sound = grinding_sound(), .loops = true});
    effects.sparks =
        root.add_child("Sparks").add<Particles>({.sprites = {sprites::disc()},
                                                 .colours = {rgb(0xFFF4C0), rgb(0xFFE060), rgb(0xFFB820)},
                                                 .end_colour = rgb(0xFF7A20),
                                                 .life = {0.3f, 0.7f},
                                                 .size = {0.02f, 0.045f},
                                                 .speed = {2.5f, 6},
                                                 .direction = {0.35f, -0.1f, -1},
                                                 .spread = 50,
                                                 .gravity = {0, -7, 0},
                                                 .stretch = 0.05f,
                                                 .additive = true});
    cutter.bite_began.subscribe(effects, [&effects](Object& marker) {
        // The marker's centre lies (1.24 + 0.2) / 2 = 0.72 below its bar, so adding that gives the
        // bar's height back.
        effects.bar_height = marker.position().y + (meets_bar + parts_bar) / 2;
    });
    cutter.bite_ended.subscribe(effects, [&effects] { effects.bar_height.reset(); });
    return cutter;
}

void add_bars(Object& root, GoldCutManager& manager, const MaterialPtr& gold) {
    GoldMeshes meshes = cut_gold();
    manager.slicenormalprefab = {"Bar", [gold, mesh = make_mesh(std::move(meshes.bar))](Object& bar) {
                                     // The feed slides the model inside the bar by one slice
                                     // length, and waits for ReadyAnimation to enable it. The bar
                                     // put in its place after a cut starts unfed again, so it
                                     // looks one slice shorter and is ready for the next feed.
                                     Clip feed(feed_seconds);
                                     feed.position(
                                         add_model(bar, "Gold", mesh, gold),
                                         {{0, {}}, {feed_seconds, {slice_length, 0, 0}, Ease::InOutCubic}});
                                     bar.add<Animator>(std::move(feed)).set_enabled(false);
                                 }};
    manager.slicefallprefab = {
        "Slice", [gold, mesh = make_mesh(std::move(meshes.slice))](Object& slice) {
            auto& body = slice.add<Body>(
                {.drag = 0.7f, .angular_drag = 0.6f, .is_continuous = true, .may_sleep = false});
            // Pushes the slice off to the right and slightly up; the random part of the spin keeps
            // the falls from looking alike.
            body.velocity = {0.35f, 0.5f, 0};
            body.angular_velocity = Vec3{0, 0, -1.2f} + decoration_rng().in_sphere() * 0.7f;
            // The name and tag are what the contact handlers test: fallingsound wants "dd", and
            // GoldDestroyer wants "cutted" and then destroys the parent. The piece must therefore
            // stay a direct child of the slice.
            Object& piece = add_model(slice, "dd", mesh, gold);
            piece.tag = "cutted";
            piece.add<Collider>({.shape = shape::Hull::of(mesh->data()), .friction = 0.3f});
        }};

    const auto add_bar = [&](float y, Ref<Object>& bar, Ref<Object>& place, Ref<Object>& slice_place) {
        place = root.add_child("BarPlace", {0, y, 0});
        // The saw cuts at x = 0, so the slice starts half its length to the right of that, plus a
        // narrow gap for the blade.
        slice_place = root.add_child("SlicePlace", {slice_length / 2 + kerf, y, 0});
        bar = instantiate(manager.slicenormalprefab, place->position(), no_rotation, &root);
    };
    add_bar(bar_heights[0], manager.Gold1, manager.pos1, manager.fallpos1);
    add_bar(bar_heights[1], manager.Gold2, manager.pos2, manager.fallpos2);
    add_bar(bar_heights[2], manager.Gold3, manager.pos3, manager.fallpos3);
    manager.bars_fed.subscribe([feed = feed_sound()] { audio().play(feed); });
}

void add_landing(Object& root, GoldCutManager& manager, const MaterialPtr& gold) {
    // PlayGoldFallingSound looks for this source on the manager's own object, which is the root.
    root.add<AudioSource>();
    manager.gold = landing_sound();
    add_chute(root).add<fallingsound>();

    ParticlesDef glints = twinkles(0.45f);
    glints.colours = {palette::white, rgb(0xFFE890)};
    auto& sparkles = root.add_child("Twinkles").add<Particles>(glints);
    manager.slice_cut.subscribe(sparkles,
                                [&sparkles](Object& slice) { sparkles.emit_at(slice.position(), 6); });
    Object& catcher = add_chest(root, gold);
    catcher.add<GoldDestroyer>().caught.subscribe(sparkles,
                                                  [&sparkles, &catcher, coins = coins_sound()](Vec3 place) {
                                                      sparkles.emit_at(place + axis::up * 0.6f, 10);
                                                      // The catcher is a child of the chest, so its parent
                                                      // is what squashes when a slice lands.
                                                      punch_scale(*catcher.parent(), {0.05f, -0.07f, 0.05f});
                                                      audio().play(coins);
                                                  });
}

void add_controls(Object& root, GoldCutter& cutter) {
    Object& hud = add_hud(root);
    const Sprite looks = load_sprite("goldcutter/button");
    Image& button = add_image(hud, "StartButton",
                              {.anchor = anchor::bottom, .at = {0, button_height}, .size = Vec2{button_side}},
                              {.sprite = looks.cell(0, 2)});
    auto& control = button.object().add<GoldMechineControl>();
    control.normal = button.sprite;
    control.press = looks.cell(1, 2);
    control.StartButton = button;
    Object& hint = add_hint(hud, {.caption = "Hold to cut",
                                  .at = {0.55f, (button_height - 20) / screen().height()},
                                  .caption_height = 385,
                                  .hides_on_touch = false});
    // The hint goes when the saw first leaves a bar instead of at the first touch, because the
    // player has to keep holding to get through.
    cutter.bite_ended.subscribe(hint, hides(hint));
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {-0.1f, 1.65f, 0},
                      .pitch = 17,
                      .yaw = -33,
                      .distance = 20,
                      .keeps_in_view = {5.7f, 7.4f},
                      .bottom_margin = 290});
    add_light(root, {.towards = {0.22f, 0.66f, -0.72f}, .reach = 7, .shadow_softness = 0.025f},
              {0, 1.5f, 0.5f});
    const MaterialPtr gold = gold_material();
    add_vault(root, gold);
    add_frame(root);

    // Must be on the root, as new bars and slices become children of the manager's object.
    auto& manager = root.add<GoldCutManager>();
    GoldCutter& cutter = add_cutter(root);
    add_markers(root, manager, cutter);
    add_bars(root, manager, gold);
    add_landing(root, manager, gold);
    add_controls(root, cutter);
}

}  // namespace games::goldcutter
