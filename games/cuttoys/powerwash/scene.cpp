/*
 * Lays out the washing game and wires its parts together, leaving the washing itself to
 * SuperWashManager, Cleaner and PlayerController. The camera, bay and turntable come first; then
 * the cleaner and the player go on one object and are handed to the manager. The gun, effects and
 * controls follow and fill in fields of these behaviours. Washables are registered as templates in
 * the same index order as the pictures in the item row. Touches go from the TouchArea to the
 * player's FingerDown and FingerUp.
 */
#include "games/cuttoys/powerwash/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/polish.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/powerwash/sounds.hpp"
#include "games/cuttoys/powerwash/super_wash_manager.hpp"
#include "games/cuttoys/powerwash/washables.hpp"

namespace games::powerwash {
namespace {

constexpr Vec3 look_at{0, 1.25f, 0};
constexpr float view_pitch = 14, view_distance = 13;
/// What must fit across the screen, at the turntable.
constexpr float view_width = 5.2f;
/// Degrees a second, so that the water reaches every side.
constexpr float turntable_speed = 26;

class Spins : public Behaviour {
public:
    explicit Spins(float degrees_a_second) : speed_(degrees_a_second) {}

    // Scaled by the frame's time, so the speed does not depend on the frame rate. At 26 degrees a
    // second a full turn takes about 13.8 seconds.
    void on_frame() override { object().rotate_by({0, speed_ * game_time().delta(), 0}); }

private:
    float speed_;
};

/// The field of view at which `view_width` fills the screen's width.
float fitting_fov() {
    // Half of 5.2 over 13 is 0.2, the slope from the eye to the screen's side. Height over width
    // turns it into the slope to the top, so a screen twice as high as it is wide gets 2
    // atan(0.4), about 43.6 degrees.
    const float half_width = std::tan(std::atan(view_width / 2 / view_distance));
    return 2 * to_degrees(std::atan(half_width * screen().height() / screen().width()));
}

Camera& add_view(Object& root) {
    const Quat aim = euler(view_pitch, 0, 0);
    // Stepping back along the aim keeps look_at in the middle of the screen. A pitch of 14 and a
    // distance of 13 put the camera about 4.4 high and 12.6 back.
    Object& rig =
        root.add_child("CameraRig", look_at - aim * axis::forward * view_distance).set_local_rotation(aim);
    auto& camera = rig.add_child("Camera").add<Camera>(
        {.backdrop_top = rgb(0xC4E8FF), .backdrop_bottom = rgb(0xEAF6FF)});
    camera.field_of_view = fitting_fov();
    return camera;
}

void add_wash_bay(Object& root) {
    // The 15 by 9 tiles are merged into one mesh, each 0.96 wide on a grid of 1, which leaves
    // joints of 0.04. The chequer holds left of the middle too: -7 + 0 leaves a remainder of -1,
    // which is not 0 and so takes the second shade.
    MeshData wall;
    for (int x = -7; x <= 7; ++x)
        for (int y = 0; y < 9; ++y)
            wall.append(
                solids::rounded_box({0.96f, 0.96f, 0.12f}, 0.06f, 2)
                    .move({static_cast<float>(x), 0.5f + static_cast<float>(y), 0})
                    .paint(y == 2 ? rgb(0x7FD0F5) : ((x + y) % 2 == 0 ? rgb(0xE4F6FF) : rgb(0xF6FCFF))));
    Object& backdrop = add_model(root, "Wall", std::move(wall), materials::gloss(), {0, 0, 4.5f});
    // Whatever the water misses lands here.
    backdrop.add<Collider>({.shape = shape::Box{{16, 10, 0.2f}}, .centre = {0, 4.5f, 0}});

    MeshData floor = solids::ground({30, 30});
    floor.map_box(2);
    // The box is 1 thick and centred half a unit down, so its top is at 0, level with the floor.
    add_model(root, "Floor", std::move(floor), materials::satin(rgb(0xD8DCEC), textures::stone()))
        .add<Collider>({.shape = shape::Box{{30, 1, 30}}, .centre = {0, -0.5f, 0}});
    MeshData drain = solids::cylinder(0.5f, 0.02f, 0, 24).paint(rgb(0x9AA2C0));
    for (int i = -2; i <= 2; ++i)
        drain.append(solids::rounded_box({0.7f, 0.03f, 0.06f}, 0.01f)
                         .move({0, 0.02f, 0.14f * static_cast<float>(i)})
                         .paint(rgb(0x6A7090)));
    add_model(root, "Drain", std::move(drain), materials::metal(), {2.2f, 0, 1.6f});
    // A bucket with a sponge, and a coiled hose.
    MeshData bucket =
        solids::lathe({{0, 0}, {0.45f, 0}, {0.55f, 0.8f}, {0.5f, 0.82f}, {0, 0.1f}}, 28).paint(palette::sun);
    bucket.append(solids::torus(0.5f, 0.03f, 28, 6).move({0, 0.8f, 0}).paint(palette::orange));
    bucket.append(
        solids::rounded_box({0.5f, 0.25f, 0.35f}, 0.1f).move({0.05f, 0.85f, 0}).paint(palette::sky));
    add_model(root, "Bucket", std::move(bucket).occlude_base(0.2f), materials::gloss(), {-2.6f, 0, 2.4f});
    MeshData hose;
    // Each ring is narrower and 0.12 higher than the last, while the tube is 0.14 thick, so the
    // coils touch.
    for (int i = 0; i < 3; ++i)
        hose.append(solids::torus(0.55f - 0.08f * i, 0.07f, 32, 8).move({0, 0.07f + 0.12f * i, 0}));
    add_model(root, "Hose", std::move(hose).paint(palette::mint), materials::silicone(), {2.7f, 0, 3.2f});
}

Object& add_turntable(Object& root) {
    // The disc's top is at the table's own zero, and the table is raised by the disc's thickness
    // of 0.22. The disc so rests on the floor, and an object placed at zero stands on it.
    MeshData stand = solids::cylinder(1.95f, 0.22f, 0.08f, 56).move({0, -0.11f, 0}).paint(rgb(0xFFF4FA));
    stand.append(solids::torus(1.95f, 0.05f, 56, 8).paint(palette::coral));
    Object& table = root.add_child("Turntable", {0, 0.22f, 0});
    add_model(table, "Disc", std::move(stand), materials::gloss());
    table.add<Spins>(turntable_speed);
    // Washables go under this child, so they turn with the table.
    return table.add_child("Object");
}

MeshData wand() {
    MeshData gun = solids::rounded_box({0.3f, 0.5f, 0.7f}, 0.12f).move({0, -0.1f, -0.2f}).paint(palette::sun);
    gun.append(solids::rounded_box({0.22f, 0.6f, 0.26f}, 0.1f)
                   .turn(Vec3{20, 0, 0})
                   .move({0, -0.5f, -0.4f})
                   .paint(rgb(0x3A3C62)));
    // Barrel and tip are made upright and turned to lie along z. The barrel ends at 2.2 and the
    // tip runs from 2.1 to 2.42, which is where add_gun puts ShootPoint, so change these together.
    gun.append(
        solids::cylinder(0.05f, 2.2f, 0, 12).turn(Vec3{90, 0, 0}).move({0, 0, 1.1f}).paint(rgb(0xDDE2F4)));
    gun.append(solids::lathe({{0.09f, 0}, {0.07f, 0.3f}, {0.04f, 0.32f}}, 14)
                   .turn(Vec3{90, 0, 0})
                   .move({0, 0, 2.1f})
                   .paint(palette::coral));
    return gun;
}

void add_gun(Object& root, PlayerController& player, const Camera& camera) {
    const Object& eye = camera.object();
    // Measured along the camera's own axes, so a change of pitch or distance leaves the gun in the
    // same lower right part of the view.
    const Vec3 at = eye.position() + eye.right() * 0.95f - eye.up() * 1.05f + eye.forward() * 4.2f;
    Object& gun = root.add_child("WaterGun", at);
    gun.look_at(look_at);
    add_model(gun, "Wand", wand(), polished_metal());
    Object& nozzle = gun.add_child("ShootPoint", {0, 0, 2.42f});
    Object& stream = nozzle.add_child("Stream");
    // The jet starts at the nozzle and is 1 / 0.6, about 1.67, long. Scaling the stream along z
    // therefore stretches it away from the nozzle, and a scale of 0.6 makes it 1 long.
    MeshData jet = solids::cylinder(1, 1 / 0.6f, 0, 12).turn(Vec3{90, 0, 0}).move({0, 0, 0.5f / 0.6f});
    add_model(stream, "Jet", std::move(jet).scale({0.045f, 0.045f, 1}),
              materials::glass(rgb(0xDDF6FF, 0.5f)));
    stream.set_active(false);
    player.waterGun = gun;
    player.shootPoint = nozzle;
    player.waterStream = stream;
}

void add_water_effects(Object& root, PlayerController& player, Cleaner& cleaner) {
    player.splashParticles =
        root.add_child("Splash").add<Particles>({.sprites = {sprites::disc()},
                                                 .colours = {rgb(0xFFFFFF), rgb(0xCDEFFF), rgb(0x9EDCFF)},
                                                 .rate = 90,
                                                 .plays_on_enable = false,
                                                 .life = {0.25f, 0.5f},
                                                 .size = {0.04f, 0.11f},
                                                 .speed = {1.5f, 3.5f},
                                                 .direction = {0, 1, -1},
                                                 .spread = 70,
                                                 .gravity = {0, -9, 0}});
    cleaner.mudParticles =
        root.add_child("Mud").add<Particles>({.sprites = {sprites::disc()},
                                              .colours = {rgb(0x8A6642), rgb(0xA47C52), rgb(0x6E5034)},
                                              .burst = 5,
                                              .plays_on_enable = false,
                                              .life = {0.35f, 0.6f},
                                              .size = {0.05f, 0.12f},
                                              .speed = {1, 2.5f},
                                              .direction = {0, 1, -0.6f},
                                              .spread = 60,
                                              .gravity = {0, -9, 0}});
    // Both loops run from the start at no volume, so raising the volume is enough to bring them
    // in, with no restart.
    player.waterIdle =
        root.add<AudioSource>({.sound = jet_sound(), .volume = 0, .loops = true, .plays_on_enable = true});
    player.waterHit = root.add<AudioSource>(
        {.sound = splatter_sound(), .volume = 0, .loops = true, .plays_on_enable = true});
}

Template washable_template(int thing, const MaterialPtr& material) {
    return {washable_names().at(static_cast<std::size_t>(thing)), [thing, material](Object& root) {
                // The mesh is made inside the builder, so each object built gets its own. Washing
                // changes the vertex colours, and with a shared mesh the next copy would arrive
                // already washed. The collider takes the same triangles, so hits land on the
                // surface that is seen.
                const MeshPtr mesh = make_mesh(washable_mesh(thing));
                Object& model = add_model(root, "Model", mesh, material);
                model.tag = "ToClean";
                model.add<Collider>({.shape = shape::Triangles{mesh}});
            }};
}

void add_controls(Object& root, SuperWashManager& game, PlayerController& player, Cleaner& cleaner,
                  const TexturePtr& colours) {
    Object& hud = add_hud(root);
    Object& controls = add_rect(hud, "Controls", Layout::fill());
    // The touch area and the item row are under this object, so switching it off stops both
    // spraying and picking. The progress bar, confetti and hint hang from the hud and stay.
    game.allobjs = controls;
    auto& area = add_rect(controls, "TouchArea", Layout::fill()).add<TouchArea>();
    area.pressed.subscribe(player, [&player](const PointerEvent&) { player.FingerDown(); });
    area.released.subscribe(player, [&player](const PointerEvent&) { player.FingerUp(); });

    ItemRowDef row{.name = "Thing",
                   .locks = SuperWashManager::locks,
                   .on_pick = with_item(game, &SuperWashManager::selectobj),
                   .on_lock = with_item(game, &SuperWashManager::washobjectsrewardedbutton)};
    for (int thing = 0; thing < static_cast<int>(washable_names().size()); ++thing)
        row.pictures.push_back(portrait([thing] { return washable_picture(thing); },
                                        {.turn = {-18, 30, 0}, .texture = colours, .gloss = 0.5f}));
    game.selectors = add_item_row(controls, std::move(row));

    Object& bar = kit::add_card(
        hud, "Progress", {.anchor = anchor::top, .at = {0, -kit::hub_bar_height - 60}, .size = {560, 56}},
        palette::white, 28);
    add_image(bar, "Track", {.size = {520, 24}},
              {.sprite = sprites::rounded(), .colour = rgb(0xE4ECF8), .border = 12});
    cleaner.filledimage =
        add_image(bar, "Fill", {.size = {520, 24}},
                  {.sprite = sprites::rounded(), .colour = palette::mint, .border = 12, .fill = 0});
    game.winConfetti = add_confetti(hud);
    Object& hint = add_hint(hud, {.caption = "Hold to spray the dirt away",
                                  .at = {0.45f, 0.55f},
                                  .to = Vec2{0.6f, 0.5f},
                                  .caption_height = ItemRow::height + 110,
                                  .hides_on_touch = false});
    // With hides_on_touch off, the hint goes when the touch area is pressed, so picking a thing
    // from the row does not put it away.
    area.pressed.subscribe(hint, [&hint](const PointerEvent&) { hint.set_active(false); });
}

}  // namespace

void build(Object& root) {
    Camera& camera = add_view(root);
    add_light(root, {.towards = {-0.4f, 0.85f, -0.55f}, .reach = 7, .shadow_softness = 0.03f}, {0, 1, 0});
    add_wash_bay(root);

    auto& game = root.add<SuperWashManager>();
    game.maingame = add_turntable(root);
    Object& washer = root.add_child("Washer");
    auto& cleaner = washer.add<Cleaner>();
    cleaner.cleaningRadius = 0.6f;
    auto& player = washer.add<PlayerController>();
    player.defaultFOV = camera.field_of_view;
    // Nine tenths of the fitted angle: 43.6 degrees would become about 39.2, a slightly closer
    // view.
    player.closeFOV = camera.field_of_view * 0.9f;
    game.pc = player;
    game.cs = cleaner;
    add_gun(root, player, camera);
    add_water_effects(root, player, cleaner);

    const TexturePtr colours = swatches();
    const MaterialPtr material = washable_material(colours);
    for (int thing = 0; thing < static_cast<int>(washable_names().size()); ++thing)
        game.objectsToClean.push_back(washable_template(thing, material));
    add_controls(root, game, player, cleaner, colours);
}

}  // namespace games::powerwash
