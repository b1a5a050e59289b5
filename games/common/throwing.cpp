/*
 * Moves a ball through two collision states, waiting on a hidden shelf and then loose in the
 * scene, and supplies the sounds and the hint around the throw. A dressed ball starts in the
 * waiting layer, and the thrower's ball_thrown event releases it. The press answer looks up the
 * child that the dressing step created, so the balls of a thrower set up here must have been
 * dressed first.
 */
#include "games/common/throwing.hpp"

#include "games/common/hud.hpp"

namespace games::throwing {
namespace {

constexpr int loose_layer = 0, waiting_layer = 8, shelf_layer = 9;

Sound grip_sound() {
    return synthesise({.seconds = 0.1f, .takes = 3, .level = 0.45f}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(330, 0.1f), .to_hz = 190, .glide = 0.02f, .decay = 0.07f});
        wave.hiss({.hz = 1500, .gain = 0.35f, .decay = 0.03f});
    });
}

}  // namespace

MeshRenderer& dress_ball(Object& ball, float radius, MeshPtr mesh, MaterialPtr material) {
    ball.layer = waiting_layer;
    ball.add<Collider>({.shape = shape::Sphere{radius}, .collides_with = layer_bit(shelf_layer)});
    // "Look" and "Model" are separate objects so that the press can punch the scale of the one
    // while the other is still growing from 0.2 to 1.
    Object& model = add_model(ball.add_child("Look"), "Model", std::move(mesh), std::move(material));
    scale_to(model.set_local_scale(0.2f), Vec3{1}, {.seconds = 0.3f, .ease = Ease::OutBack});
    return model.get<MeshRenderer>();
}

// The mask now includes the shelf's layer, but the shelf accepts only waiting balls. It is the
// change of layer that lets the ball drop past it.
void let_loose(Object& ball) {
    ball.layer = loose_layer;
    ball.get<Collider>().set_collides_with(all_layers);
}

void add_shot_point(Object& root, FlickThrow& thrower, Vec3 position, float ball_radius) {
    // The roll-in counts from the point's local position, which must therefore be zero.
    Object& shelf = root.add_child("Shelf", position);
    shelf.layer = shelf_layer;
    // Taking the box as 1 high, its top lies one ball radius below the shot point, so a resting
    // ball is centred on that point. A radius of 0.3 puts the centre at -0.8 and the top at -0.3.
    shelf.add<Collider>({.shape = shape::Box{{2, 1, 4}},
                         .centre = {0, -ball_radius - 0.5f, 0},
                         .collides_with = layer_bit(waiting_layer)});
    thrower.shotPoint = shelf.add_child("ShotPoint");
    thrower.parentobj = root.add_child("Balls");
    // The sound is made once and kept by the handler, so a press only plays it.
    thrower.ball_pressed.subscribe([grip = grip_sound()](Object& ball) {
        punch_scale(*ball.find("Look"), {0.12f, -0.1f, 0.12f}, 0.35f);
        audio().play(grip);
    });
    thrower.ball_thrown.subscribe(let_loose);
}

void add_flick_hint(Object& hud, FlickThrow& thrower, std::string caption, float caption_height) {
    constexpr float flick_length = 0.26f;
    Object& holder = add_rect(hud, "FlickHint", Layout::fill());
    // The camera is fitted to the screen only once the scene is awake.
    thrower.call_after(0, [&holder, &thrower, caption = std::move(caption), caption_height] {
        // Dividing pixels by the screen size gives the fractions that the hint is placed by: 540
        // of 1080 becomes 0.5.
        const Vec2 from =
            Vec2(thrower.cameraForShooter->world_to_screen(thrower.shotPoint->position())) / screen().size();
        world().build([&] {
            add_hint(holder, {.caption = caption,
                              .at = from,
                              .to = from + Vec2{0, flick_length},
                              .caption_height = caption_height,
                              .hides_on_touch = false});
        });
    });
    // The holder exists at once, though the hint inside it is built later, so this can be
    // subscribed right away. A touch that ends without a throw leaves the hint showing.
    thrower.ball_thrown.subscribe(holder, [&holder](Object&) { holder.set_active(false); });
}

Sound whoosh_sound(float hz) {
    return synthesise({.seconds = 0.5f, .takes = 3, .level = 0.5f}, [hz](Wave& wave) {
        wave.hiss({.at = 0.02f,
                   .hz = wave.vary(hz * 2, 0.15f),
                   .to_hz = hz * 0.6f,
                   .resonance = 1.6f,
                   .attack = 0.07f,
                   .decay = 0.4f});
        wave.filter(Filter::LowPass, hz * 4);
    });
}

void KnockSound::on_contact(const Contact& contact) {
    constexpr float faintest = 0.08f, shortest_gap = 0.07f;
    // Only the speed along the contact normal counts, so sliding along a surface is quiet. With a
    // loudest speed of 10, a normal speed of 4 gives 0.4, and anything under 0.8 is ignored.
    const float strength =
        clamp01(std::abs(glm::dot(contact.relative_velocity, contact.normal)) / loudest_speed_);
    // A contact dropped here does not prolong the quiet time, so a run of faint touches cannot
    // mute a hard knock.
    if (strength < faintest || game_time().now() < quiet_until_) return;
    quiet_until_ = game_time().now() + shortest_gap;
    audio().play(sound_, strength);
    knocked.raise(strength);
}

}  // namespace games::throwing
