#include "games/ballgames/cornpipe/scene.hpp"

#include "games/ballgames/cornpipe/camera_rig.hpp"
#include "games/ballgames/cornpipe/cob.hpp"
#include "games/ballgames/cornpipe/corn_pipe_manager.hpp"
#include "games/ballgames/cornpipe/corn_ring_controller.hpp"
#include "games/ballgames/cornpipe/sounds.hpp"
#include "games/ballgames/cornpipe/track.hpp"
#include "games/common/hud.hpp"
#include "games/common/sounds.hpp"
#include "games/common/view.hpp"

namespace games::cornpipe {
namespace {

/// The sky that the ring climbs through: clouds all the way up the longest track.
constexpr float sky_height = 300;
constexpr int cloud_count = 34, far_cloud_count = 24;

Template track_template() {
    const Look look = make_cob_look();
    return {"Track", [segments = segment_templates(look), finish = finish_template(look),
                      kernel = kernel_template(look)](Object& track) {
                auto& builder = track.add<PipeGenerator>();
                builder.pipePrefabs = segments;
                builder.finishPipe = finish;
                builder.selectedProp = kernel;
                builder.pipeLength = cob::segment_height;
            }};
}

Template pool_template() {
    return {"KernelPool", [](Object& pool) { pool.add<PropPool>(); }};
}

Object& add_ring(Object& root, CornRingController*& controller) {
    Object& ring = root.add_child("Ring");
    ring.add<Body>({.is_kinematic = true, .may_sleep = false});
    ring.add<Collider>({.shape = shape::Cylinder{2.0f, 0.1f}, .is_trigger = true});
    add_cutter(ring);
    controller = &ring.add<CornRingController>();
    controller->cutterAnim = ring.child(0).get<Animator>();
    controller->cutter = ring.child(0);
    controller->cutParticles = ring.add_child("Chips").add<Particles>({
        .sprites = {sprites::disc()},
        .colours = {rgb(0xFFD23F), rgb(0xFFE680), rgb(0xFFF6D0)},
        .burst = 26,
        .plays_on_enable = false,
        .life = {0.25f, 0.5f},
        .size = {0.08f, 0.18f},
        .speed = {3, 7},
        .direction = {0, 1, 0},
        .spread = 100,
        .gravity = {0, -12, 0},
        .order = 40,
    });
    return ring;
}

void add_camera_rig(Object& root, Object& ring) {
    Object& rig = root.add_child("CameraRig");
    Camera& camera = add_camera(rig, {.target = {0, 3.4f, 0},
                                      .pitch = 9,
                                      .distance = 20,
                                      .keeps_in_view = {6.2f, 10.5f},
                                      .backdrop_top = rgb(0x7CC8F5),
                                      .backdrop_bottom = rgb(0xFFF0D2)});
    camera.object().add<CameraShake>();
    rig.add<CameraFollow>().target = ring;
    add_light(rig, {.towards = {-0.5f, 0.55f, -0.65f}, .intensity = 1.05f, .reach = 12}, {0, 3, 0});
}

void add_sky(Object& root) {
    const Sprite cloud = load_sprite("cornpipe/cloud");
    Object& sky = root.add_child("Sky");
    for (int i = 0; i < cloud_count; ++i) {
        const float height = sky_height * static_cast<float>(i) / cloud_count + rng().between(-3, 3);
        const float side = (i % 2 ? 1.0f : -1.0f) * rng().between(4, 11);
        add_sprite(sky, "Cloud",
                   {.sprite = cloud, .size = Vec2{9, 4.5f} * rng().between(0.8f, 1.4f), .order = -50},
                   {side, height, 30});
    }
    // A fainter layer far behind, which drifts by more slowly. It leaves the game's random numbers
    // alone, so that every round keeps the track it had.
    for (int i = 0; i < far_cloud_count; ++i) {
        const float height = sky_height * (static_cast<float>(i) + hash01(i, 1)) / far_cloud_count;
        const float side = (i % 2 ? -1.0f : 1.0f) * blend(6, 20, hash01(i, 2));
        add_sprite(sky, "FarCloud",
                   {.sprite = cloud,
                    .size = Vec2{8, 4} * blend(0.8f, 1.3f, hash01(i, 3)),
                    .order = -50,
                    .colour = rgb(0xFFFFFF, 0.7f)},
                   {side, height * 1.6f, 90});
    }
}

/// Keeps the hills, which are the bottom of the sky's picture drawn apart, where that picture has
/// them: the sky's picture is as wide as the screen and centred on it, whatever the screen's height.
class OnTheSkyline : public Behaviour {
public:
    static constexpr Vec2 sky_picture{540, 1260};

    void on_late_frame() override {
        const float scale = screen().width() / sky_picture.x;
        const float below_screen = (sky_picture.y * scale - screen().height()) / 2;
        object().set_local_position({0, -below_screen, 0});
    }

private:
    void on_create() override { on_late_frame(); }
};

/// The sky far behind, and the farm's hills in front of the clouds, which sink behind them as the
/// ring climbs. The hills are a picture of their own, of only the bottom of the sky's, so that the
/// screen above them is not blended twice.
void add_farm(Object& root) {
    constexpr int hills_order = -40;
    constexpr float hills_height = 500;
    add_backdrop(root, load_sprite("cornpipe/sky"));
    Object& canvas = add_canvas(root, "Hills", {.order = hills_order, .overlaid = false});
    const float scale = screen().width() / OnTheSkyline::sky_picture.x;
    add_image(canvas, "Picture",
              {.anchor = anchor::bottom,
               .size = Vec2{OnTheSkyline::sky_picture.x, hills_height} * scale,
               .pivot = {0.5f, 0}},
              {.sprite = load_sprite("cornpipe/hills")})
        .object()
        .add<OnTheSkyline>();
}

Object& add_banner(Object& hud, std::string name, std::string words, Colour colour) {
    Object& card = kit::add_card(hud, std::move(name), {.at = {0, 260}, .size = {620, 190}}, colour, 95);
    add_text(card, "Words", {}, std::move(words), {.size = 88, .colour = palette::white});
    kit::pop_in_when_shown(card, 0.6f);
    card.set_active(false);
    return card;
}

void add_controls(Object& root, CornPipeManager& game) {
    Object& hud = add_hud(root);
    game.noofgameswin = add_counter(hud, "Wins", load_sprite("cornpipe/corn"));
    game.tryagain = add_banner(hud, "TryAgain", "Try again", palette::coral);
    game.wintext = add_banner(hud, "WellDone", "Well done!", palette::mint);
    game.loading = add_loading_cover(hud, rgb(0xFFF0D2));
    add_hint(hud, {.caption = "Hold to cut the corn. Let go at the red rings.", .at = {0.5f, 0.3f}});
}

}  // namespace

void build(Object& root) {
    auto& game = root.add<CornPipeManager>();
    game.maingame = root.add_child("Track");
    game.pipegenerator = track_template();
    game.pipeprop = pool_template();
    CornRingController* controller = nullptr;
    Object& ring = add_ring(root, controller);
    game.player = *controller;
    add_camera_rig(root, ring);
    add_farm(root);
    add_sky(root);

    game.collectsource = root.add<AudioSource>({.volume = 0.8f});
    game.collectclip = crunch_sound();
    game.winsource = root.add<AudioSource>({.sound = win_sound()});
    game.losesource = root.add<AudioSource>({.sound = clank_sound()});
    add_controls(root, game);
}

}  // namespace games::cornpipe
