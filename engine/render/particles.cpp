/*
 * Simulates short-lived particles and draws them as sprites or meshes. `play` emits a burst and
 * opens a flow, which `on_animate` pays out frame by frame after it has moved the living particles
 * and removed the expired ones. Drawing goes through a `Painter` on the same object, which calls
 * back into `draw`; size, colour and fading are worked out there from age over life and are not
 * stored.
 */
#include "engine/render/particles.hpp"

#include "engine/core/random.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

constexpr std::size_t max_particles = 4000;
constexpr float sway_pace = 4;  // radians a second

float draw_from(Span span) {
    return decoration_rng().between(span.low, span.high);
}

}  // namespace

class Particles::Painter : public Drawable {
public:
    explicit Painter(Particles& particles) : particles_(particles) {}

    void draw(DrawQueue& queue) override {
        // The painter is a separate component, so it checks that the particles still exist.
        if (!particles_) return;
        order = particles_->order;
        particles_->draw(queue);
    }

private:
    Ref<Particles> particles_;
};

void Particles::on_create() {
    object().add<Painter>(*this);
}

void Particles::on_enable() {
    if (plays_on_enable) play();
}

void Particles::on_disable() {
    stop();
    clear();
}

void Particles::play() {
    // An infinite duration stays infinite however much is subtracted, so the flow then runs until
    // `stop`. Without a rate there is no flow, and `is_playing` ends with the last particle.
    flow_left_ = rate > 0 ? duration : 0;
    emit(burst);
}

Vec3 Particles::launch_direction() const {
    Random& random = decoration_rng();
    if (flat) return turn_about(axis::forward, random.between(-spread, spread)) * unit(direction);
    // Drawing the cosine evenly, and not the angle, spreads directions evenly over the cone's cap.
    // A spread of 180 gives -1 to 1, the whole sphere.
    const float along = random.between(std::cos(to_radians(spread)), 1);
    const Vec2 across = direction_at(random.between(0, 360)) * std::sqrt(1 - along * along);
    return rotation_between(axis::forward, direction) * Vec3(across, along);
}

void Particles::emit_at(Vec3 position, int count, std::optional<Colour> colour) {
    if (!is_live()) return;
    Random& random = decoration_rng();
    const Quat rotation = object().rotation();
    // Stored relative to the object; `draw` adds the object's place back.
    if (follows_object) position -= object().position();

    // At the cap, the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && particles_.size() < max_particles; ++i) {
        const Vec3 in_box{random.fraction() - 0.5f, random.fraction() - 0.5f, random.fraction() - 0.5f};
        const Vec3 heading = rotation * launch_direction();
        const float turning = random.sign();
        particles_.push_back(
            {.position = position + rotation * (in_box * area),
             .velocity = heading * draw_from(speed),
             .pole = tumbles || mesh ? random.direction() : axis::forward,
             .colour = colour ? *colour : random.pick(colours),
             .size = draw_from(size),
             .angle = spin.high == 0 ? 0 : random.between(0, 360),
             .spin = draw_from(spin) * turning,
             .phase = random.between(0, tau),
             .life = draw_from(life),
             .sprite = static_cast<std::size_t>(random.below(static_cast<int>(sprites.size())))});
    }
}

void Particles::on_animate() {
    const float delta = game_time().delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        // Dividing slows a particle without ever reversing it, even on a long frame: drag 3 over
        // 0.5 s leaves 1 / 2.5 = 0.4 of the speed. Falling settles at gravity / drag.
        particle.velocity = (particle.velocity + gravity * delta) / (1 + drag * delta);
        particle.position += particle.velocity * delta;
        // Moves the position and not the velocity, so drag does not damp the sway.
        if (sway != 0)
            particle.position.x += std::sin(particle.phase + particle.age * sway_pace) * sway * delta;
        particle.angle += particle.spin * delta;
    }
    // Comes before the early return, so particles in flight still expire after the flow has ended,
    // and before emission, so that their places are free again.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (flow_left_ <= 0) return;
    flow_left_ -= delta;
    owed_ += rate * delta;
    // Only whole particles are emitted and the fraction waits: 1.5 owed emits 1 and carries 0.5 to
    // the next frame.
    const int due = floor_to_int(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
}

float Particles::presence(const Particle& particle) const {
    const float t = particle.age / particle.life;
    // The fade-out runs between reversed ends: with 0.3 it is 1 until 0.7 of life and 0 at the
    // end. The tests avoid a ramp of no width.
    return (fade_in > 0 ? smooth_step(0, fade_in, t) : 1) *
           (fade_out > 0 ? smooth_step(1, 1 - fade_out, t) : 1);
}

float Particles::size_of(const Particle& particle) const {
    const float left = 1 - particle.age / particle.life;
    // Squaring puts most of the change early: halfway through life, only 0.25 of the way back to
    // the first size remains.
    return particle.size * blend(end_size, 1.0f, left * left);
}

Colour Particles::colour_of(const Particle& particle) const {
    const Colour colour =
        blend(particle.colour, end_colour.value_or(particle.colour), particle.age / particle.life);
    return colour.with_alpha(colour.a * presence(particle));
}

void Particles::draw(DrawQueue& queue) const {
    if (particles_.empty()) return;
    // Takes only the translation, so turning or scaling the object leaves particles in flight as
    // they are.
    const Vec3 origin = follows_object ? Vec3(queue.model()[3]) : Vec3{};
    if (mesh) {
        const bool can_fade = material && material->blending != Blending::Opaque;
        for (const Particle& particle : particles_) {
            // An opaque material cannot show alpha, so presence shrinks the mesh instead.
            const Vec3 scale{size_of(particle) * (can_fade ? 1 : presence(particle))};
            const Mat4 model =
                compose(origin + particle.position, turn_about(particle.pole, particle.angle), scale);
            queue.add_mesh(mesh, material, model, colour_of(particle));
        }
        return;
    }
    // One pass for each sprite keeps a texture's quads in one batch. With no sprites there is
    // still one pass, for the plain square.
    for (std::size_t kind = 0; kind < std::max<std::size_t>(sprites.size(), 1); ++kind) {
        queue.begin({sprites.empty() ? nullptr : sprites[kind].texture, additive});
        for (const Particle& particle : particles_) {
            if (particle.sprite == kind) draw_sprite(queue, particle, origin);
        }
    }
}

void Particles::draw_sprite(DrawQueue& queue, const Particle& particle, Vec3 origin) const {
    static const Sprite square;
    const Sprite& sprite = sprites.empty() ? square : sprites[particle.sprite];
    // Size is the width, and height follows the picture: 64 by 32 pixels at size 0.2 gives 0.2 by
    // 0.1.
    Vec2 extent = sprite.pixel_size() / sprite.pixel_size().x * size_of(particle);
    Quat turn = turn_about(particle.pole, particle.angle);
    if (stretch > 0) {
        // Turns the velocity into the view's own axes and drops its depth, so the sprite lies
        // along the path as seen. This replaces its spin; a seen speed of 5 with stretch 0.1 adds
        // 0.5 to the length.
        const Vec2 seen_velocity(glm::conjugate(queue.facing()) * particle.velocity);
        turn = turn_about(axis::forward, angle_of(seen_velocity));
        extent.x += glm::length(seen_velocity) * stretch;
    }
    turn = queue.facing() * turn;

    const Colour colour = colour_of(particle);
    const auto corner = [&](Vec2 at) {
        return Corner{origin + particle.position + turn * Vec3((at - 0.5f) * extent, 0), sprite.uv.at(at),
                      colour};
    };
    queue.add_quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace engine
