/*
 * Builds the whole money gun scene: stage, gun model, stream of bills, gauge, buttons and reload
 * animation. The manager is made first and given its colours, pictures and materials, because the
 * gun and the button rows take them from it as they are built. The "Cash" object ties the running
 * parts together: while it is active, Motor spins the wheel and shakes the gun. The gauge's fill
 * is shared as well, since it sets the height of the wad. The reload clip comes last, as its
 * events refer to the reload script and the glitter.
 */
#include "games/presstoys/cashgun/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/cashgun/bills.hpp"
#include "games/presstoys/cashgun/cash_machine.hpp"
#include "games/presstoys/cashgun/models.hpp"
#include "games/presstoys/cashgun/sounds.hpp"

namespace games::cashgun {
namespace {

constexpr float scene_width = 10, camera_pitch = 18;
/// How far above the bottom of the screen the middle of the stage is seen.
constexpr float stage_rise = 5;
// wad_lands_at is a time within the reload clip. It must lie after the clip's key at 0.35, and
// 0.06 more must still come before reload_seconds, so here it can range from 0.35 to 1.04 with the
// keys in order.
constexpr float load_seconds = 7, reload_seconds = 1.1f, wad_lands_at = 0.62f;
constexpr float row_pitch = 196;
// Must be even, as the sheet of designs is cut into two columns of design_count / 2 rows, here 2
// by 5.
constexpr int design_count = 10;
constexpr Colour paints[] = {rgb(0xFF2438),   palette::sky,  palette::mint, palette::sun,  rgb(0xFF7AC0),
                             palette::orange, rgb(0x1FD6CB), rgb(0x4468FF), rgb(0xD9B8FF), rgb(0x3C3F78)};

/// The moving parts of the gun.
struct Gun {
    /// Turned by the reload; `frame` below it is shaken by the motor.
    Object& body;
    // Motor overwrites this object's position on every frame, so anything else that moves the gun
    // has to act on `body` or higher.
    Object& frame;
    // Dropped, turned and scaled by the reload clip, while Motor flattens the stack inside it. Two
    // objects keep the two scales apart.
    Object& wad;
};

/// Spins the wheel, shakes the gun and thins the wad as the load runs out.
class Motor : public Behaviour {
public:
    // These must be set before the first frame, since on_frame follows them unchecked. `running`
    // is only asked whether it is active.
    Ref<Object> running, wheel, stack;
    Ref<Image> gauge;

    void on_frame() override {
        constexpr float spin_up = 5, degrees_a_second = 900, shake = 0.035f;
        const float delta = game_time().delta();
        // The pace moves by 5 a second between 0 and 1, so the motor takes 0.2 seconds to reach
        // full speed or to stop.
        pace_ = move_towards(pace_, running->is_active() ? 1.0f : 0.0f, spin_up * delta);
        // A half-full gauge gives a height of 0.3 + 0.7 * 0.5 = 0.65. Even at zero, 0.3 of the
        // stack stays in view.
        stack->set_local_scale({1, blend(0.3f, 1.0f, gauge->fill), 1});
        // Two and a half turns a second at full pace.
        wheel->rotate_by({0, 0, -degrees_a_second * pace_ * delta});
        // The position is set outright and not added to, so the shake cannot drift. The fixed part
        // is a recoil of 0.14 back along x. Scaling both by the pace brings the frame to exactly
        // zero when the motor stops.
        object().set_local_position((decoration_rng().in_sphere() * shake - axis::right * 0.14f) * pace_);
    }

private:
    float pace_ = 0;
};

SpriteRenderer& add_stage(Object& root) {
    const float half_height = size_for_width(scene_width);
    const Vec3 screen_up = euler(camera_pitch, 0, 0) * axis::up;
    // The target lies half_height - stage_rise from the origin along the screen's own up
    // direction. The bottom edge is half_height below the target, which leaves the origin 5 units
    // above that edge whatever the screen's shape.
    Camera& camera = add_camera(root, {.target = screen_up * (half_height - stage_rise),
                                       .pitch = camera_pitch,
                                       .orthographic = true,
                                       .backdrop_bottom = palette::mist});
    add_light(root, {.towards = {-0.25f, 0.72f, -0.65f}, .intensity = 1.25f, .reach = 9}, {0, 1, 0});
    add_shadow_catcher(root, {scene_width, 10});
    // The sprite hangs from the camera with its pivot on its lower edge, so -half_height puts that
    // edge on the bottom of the screen.
    return add_sprite(camera.object(), "Stage",
                      {.sprite = load_sprite("cashgun/stage").with_pivot({0.5f, 0}),
                       .size = {scene_width, 0},
                       .order = -2000},
                      {0, -half_height, 60});
}

void add_stream(Object& root, Object& frame, cashMachineScript& manager, const MeshPtr& bill) {
    Object& muzzle = frame.add_child("Cash", muzzle_place);
    // Starts inactive, so Motor stays at rest until this object is activated.
    muzzle.set_active(false);
    auto& stream = muzzle.add<BillStream>();
    stream.mesh = bill;
    stream.material = manager.currency_mat;
    // Hangs from the root, so what is placed under it does not take on the turn, scale and shake
    // of the gun.
    stream.air = root.add_child("Air");
    // Grows with the view, so that bills cross a tall screen about as quickly as a short one: a
    // half height of 10 gives 17.5 units a second.
    stream.launch_speed = 1.75f * size_for_width(scene_width);
    manager.cash = muzzle;

    Object& whirr = frame.add_child("Whirr");
    // Activating this object later is what starts the loop, through plays_on_enable.
    whirr.set_active(false);
    manager.moneysource =
        whirr.add<AudioSource>({.sound = whirr_sound(), .loops = true, .plays_on_enable = true});
}

Gun add_gun(Object& root, cashMachineScript& manager, Image& gauge) {
    // The muzzle leans towards the player, which is what makes it follow the finger.
    Object& mount = manager.object().add_child("Mount");
    // The quarter turn acts on the model first, and look_rotation then aims the turned model.
    mount.set_local_rotation(look_rotation({-0.68f, 0.7f, -0.2f}, {0.7f, 0.62f, -0.27f}) * euler(0, -90, 0));
    Object& body = mount.add_child("Body");
    Object& frame = body.add_child("Frame");
    const MaterialPtr plastic = materials::silicone();
    const MaterialPtr brass =
        make_material({.colour = rgb(0xFFD040), .roughness = 0.2f, .softness = 1, .metal = 0.3f});
    add_model(frame, "Shell", shell_mesh(), manager.gun_materail);
    add_model(frame, "Trim", trim_mesh(), plastic);
    add_model(frame, "Brass", brass_mesh(), brass);

    const MeshPtr bill = bill_mesh();
    Object& wad = frame.add_child("Wad", hopper_place);
    Object& stack = add_model(wad, "Stack", stack_mesh(), plastic);
    // As a child of the stack, the top bill sinks with it when Motor flattens it. The extra 0.03
    // keeps it clear of the stack's top face.
    add_model(stack, "TopBill", bill, manager.currency_mat, {0, stack_height + 0.03f, 0})
        .set_local_scale({1, 0.1f, 1})
        .set_local_euler({0, 180, 0});
    // Has to come before the motor is wired up, because it sets manager.cash, which the motor
    // watches.
    add_stream(root, frame, manager, bill);

    auto& motor = frame.add<Motor>();
    motor.running = manager.cash;
    motor.wheel = add_model(frame, "Wheel", wheel_mesh(), brass, wheel_place);
    motor.stack = stack;
    motor.gauge = gauge;
    return {body, frame, wad};
}

/// The gun dips and a fresh wad drops in. The clip loops, so that each reload runs on to its own event.
Clip reload_clip(const Gun& gun, animationControlScript& reload, Particles& glitter) {
    // Each reload stops within this time of the loop's start, where nothing has moved yet.
    constexpr float rest = 1.1f * frame_seconds;
    const Vec3 dipped{-14, 0, -34};
    Clip clip = Clip::looping(reload_seconds);
    // Just after the rest, the wad jumps 2.6 up and shrinks to a twentieth in one step, which
    // swaps the old wad for a new one. It grows while rising to 3, then falls home by 0.62. Its
    // turn of 360 degrees ends in the pose it began with, so the loop shows no jump. The body
    // overshoots its dip by a fifth as the wad lands. The riffle waits until twice the rest, so a
    // reload that stops just after looping round does not start it again.
    clip.rotation(gun.body, {{rest, {}},
                             {0.35f, dipped, Ease::OutCubic},
                             {wad_lands_at, dipped},
                             {wad_lands_at + 0.06f, dipped * 1.2f, Ease::OutQuad},
                             {reload_seconds, {}, Ease::OutBack}})
        .position(gun.wad, {{rest, hopper_place},
                            {rest + 0.001f, hopper_place + Vec3{0, 2.6f, 0}, Ease::Step},
                            {0.35f, hopper_place + Vec3{0, 3, 0}, Ease::OutQuad},
                            {wad_lands_at, hopper_place, Ease::InCubic}})
        .rotation(gun.wad, {{rest, {}}, {0.55f, {0, 360, 0}, Ease::OutCubic}})
        .scale(gun.wad,
               {{rest, Vec3{1}}, {rest + 0.001f, Vec3{0.05f}, Ease::Step}, {0.3f, Vec3{1}, Ease::OutBack}})
        .event(2 * rest, [riffle = riffle_sound()] { audio().play(riffle); })
        .event(wad_lands_at,
               [&glitter, &wad = gun.wad, loaded = loaded_sound()] {
                   // The captured wad refers to the scene object and not to the Gun passed in, so
                   // the event stays valid once that struct has gone.
                   audio().play(loaded);
                   glitter.emit_at(wad.position() - axis::forward * 2.0f, 14);
               })
        .event(reload_seconds, action(reload, &animationControlScript::animation_event));
    return clip;
}

// The card's radius of 42 is half its height. Inside the margin of 16 the bars are 84 - 32 = 52
// high with a border of 26, so they have fully round ends too. The returned bar is the one whose
// fill stands for the load.
Image& add_gauge(Object& hud) {
    Object& card = kit::add_card(
        hud, "Gauge", {.anchor = anchor::top, .at = top_centre.at, .size = {400, 84}}, palette::white, 42);
    add_image(card, "Track", Layout::fill(16),
              {.sprite = sprites::rounded(), .colour = rgb(0xE9E0FB), .border = 26});
    return add_image(
        card, "Load", Layout::fill(16),
        {.sprite = sprites::rounded(), .colour = rgb(0x6BEB8C), .bottom_shade = rgb(0xA8D8C0), .border = 26});
}

Object& add_controls(Object& hud, cashMachineScript& manager) {
    Object& controls = add_rect(hud, "Controls", Layout::fill());
    kit::pop_in_when_shown(controls, 1.15f);
    // Both rows read their lists from the manager here, so gun_colors and cur_mats must be filled
    // by now. One swatch picture is repeated for the ten paints and told apart by its colour.
    manager.colour_buttons =
        add_item_row(controls, {.name = "Colour",
                                .pictures = std::vector(std::size(paints), load_sprite("cashgun/swatch")),
                                .colours = manager.gun_colors,
                                .locks = cashMachineScript::colour_locks,
                                .on_pick = with_item(manager, &cashMachineScript::select_color),
                                .on_lock = with_item(manager, &cashMachineScript::colorrewardedbutton)});
    manager.cash_buttons =
        add_item_row(controls, {.name = "Design",
                                .pictures = manager.cur_mats,
                                .locks = cashMachineScript::cash_locks,
                                .on_pick = with_item(manager, &cashMachineScript::currency),
                                .on_lock = with_item(manager, &cashMachineScript::cashrewardedbutton),
                                .height_above_bottom = row_pitch});
    add_hint(controls,
             {.caption = "Hold to fire. Slide to aim.", .at = {0.33f, 0.6f}, .caption_height = 490});
    return controls;
}

}  // namespace

void build(Object& root) {
    // On a short screen the gun is smaller, to leave the bills some air.
    const float gun_scale =
        blend(0.85f, 1.18f, fraction_between(Screen::min_height, 1920, screen().height()));
    // The height follows the scale, from 3.3 * 0.85 = 2.8 on the shortest screen to 3.3 * 1.18 =
    // 3.9 at a height of 1920.
    auto& manager = root.add_child("Gun", {1, 3.3f * gun_scale, -0.6f})
                        .set_local_scale(gun_scale)
                        .add<cashMachineScript>();
    manager.speedModifier = 11;
    manager.sr = add_stage(root);
    manager.currency_mat = bill_material();
    manager.gun_materail = make_material({.roughness = 0.15f, .softness = 0.6f});
    manager.gun_colors.assign(std::begin(paints), std::end(paints));
    const Sprite designs = load_sprite("cashgun/bills");
    for (int i = 0; i < design_count; ++i) manager.cur_mats.push_back(designs.cell(i, 2, design_count / 2));

    Object& hud = add_hud(root);
    Image& gauge = add_gauge(hud);
    const Gun gun = add_gun(root, manager, gauge);
    auto& glitter = root.add_child("Glitter").add<Particles>(twinkles(0.7f));
    manager.repainted.subscribe(glitter, [&glitter, &frame = gun.frame] {
        // Motor sets the frame's position and the clip moves other objects, so a punch to the
        // frame's scale clashes with neither.
        punch_scale(frame, Vec3{0.1f});
        glitter.emit_at(frame.position() - axis::forward * 2.0f, 14);
    });

    auto& reload = gun.body.add<animationControlScript>();
    reload.maxvalueofcurrency = load_seconds;
    reload.progressImage = gauge;
    // One parent holds both rows and the hint, so the script can treat them as a single object.
    reload.canvas_items = add_controls(hud, manager);
    gun.body.add<Animator>(reload_clip(gun, reload, glitter));
}

}  // namespace games::cashgun
