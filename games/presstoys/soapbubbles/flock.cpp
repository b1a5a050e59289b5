#include "games/presstoys/soapbubbles/flock.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::soapbubbles {
namespace {

constexpr float camera_distance = 10, burst_seconds = 1.4f;

float draw_from(Span span) {
    return rng().between(span.low, span.high);
}

float scene_height() {
    return 2 * size_for_width(scene_width);
}

/// Carries its bubble up on a wandering breeze, and round again once it has left the screen.
class Rise : public Behaviour {
public:
    Rise(float speed, float exit_height) : speed_(speed), exit_height_(exit_height) {}

    void on_frame() override {
        const float delta = game_time().delta();
        phase_ += pace_ * delta;
        Vec3 position = object().position();
        // An updraught along the floor refills the screen as fast as a finger can empty it.
        const float lift = updraught * smooth_step(scene_floor + 2, scene_floor - 1, position.y);
        position += Vec3{std::cos(phase_) * sway, speed_ * (1 + lift), 0} * delta;
        object().set_position(position).set_local_euler({0, 0, -std::cos(phase_) * lean});
        if (position.y > exit_height_) object().get<ScriptBubble>().restart_below();
    }

private:
    static constexpr float sway = 0.22f, lean = 7, updraught = 4;

    float speed_;
    float exit_height_;
    float phase_ = rng().between(0, tau);
    float pace_ = rng().between(0.7f, 1.3f);
};

/// These two steps never fall into a pattern, and so scatter the first screenful evenly.
Vec3 first_place(int index) {
    const float across = wrap(static_cast<float>(index) * 0.7549f, 1);
    const float up = wrap(static_cast<float>(index) * 0.5698f, 1);
    return {blend(-1.0f, 1.0f, across) * ScriptBubble::restart_reach,
            scene_floor + 0.3f + up * scene_height(), 0};
}

void add_floater(Object& flock, const FlockDef& def, int index, int count) {
    // Later ones are larger and in front, which is also the order in which a touch finds them.
    const float nearness = static_cast<float>(index) / static_cast<float>(count - 1);
    const float radius = blend(def.radius.low, def.radius.high, nearness * nearness);
    Object& floater = flock.add_child(fmt::format("{}{}", def.name, index), first_place(index));
    floater.set_local_scale(radius);
    floater.add<SortingGroup>(flock_order + index);
    floater.add<Collider2D>({.shape = shape::Circle{1.05f}, .is_trigger = true});
    floater.add<Rise>(draw_from(def.rise_speed), scene_floor + scene_height() + 3 * radius);
    auto& script = floater.add<ScriptBubble>();
    script.AnimationSpeed = draw_from(def.pulse_speed);
    def.dress(script, index);
}

Template burst_template(const ParticlesDef& particles) {
    return {"Burst", [particles](Object& burst) {
                burst.add<DestroyitAfterInterval>(burst_seconds);
                // A burst is made in the camera's own plane, where nothing shows.
                burst.add_child("Spray", {0, 0, camera_distance}).add<Particles>(particles);
            }};
}

}  // namespace

SpriteRenderer& add_full_width(Object& root, std::string name, const Sprite& picture, int order) {
    return add_sprite(root, std::move(name),
                      {.sprite = picture.with_pivot({0.5f, 0}), .size = {scene_width, 0}, .order = order},
                      {0, scene_floor, 0});
}

void add_flock(Object& root, const FlockDef& def) {
    add_camera(root, {.target = {0, scene_floor + scene_height() / 2, 0},
                      .distance = camera_distance,
                      .orthographic = true,
                      .backdrop_bottom = palette::mist});
    auto& manager = root.add<ManageBubble>();
    manager.Adjuster = add_full_width(root, "Backdrop", load_sprite(def.backdrop), backdrop_order);
    manager.Bsound = root.add<AudioSource>({.sound = def.pop});
    manager.pts = burst_template(def.burst);

    Object& flock = root.add_child("Flock");
    const int count = round_to_int(def.density * scene_height());
    for (int i = 0; i < count; ++i) add_floater(flock, def, i, count);
    add_hint(add_hud(root), {.caption = "Tap or swipe to pop", .shows_hand = false, .caption_height = 90});
}

}  // namespace games::soapbubbles
