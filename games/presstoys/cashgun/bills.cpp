/*
 * Flings bills from the gun and carries each one to the floor. While it is enabled, BillStream
 * drops a new bill into the air object at a steady rate and gives it a Flutter with a starting
 * velocity. Flutter then moves the bill by itself: straight at first, then swaying and tumbling,
 * and level near the ground, until it settles, shrinks and is destroyed. The shader's ripple
 * follows the bill's height scale, so Flutter controls that too.
 */
#include "games/presstoys/cashgun/bills.hpp"

namespace games::cashgun {
namespace {

constexpr float bills_a_second = 14;
constexpr float scatter = 0.42f, lift = 0.15f;
constexpr float flying_scale = 0.8f;
constexpr float air_drag = 1.7f, sway_speed = 1.7f, sway_pace = 2.6f;
/// A draught spreads the bills over the whole stage, closing this much of the way each second.
constexpr float half_stage = 4.6f, draught = 0.9f;
/// Below this height a bill levels out.
constexpr float landing_height = 1.5f;
constexpr float lying_seconds = 3.5f, shrinking_seconds = 0.4f;

// The ripple's phase comes from the bill's place, so it flaps in flight and is still at rest.
constexpr std::string_view ripple = R"(
void displace(inout vec3 position, inout vec3 normal) {
    float phase = position.x * 2.3 + position.z * 0.9 + (a_row0.w + a_row1.w) * 2.2;
    position.y += 0.16 * sin(phase);
    normal = normalize(vec3(-0.37 * cos(phase), 1.0, -0.14 * cos(phase)));
})";

class Flutter : public Behaviour {
public:
    explicit Flutter(Vec3 velocity) : velocity_(velocity) {}

    void on_frame() override {
        const float delta = game_time().delta();
        age_ += delta;
        Vec3 place = object().position();
        // The clamp below leaves a landing bill exactly at this height, so it is drawn flat once
        // and settles on the next frame.
        if (place.y <= rest_height_) return settle();

        velocity_ += physics().gravity * delta;
        // Dividing can't reverse the velocity, however long the frame. Under a gravity of -4 the
        // fall levels off near 4 / 1.7, about 2.35 units a second.
        velocity_ /= 1 + air_drag * delta;
        // Zero for the first 0.05 seconds and full from 0.7, so a bill leaves the muzzle straight
        // before it drifts.
        const float looseness = smooth_step(0.05f, 0.7f, age_);
        const Vec3 wander{std::sin(phase_ + age_ * sway_pace) * sway_speed + (column_ - place.x) * draught, 0,
                          lane_ - place.z};
        place += (velocity_ + wander * looseness) * delta;
        place.y = std::max(place.y, rest_height_);

        // The square root brings the spin in sooner than the drift: at a looseness of 0.25 it
        // already turns at half speed. Normalising stops rounding errors from building up.
        tumble_ = glm::normalize(tumble_ * euler(spin_ * std::sqrt(looseness) * delta));
        // The edges are given high to low, so this is 0 at landing_height and above, and 1 at
        // rest.
        const float levelling = smooth_step(landing_height, rest_height_, place.y);
        object()
            .set_position(place)
            .set_rotation(blend(tumble_, euler(0, to_degrees(phase_), 0), levelling))
            .set_local_scale(Vec3{1, blend(looseness, 0.4f, levelling) + 0.1f, 1} * flying_scale);
    }

private:
    // Takes over the launch rotation, so fling has to turn the bill before it adds this behaviour.
    void on_create() override { tumble_ = object().rotation(); }

    void settle() {
        set_enabled(false);
        scale_to(object(), Vec3{0.01f},
                 {.seconds = shrinking_seconds, .ease = Ease::InBack, .delay = lying_seconds});
        destroy_after(object(), lying_seconds + shrinking_seconds);
    }

    static float any(float low, float high) { return decoration_rng().between(low, high); }

    Vec3 velocity_;
    Quat tumble_ = no_rotation;
    Vec3 spin_{any(140, 330) * decoration_rng().sign(), any(-130, 130), any(-70, 70)};
    float phase_ = any(0, tau);
    float column_ = any(-half_stage, half_stage);
    /// The depth that it falls at: mostly behind the gun, and never through it.
    float lane_ = decoration_rng().chance(0.15f) ? any(-4, -3) : any(2, 4.2f);
    float rest_height_ = any(0.08f, 0.22f);
    float age_ = 0;
};

}  // namespace

MeshPtr bill_mesh() {
    return make_mesh(solids::ground(bill_size, {10, 2}));
}

MaterialPtr bill_material() {
    return make_material({.roughness = 0.6f,
                          .softness = 1,

                          .double_sided = true,
                          .takes_shadow = false,
                          .vertex_code = ripple});
}

void BillStream::on_frame() {
    until_next_ -= game_time().delta();
    if (until_next_ > 0) return;
    // Adding keeps the remainder, so the average rate holds when frames don't divide evenly into
    // the 0.071 seconds between bills. No frame flings more than one.
    until_next_ += 1 / bills_a_second;
    fling();
}

void BillStream::fling() {
    Random& random = decoration_rng();
    // The parent is the air, not the gun, so a bill in flight doesn't turn with the gun.
    Object& bill = add_model(*air, "Bill", mesh, material);
    bill.set_position(object().position())
        .set_rotation(object().rotation())
        .set_local_scale(Vec3{1, 0.1f, 1} * flying_scale);
    // Scatter bends only the direction, as the sum is made a unit vector; the speed varies
    // separately.
    const Vec3 heading = unit(object().right() + axis::up * lift + random.in_sphere() * scatter);
    bill.add<Flutter>(heading * launch_speed * random.between(0.7f, 1.15f));
}

}  // namespace games::cashgun
