/*
 * Puts the axe game together: camera, light, clearing, chopping blocks, axe, flying chips and
 * score. Logs, halves and gashes are templates that build() hands to the AxeController, which
 * makes copies as the game goes on. The controller's events drive the flight of the axe and the
 * chips, so the looks hang on the rules and not the other way round. Times matter across both: the
 * swing's clip has to fit the controller's delays, and what is short-lived has to finish its
 * fading or shrinking as Destroyit removes it.
 */
#include "games/cuttoys/axe/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/axe/axe_controller.hpp"
#include "games/cuttoys/axe/clearing.hpp"
#include "games/cuttoys/axe/sounds.hpp"
#include "games/cuttoys/axe/timber.hpp"

namespace games::axe {
namespace {

/// The tops of the chopping blocks, where a miss leaves its gash.
constexpr float block_top = AxeController::ground_height - 0.006f;
// As x and z. The third is the middle one, where the axe starts.
constexpr Vec2 block_places[] = {{-1.45f, 2.4f}, {1.3f, 2.4f}, {-0.1f, 0}, {-1.45f, -2.4f}, {1.3f, -2.4f}};
/// The axe, the blocks and the logs are all turned so: the handle points to the player's right hand.
constexpr float facing = 47;
/// Taps pass through the blade and the flying halves.
constexpr int target_layer = 8;
constexpr float tap_radius = 1.55f;
constexpr float halves_seconds = 2.2f, gash_seconds = 2.5f, vanishing_seconds = 0.3f;

class Knocks : public Behaviour {
public:
    explicit Knocks(Sound sound) : sound_(std::move(sound)) {}

    void on_contact(const Contact& contact) override {
        constexpr float softest = 1.5f, hardest = 7;
        // Counts just the speed into the surface, so that sliding along it makes no noise.
        const float speed = std::abs(glm::dot(contact.relative_velocity, contact.normal));
        // Below 1.5 is silence, so a half at rest does not rattle; 3.5 plays at half volume, 7 and
        // more at full.
        if (speed > softest) audio().play(sound_, clamp01(speed / hardest));
    }

private:
    Sound sound_;
};

void add_blocks(Object& root, AxeController& game, const MaterialPtr& timber) {
    const MeshPtr mesh = make_mesh(block_mesh());
    for (const Vec2 place : block_places) {
        // The list grows at the end of each round, so the names run from Block0 to Block4.
        Object& block =
            root.add_child(fmt::format("Block{}", game.Randomplaces.size()), {place.x, block_top, place.y});
        block.set_local_euler({0, facing, 0}).layer = target_layer;
        // Turns just the wood, by an angle that depends on the place, so the blocks do not look
        // alike. The block itself keeps its facing, which a new log copies.
        add_model(block, "Wood", mesh, timber).set_local_euler({0, 70 * place.x + 50 * place.y, 0});
        // The block's origin is the middle of its top, where logs stand, so the solid hangs half
        // its height below.
        block.add<Collider>(
            {.shape = shape::Cylinder{block_radius, block_height}, .centre = {0, -block_height / 2, 0}});
        // A tap on the ground nearby counts as one on the block.
        block.add<Collider>({.shape = shape::Cylinder{tap_radius, 0.1f},
                             .centre = {0, -block_height, 0},
                             .is_trigger = true,
                             .collides_with = 0});
        game.Randomplaces.emplace_back(block);
    }
}

Template standing_log(const MaterialPtr& timber, const Sound& knock) {
    // The mesh is made once and shared by each log that the template builds.
    return {"Log", [timber, knock, mesh = make_mesh(log_mesh())](Object& log) {
                // AxeDetector knows a log by this tag.
                log.tag = "Stump";
                log.layer = target_layer;
                // A trigger, so that it does not fling the halves of the last log away.
                log.add<Collider>({.shape = shape::Cylinder{log_radius * 1.15f, log_height},
                                   .centre = {0, log_height / 2, 0},
                                   .is_trigger = true});
                // Starts small and 0.6 up, then drops into place. Only the wood moves: the
                // collider has its full size and place from the start.
                Object& wood = add_model(log, "Wood", mesh, timber, {0, 0.6f, 0}).set_local_scale(0.3f);
                const auto land = [&wood, knock] {
                    punch_scale(wood, {0.12f, -0.16f, 0.12f});
                    audio().play(knock, 0.8f, 0.8f);
                };
                scale_to(wood, Vec3{1}, {.seconds = 0.13f});
                move_local_to(wood, {}, {.seconds = 0.17f, .ease = Ease::InQuad, .then = land});
            }};
}

Template split_halves(const MaterialPtr& timber, const Sound& knock) {
    MeshHalves cut = split_log();
    const std::array halves{make_mesh(std::move(cut.negative)), make_mesh(std::move(cut.positive))};
    return {
        "SplitLog", [timber, knock, halves](Object& log) {
            log.add<Destroyit>(halves_seconds);
            // The first mesh is the negative half and flies to -1; the end of the loop turns the
            // side for the second.
            for (float side = -1; const MeshPtr& mesh : halves) {
                // The half's origin is set at the middle of its mesh, so that it tumbles and
                // shrinks about itself. The wood is shifted back by as much, which leaves it where
                // it was in the log.
                const Vec3 middle = mesh->bounds().centre();
                Object& half = log.add_child("Half", middle + Vec3{0, 0.02f, side * 0.03f});
                Object& wood = add_model(half, "Wood", mesh, timber, -middle);
                wood.add<Collider>({.shape = shape::Hull::of(mesh->data()), .bounce = 0.3f});
                half.add<Knocks>(knock);
                auto& body = half.add<Body>({.drag = 0.3f, .angular_drag = 1.2f, .max_angular_speed = 12});
                // Looks draw from their own numbers, not from the rng() that picks the next block.
                Random& random = decoration_rng();
                const Quat turn = euler(0, facing + random.between(0, 35), 0);
                // Thrown upwards and out to its own side, in the direction that the log faces give
                // or take a random turn of up to 35 degrees.
                body.velocity = turn * Vec3{0, random.between(2.2f, 3.2f), side * random.between(1.7f, 2.2f)};
                body.angular_velocity = turn * Vec3{side * random.between(4, 6.5f), random.between(-2, 2), 0};
                // Shrinks from 1.9 s to 2.2 s, when Destroyit takes the log away.
                scale_to(half, Vec3{0.05f},
                         {.seconds = vanishing_seconds,
                          .ease = Ease::InBack,
                          .delay = halves_seconds - vanishing_seconds});
                side = 1;
            }
        }};
}

Template gash() {
    return {"Gash", [picture = load_sprite("axe/gash")](Object& mark) {
                mark.add<Destroyit>(gash_seconds);
                add_sprite(mark, "Picture", {.sprite = picture, .size = {1, 0}})
                    .object()
                    .set_local_euler({90, 0, 0});
                // Fades over its last second, from 1.5 s to 2.5 s.
                fade_to(mark, 0, {.seconds = 1, .delay = gash_seconds - 1});
            }};
}

/// The edge meets a log after about 0.24 s, and the block just as a miss is heard.
Clip swing(Object& grip) {
    // With the grip unturned, this puts the edge right at the carrier's origin and 0.08 below it,
    // a little way into the block's top.
    const Vec3 struck = -grip_to_edge - Vec3{0, 0.08f, 0}, ready = struck + Vec3{-0.15f, 0.85f, 0},
               drawn = ready + Vec3{0, 0.3f, 0};
    const Vec3 ready_turn{0, 0, -38}, drawn_turn{0, 0, -72};
    // Just shorter than the controller's swing of 0.5 s, so the axe is back at rest before the
    // next tap counts.
    Clip clip(0.49f);
    // Drawn back until 0.13 s, down by 0.28 s, held in the wood until 0.33 s, then up again to
    // where it began.
    clip.position(grip, {{0, ready},
                         {0.13f, drawn, Ease::OutQuad},
                         {0.28f, struck, Ease::InCubic},
                         {0.33f, struck},
                         {0.49f, ready, Ease::OutCubic}})
        .rotation(grip, {{0, ready_turn},
                         {0.13f, drawn_turn, Ease::OutQuad},
                         {0.28f, {}, Ease::InCubic},
                         {0.33f, {}},
                         {0.49f, ready_turn, Ease::OutCubic}});
    // The animator is off until the first swing, so the resting pose, equal to the first and last
    // keys, is set by hand.
    grip.set_local_position(ready).set_local_euler(ready_turn);
    return clip;
}

void add_axe(Object& root, AxeController& game) {
    Object& axe = root.add_child("Axe", {block_places[2].x, block_top, block_places[2].y})
                      .set_local_euler({0, facing, 0});
    // Three nested objects keep three movements apart: the controller places the axe, the flight
    // moves the carrier and the clip moves the grip.
    Object& carrier = axe.add_child("Carrier");
    Object& grip = add_model(carrier, "Grip", axe_mesh(), materials::gloss());
    // The box is 0.4 high and centred 0.2 above the edge, so its lower side lies on the edge.
    Object& blade = grip.add_child("Blade", grip_to_edge + Vec3{0, 0.2f, 0});
    blade.add<Body>({.is_kinematic = true});
    blade.add<Collider>({.shape = shape::Box{{0.6f, 0.4f, 0.1f}}, .is_trigger = true});
    blade.add<AxeDetector>();

    game.Axe = axe;
    game.AxeAnimation = axe.add<Animator>(swing(grip));
    game.AxeAnimation->set_enabled(false);
    // It is seen to fly over while it is drawn back, well above any log.
    game.swung.subscribe(carrier, [&carrier, swish = swish_sound()](Vec3 from) {
        // The axe has already jumped to its target, so the carrier is put back where the axe was
        // and glides to its own zero, which is the new place.
        move_local_to(carrier.set_position(from), {}, {.seconds = 0.15f});
        audio().play(swish);
    });
}

void add_chips(Object& root, AxeController& game) {
    auto& chips =
        root.add_child("Chips").add<Particles>({.mesh = make_mesh(solids::rounded_box({1, 0.18f, 0.42f}, 0)),
                                                .material = materials::silicone(),
                                                .colours = {rgb(0xFFE6B4), rgb(0xF8CC88), rgb(0xB4703C)},
                                                .life = {0.6f, 1},
                                                .size = {0.1f, 0.26f},
                                                .speed = {2.5f, 5.5f},
                                                .spread = 65,
                                                .area = Vec3{0.3f},
                                                .gravity = {0, -13, 0},
                                                .spin = {300, 900}});
    // A split throws 30 chips from near the top of the log; a miss throws 6 from the mark.
    game.split.subscribe(chips,
                         [&chips](Vec3 foot) { chips.emit_at(foot + axis::up * log_height * 0.8f, 30); });
    game.missed.subscribe(chips, [&chips](Vec3 mark) { chips.emit_at(mark, 6); });
}

}  // namespace

void build(Object& root) {
    add_camera(root,
               {.target = {0.12f, -0.35f, 0.4f}, .pitch = 38, .distance = 22, .keeps_in_view = {6.1f, 7.6f}});
    add_light(root, {.towards = {-0.45f, 0.8f, -0.4f}, .reach = 9, .shadow_softness = 0.02f}, {0, -1, 1.5f});
    const MaterialPtr timber = timber_material();
    // The ground lies one block height below the tops, so that the blocks stand on it.
    add_clearing(root, block_top - block_height, timber);

    auto& game = root.add<AxeController>();
    const Sound knock = knock_sound();
    // Leaves the ground, the plants and the halves out of the pick.
    game.tappable = layer_bit(target_layer);
    game.logPrefab = standing_log(timber, knock);
    game.Cuttedlog = split_halves(timber, knock);
    game.hitgroundPrefab = gash();
    game.Soundsource = root.add<AudioSource>();
    game.AxeCuttingClips = splitting_sounds();
    game.AxeMissClip = thud_sound();
    // on_start() picks a block and copies logPrefab, so the blocks and templates have to be in
    // place before it runs.
    add_blocks(root, game, timber);
    add_axe(root, game);
    add_chips(root, game);

    Object& hud = add_hud(root);
    // PlaceCuttedlog() writes the score here.
    game.ScoreText = add_counter(
        hud, "Score",
        portrait([] { return log_mesh(); }, {.turn = {-35, 0, -20}, .texture = timber->texture, .gloss = 0}));
    add_hint(hud, {.caption = "Tap the log to split it", .shows_hand = false, .caption_height = 150});
}

}  // namespace games::axe
